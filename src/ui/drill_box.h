#pragma once

#include <QColor>

class QLineEdit;

namespace verbarium::ui {

// The looks every drill box shares.
// Asked: white with blue text, the pointer its own.
void StyleAskedBox(QLineEdit& box);
// Not asked yet: grey (#808080) with the no-drop pointer. The text colour is the drill's
// own (blue in the conjugation and pronoun drills, black in the declension drill).
void StyleWaitingBox(QLineEdit& box, const QColor& text = QColor(0x00, 0x00, 0xFF));
// Answered right: grey with light-grey text; the text stays.
void StyleAnsweredBox(QLineEdit& box);
// The expected answer on show: red text on the asked box's white.
void StyleShownAnswerBox(QLineEdit& box);

}  // namespace verbarium::ui
