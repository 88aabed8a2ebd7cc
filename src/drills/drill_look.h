#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QLabel;
class QWidget;

namespace verbarium::drills {

// The colours of the drill windows.
inline QColor DarkGrey() { return QColor(0x40, 0x40, 0x40); }
inline QColor MidGrey() { return QColor(0x80, 0x80, 0x80); }
inline QColor LightGrey() { return QColor(0xC0, 0xC0, 0xC0); }
inline QColor DarkBlue() { return QColor(0, 0, 0x80); }

// Fills `widget` with `background` and writes on it in `text`.
void Colour(QWidget& widget, const QColor& background, const QColor& text);
// Writes in `text` on whatever lies beneath.
void ColourText(QWidget& widget, const QColor& text);

// A serif font (Times New Roman where there is one).
QFont SerifFont(int point_size, bool bold, bool italic);

// A fixed-size window keeps its designed size while it is normal (WindowMode 0, or any
// mode but 2); maximized (2) it may grow to fill the screen. Call it before laying the
// window out, and again after a resize has recorded the mode.
void FitFixedSizeToMode(QWidget& window, QSize designed, int window_mode);

// The "?" square: white bold 24-point on blue, bordered.
void StyleQuestionLabel(QLabel& label);

}  // namespace verbarium::drills
