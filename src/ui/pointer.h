#pragma once

class QWidget;

namespace verbarium::ui {

// The program-wide mouse pointer. The hourglass covers every window until the arrow
// comes back; the arrow removes the hourglass however often it was set.
void ShowHourglass();
void ShowArrow();
bool IsHourglassShown();

// The no-drop pointer over one control (drill boxes that are not asked).
void ShowNoDrop(QWidget& control);
// The control's own pointer again.
void ClearControlPointer(QWidget& control);

}  // namespace verbarium::ui
