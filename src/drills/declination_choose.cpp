#include "drills/declination_choose.h"

#include <QCloseEvent>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>

#include "app/app_state.h"
#include "drills/declension_captions.h"
#include "drills/declination_window.h"
#include "drills/drill_look.h"
#include "drills/session.h"
#include "ui/help.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "ui/window_layout.h"

namespace verbarium::drills {

namespace {

constexpr const char* kWindowName = "DeclinationChoose";

// Designed size, 5400 × 4410 twips.
const QSize kDesigned(5400 / ui::kTwipsPerPixel, 4410 / ui::kTwipsPerPixel);

QColor Grey(int level) { return QColor(level, level, level); }

}  // namespace

DeclinationChoose::DeclinationChoose(Session& session)
    : QDialog(nullptr),
      session_(session),
      panel_(new QFrame(this)),
      list_(new QListWidget(panel_)),
      ok_(new QPushButton(panel_)),
      cancel_(new QPushButton(panel_)) {
  setObjectName(kWindowName);
  setWindowTitle("Choose a Declension!");
  const QSize designed = kDesigned;
  resize(designed);

  QPalette dark = palette();
  dark.setColor(QPalette::Window, Grey(0x40));
  setPalette(dark);
  setAutoFillBackground(true);

  panel_->setObjectName("CDBigFrame");
  panel_->setGeometry(QRect(QPoint(0, 0), designed));
  panel_->setPalette(dark);
  panel_->setAutoFillBackground(true);

  list_->setObjectName("DeclinationList");
  list_->setGeometry(12, 12, designed.width() - 24, designed.height() - 72);
  QPalette list_palette = list_->palette();
  list_palette.setColor(QPalette::Base, Grey(0x80));
  list_palette.setColor(QPalette::Text, Qt::white);
  list_->setPalette(list_palette);
  QFont list_font = list_->font();
  list_font.setPointSize(10);
  list_->setFont(list_font);

  ok_->setObjectName("SdeclOK");
  ok_->setText("&OK");
  ok_->setGeometry(12, designed.height() - 48, 110, 34);
  ok_->setDefault(true);
  cancel_->setObjectName("Command2");
  cancel_->setText("&Cancel");
  cancel_->setGeometry(designed.width() - 122, designed.height() - 48, 110, 34);

  connect(ok_, &QPushButton::clicked, this, &DeclinationChoose::GotoDeclination);
  connect(cancel_, &QPushButton::clicked, this, &DeclinationChoose::Cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, &DeclinationChoose::GotoDeclination);
  connect(list_, &QListWidget::currentRowChanged, this,
          [this](int row) { ok_->setEnabled(row >= 0); });

  ui::InstallHelpKey(*this, session_.state().folder);

  // Loading: no class yet, the first slot of the first pass, OK off until a row is chosen.
  app::AppState& state = session_.state();
  state.CurrentDeclension = 0;
  PrepareDeclensionChooser(session_.declension_progress(),
                           ParseDrillOrder(state.settings.DrillOrder), *state.random);
  ok_->setEnabled(false);
}

void DeclinationChoose::Activate() {
  const DeclinationChooseCaptions& captions =
      DeclinationChooseCaptionsFor(app::ParseLanguage(session_.state().settings.InterfaceLanguage));
  list_->clear();
  setWindowTitle(ui::ToQt(captions.window));
  ok_->setText(ui::ToQt(captions.ok));
  cancel_->setText(ui::ToQt(captions.cancel));
  for (const char* row : captions.rows) list_->addItem(ui::ToQt(row));
  list_->setCurrentRow(0);
  list_->setFocus(Qt::OtherFocusReason);
}

void DeclinationChoose::GotoDeclination() {
  if (leaving_ || list_->currentRow() < 0) return;
  ui::ShowHourglass();
  app::AppState& state = session_.state();
  state.CurrentDeclension = DeclensionClassOfRow(list_->currentRow());
  session_.HideMainWindow();
  hide();
  Declination& drill = session_.LoadDeclination();
  Session::ShowWindow(drill);
}

void DeclinationChoose::Cancel() {
  if (leaving_) return;
  leaving_ = true;
  hide();
  session_.ShowMainWindow();
  session_.UnloadDeclinationChoose();
}

void DeclinationChoose::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  laying_out_ = true;
  FitFixedSizeToMode(*this, kDesigned, session_.state().settings.WindowMode);
  ui::LayOutWindow(*this, *panel_, kWindowName, session_.state().settings);
  laying_out_ = false;
  Activate();
}

void DeclinationChoose::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (laying_out_) return;
  laying_out_ = true;
  ui::RecordWindowModeAndLayOut(*this, *panel_, kWindowName, session_.state().settings);
  if (isVisible()) FitFixedSizeToMode(*this, kDesigned, session_.state().settings.WindowMode);
  laying_out_ = false;
}

// The student's close (the title bar) is Cancel; a close the program asks for only
// hides the chooser.
void DeclinationChoose::closeEvent(QCloseEvent* event) {
  event->accept();
  if (event->spontaneous() && isVisible()) Cancel();
}

void DeclinationChoose::reject() { Cancel(); }

}  // namespace verbarium::drills
