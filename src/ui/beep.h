#pragma once

namespace verbarium::ui {

// The system beep.
void Beep();

}  // namespace verbarium::ui
