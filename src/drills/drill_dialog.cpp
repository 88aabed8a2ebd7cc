#include "drills/drill_dialog.h"

#include <QFrame>
#include <QPushButton>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/session.h"
#include "ui/help.h"
#include "ui/window_layout.h"

namespace verbarium::drills {

DrillDialog::DrillDialog(Session& session, const Design& design)
    : QDialog(nullptr), session_(session), design_(design), panel_(new QFrame(this)) {
  setObjectName(design.window_name);
  resize(design.size);
  Colour(*this, DarkGrey(), Qt::white);
  panel_->setObjectName(design.panel_name);
  panel_->setGeometry(QRect(QPoint(0, 0), design.size));
  Colour(*panel_, DarkGrey(), Qt::white);
  ui::InstallHelpKey(*this, session_.state().folder);
}

QPushButton* DrillDialog::MakeButton(const char* name, const QRect& geometry) {
  auto* button = new QPushButton(panel_);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

void DrillDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  laying_out_ = true;
  FitSizeToMode();
  ui::LayOutWindow(*this, *panel_, design_.window_name, session_.state().settings);
  laying_out_ = false;
  LaidOut();
}

void DrillDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Resizes of its own making, and those before the window is shown, are no student's.
  if (laying_out_ || !isVisible()) return;
  laying_out_ = true;
  ui::RecordWindowModeAndLayOut(*this, *panel_, design_.window_name, session_.state().settings);
  FitSizeToMode();
  laying_out_ = false;
  LaidOut();
}

// Maximized (WindowMode 2), a fixed-size window may grow to fill the screen; in any other
// mode it keeps its designed size.
void DrillDialog::FitSizeToMode() {
  if (!design_.fixed_size) return;
  if (session_.state().settings.WindowMode == 2) {
    setMinimumSize(design_.size);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(design_.size);
  }
}

}  // namespace verbarium::drills
