#pragma once

#include <QColor>
#include <QFont>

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

// The "?" square: white bold 24-point on blue, bordered.
void StyleQuestionLabel(QLabel& label);

}  // namespace verbarium::drills
