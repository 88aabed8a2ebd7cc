#include "drills/chooser_window.h"

#include <QCloseEvent>

#include "drills/session.h"

namespace verbarium::drills {

void ChooserWindow::OpenDrill(QWidget& drill) {
  session().HideMainWindow();
  hide();
  Session::ShowWindow(drill);
}

void ChooserWindow::BackToMainWindow() {
  hide();
  session().ShowMainWindow();
}

void ChooserWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (event->spontaneous() && isVisible()) Cancel();
}

void ChooserWindow::reject() { Cancel(); }

}  // namespace verbarium::drills
