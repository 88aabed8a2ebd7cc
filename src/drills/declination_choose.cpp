#include "drills/declination_choose.h"

#include <QListWidget>
#include <QPushButton>

#include "base/app_state.h"
#include "drills/declension_captions.h"
#include "drills/declination_window.h"
#include "drills/drill_look.h"
#include "drills/session.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "ui/window_layout.h"

namespace verbarium::drills {

namespace {

// Designed size, 5400 × 4410 twips.
constexpr int kWidth = 5400 / ui::kTwipsPerPixel;
constexpr int kHeight = 4410 / ui::kTwipsPerPixel;

}  // namespace

DeclinationChoose::DeclinationChoose(Session& session)
    : ChooserWindow(session, {"DeclinationChoose", "CDBigFrame", QSize(kWidth, kHeight), true}),
      list_(new QListWidget(&panel())),
      ok_(MakeButton("SdeclOK", QRect(12, kHeight - 48, 110, 34))),
      cancel_(MakeButton("Command2", QRect(kWidth - 122, kHeight - 48, 110, 34))) {
  setWindowTitle("Choose a Declension!");

  list_->setObjectName("DeclinationList");
  list_->setGeometry(12, 12, kWidth - 24, kHeight - 72);
  QPalette list_palette = list_->palette();
  list_palette.setColor(QPalette::Base, MidGrey());
  list_palette.setColor(QPalette::Text, Qt::white);
  list_->setPalette(list_palette);
  QFont list_font = list_->font();
  list_font.setPointSize(10);
  list_->setFont(list_font);

  ok_->setText("&OK");
  ok_->setDefault(true);
  cancel_->setText("&Cancel");

  connect(ok_, &QPushButton::clicked, this, &DeclinationChoose::GotoDeclination);
  connect(cancel_, &QPushButton::clicked, this, &DeclinationChoose::Cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, &DeclinationChoose::GotoDeclination);
  connect(list_, &QListWidget::currentRowChanged, this,
          [this](int row) { ok_->setEnabled(row >= 0); });

  // Loading: no class yet, the first slot of the first pass, OK off until a row is chosen.
  base::AppState& state = session.state();
  state.CurrentDeclension = 0;
  PrepareDeclensionChooser(session.declension_progress(),
                           base::DrillOrderOf(state.settings), *state.random);
  ok_->setEnabled(false);
}

void DeclinationChoose::Activate() {
  const DeclinationChooseCaptions& captions = DeclinationChooseCaptionsFor(
      base::LanguageOf(session().state().settings));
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
  session().state().CurrentDeclension = DeclensionClassOfRow(list_->currentRow());
  OpenDrill(session().LoadDeclination());
}

void DeclinationChoose::Cancel() {
  if (leaving_) return;
  leaving_ = true;
  BackToMainWindow();
  session().UnloadDeclinationChoose();
}

// Shown: the captions and rows of the interface language, afresh each time.
void DeclinationChoose::showEvent(QShowEvent* event) {
  ChooserWindow::showEvent(event);
  Activate();
}

}  // namespace verbarium::drills
