#include "drills/pronoun_chooser.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/app_state.h"
#include "drills/drill_look.h"
#include "drills/drill_resources.h"
#include "drills/pronoun_captions.h"
#include "drills/pronoun_drill.h"
#include "drills/pronoun_singular.h"
#include "drills/session.h"
#include "ui/help.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "ui/window_layout.h"

namespace verbarium::drills {

namespace {

constexpr const char* kWindowName = "PronounChooser";

// Designed size, 3795 × 4035 twips.
constexpr int kWidth = 3795 / ui::kTwipsPerPixel;
constexpr int kHeight = 4035 / ui::kTwipsPerPixel;

}  // namespace

PronounChooser::PronounChooser(Session& session)
    : QDialog(nullptr),
      session_(session),
      panel_(new QFrame(this)),
      list_(new QListWidget(panel_)),
      ok_(new QPushButton(panel_)),
      cancel_(new QPushButton(panel_)) {
  setObjectName(kWindowName);
  resize(kWidth, kHeight);
  Colour(*this, DarkGrey(), Qt::white);

  panel_->setObjectName("CPBigFrame");
  panel_->setGeometry(0, 0, kWidth, kHeight);
  Colour(*panel_, DarkGrey(), Qt::white);

  list_->setObjectName("PronounChooseList");
  list_->setGeometry(8, 8, kWidth - 16, 108);
  Colour(*list_, DarkBlue(), QColor(0, 255, 255));

  QLabel* picture = MakePicture(PronounBannerPath(), QRect(8, 124, kWidth - 16, 86), panel_);
  picture->setObjectName("PronounChoosePicture");

  ok_->setObjectName("PronounChooseOK");
  ok_->setGeometry(8, kHeight - 48, 110, 34);
  cancel_->setObjectName("PronounChooseCancel");
  cancel_->setGeometry(kWidth - 118, kHeight - 48, 110, 34);

  // Loading: the texts of the current language, for good.
  const PronounChooserCaptions& captions =
      PronounChooserCaptionsFor(app::ParseLanguage(session_.state().settings.InterfaceLanguage));
  setWindowTitle(ui::ToQt(captions.window));
  ok_->setText(ui::ToQt(captions.ok));
  cancel_->setText(ui::ToQt(captions.cancel));
  for (const char* row : captions.rows) list_->addItem(ui::ToQt(row));
  list_->setCurrentRow(0);
  ok_->setDefault(true);

  connect(ok_, &QPushButton::clicked, this, &PronounChooser::ChooseGroup);
  connect(cancel_, &QPushButton::clicked, this, &PronounChooser::Cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, &PronounChooser::ChooseGroup);
  ui::InstallHelpKey(*this, session_.state().folder);
}

void PronounChooser::ChooseGroup() {
  const int row = list_->currentRow();
  if (row < 0) return;
  ui::ShowHourglass();
  PronounSingular& drill = session_.LoadPronounSingular(PronounGroupBaseOfRow(row));
  session_.HideMainWindow();
  hide();
  Session::ShowWindow(drill);
}

void PronounChooser::Cancel() {
  hide();
  session_.ShowMainWindow();
  ui::ShowArrow();
}

void PronounChooser::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  laying_out_ = true;
  ui::LayOutWindow(*this, *panel_, kWindowName, session_.state().settings);
  laying_out_ = false;
  list_->setFocus(Qt::OtherFocusReason);
}

void PronounChooser::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (laying_out_) return;
  laying_out_ = true;
  ui::RecordWindowModeAndLayOut(*this, *panel_, kWindowName, session_.state().settings);
  laying_out_ = false;
}

bool PronounChooser::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) list_->setFocus(Qt::OtherFocusReason);
  return QDialog::event(event);
}

// The student's close (the title bar) is Cancel; a close the program asks for only
// hides the chooser.
void PronounChooser::closeEvent(QCloseEvent* event) {
  event->accept();
  if (event->spontaneous() && isVisible()) Cancel();
}

void PronounChooser::reject() { Cancel(); }

}  // namespace verbarium::drills
