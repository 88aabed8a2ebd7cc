#include "ui/beep.h"

#include <QApplication>

namespace verbarium::ui {

void Beep() { QApplication::beep(); }

}  // namespace verbarium::ui
