#pragma once

class QLineEdit;

namespace verbarium::ui {

// The looks every drill box shares.
// Asked: white with blue text, the pointer its own.
void StyleAskedBox(QLineEdit& box);
// Not asked (waiting its turn or answered wrong): the default look, no-drop pointer.
void StyleWaitingBox(QLineEdit& box);
// Answered right: grey with light-grey text; the text stays.
void StyleAnsweredBox(QLineEdit& box);
// The expected answer on show: red text on the asked box's white.
void StyleShownAnswerBox(QLineEdit& box);

}  // namespace verbarium::ui
