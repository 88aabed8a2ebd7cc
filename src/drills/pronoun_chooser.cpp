#include "drills/pronoun_chooser.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/drill_resources.h"
#include "drills/pronoun_captions.h"
#include "drills/pronoun_drill.h"
#include "drills/pronoun_singular.h"
#include "drills/session.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "ui/window_layout.h"

namespace verbarium::drills {

namespace {

// Designed size, 3795 × 4035 twips.
constexpr int kWidth = 3795 / ui::kTwipsPerPixel;
constexpr int kHeight = 4035 / ui::kTwipsPerPixel;

}  // namespace

PronounChooser::PronounChooser(Session& session)
    : ChooserWindow(session, {"PronounChooser", "CPBigFrame", QSize(kWidth, kHeight), false}),
      list_(new QListWidget(&panel())),
      ok_(MakeButton("PronounChooseOK", QRect(8, kHeight - 48, 110, 34))),
      cancel_(MakeButton("PronounChooseCancel", QRect(kWidth - 118, kHeight - 48, 110, 34))) {
  list_->setObjectName("PronounChooseList");
  list_->setGeometry(8, 8, kWidth - 16, 108);
  Colour(*list_, DarkBlue(), QColor(0, 255, 255));

  QLabel* picture = MakePicture(PronounBannerPath(), QRect(8, 124, kWidth - 16, 86), &panel());
  picture->setObjectName("PronounChoosePicture");

  // Loading: the texts of the current language, for good.
  const PronounChooserCaptions& captions =
      PronounChooserCaptionsFor(base::LanguageOf(session.state().settings));
  setWindowTitle(ui::ToQt(captions.window));
  ok_->setText(ui::ToQt(captions.ok));
  cancel_->setText(ui::ToQt(captions.cancel));
  for (const char* row : captions.rows) list_->addItem(ui::ToQt(row));
  list_->setCurrentRow(0);
  ok_->setDefault(true);

  connect(ok_, &QPushButton::clicked, this, &PronounChooser::ChooseGroup);
  connect(cancel_, &QPushButton::clicked, this, &PronounChooser::Cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, &PronounChooser::ChooseGroup);
}

void PronounChooser::ChooseGroup() {
  const int row = list_->currentRow();
  if (row < 0) return;
  ui::ShowHourglass();
  OpenDrill(session().LoadPronounSingular(PronounGroupBaseOfRow(row)));
}

void PronounChooser::Cancel() {
  BackToMainWindow();
  ui::ShowArrow();
}

void PronounChooser::showEvent(QShowEvent* event) {
  ChooserWindow::showEvent(event);
  list_->setFocus(Qt::OtherFocusReason);
}

// Activated, the chooser hands the keyboard to its list.
bool PronounChooser::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) list_->setFocus(Qt::OtherFocusReason);
  return ChooserWindow::event(event);
}

}  // namespace verbarium::drills
