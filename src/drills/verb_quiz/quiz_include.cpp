#include "drills/verb_quiz/quiz_include.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/session.h"
#include "drills/verb_quiz/verb_quiz_captions.h"
#include "drills/verb_quiz/verb_quiz_exercise.h"
#include "drills/verb_quiz/verb_quiz_texts.h"
#include "ui/text.h"

namespace verbarium::drills {

namespace {

constexpr int kWidth = QuizInclude::kDesign.size().width();
constexpr int kHeight = QuizInclude::kDesign.size().height();

constexpr int kTenseRows = 8;
constexpr int kTenseColumns = (kQuizTenses + kTenseRows - 1) / kTenseRows;
constexpr int kTenseLeft = 10;

std::int16_t Flag(const QCheckBox* box) { return box->isChecked() ? base::kOn : base::kOff; }

}  // namespace

QuizInclude::QuizInclude(VerbQuizExercise& exercise)
    : DesignedWindow(kDesign, exercise.session().state()), exercise_(exercise) {
  ColourDrillWindow(*this, panel());
  BuildControls();
  SetCaptions();
  Tick(exercise.inclusion());
  from_words_->setChecked(exercise.from_words());
  UpdateFromWords();
}

void QuizInclude::BuildControls() {
  QFrame* panel = &this->panel();
  conj_frame_ = new QGroupBox(panel);
  conj_frame_->setObjectName("ConjFrame");
  conj_frame_->setGeometry(15, 10, kWidth - 30, 96);
  ColourText(*conj_frame_, Qt::white);
  for (int k = 0; k < kQuizConjugations; ++k) {
    auto* box = new QCheckBox(conj_frame_);
    box->setObjectName(QString("InclConj(%1)").arg(k));
    const int column = k < 5 ? k : k - 5;
    const int row = k < 5 ? 0 : 1;
    box->setGeometry(14 + column * 124, 26 + row * 32, 120, 26);
    // A screen reader reads the caption as shown, under the frame's title.
    ColourText(*box, Qt::white);
    conjugations_[k] = box;
    connect(box, &QCheckBox::clicked, this, &QuizInclude::CopyBoxes);
  }

  tense_frame_ = new QGroupBox(panel);
  tense_frame_->setObjectName("TenseFrame");
  tense_frame_->setGeometry(15, 114, kWidth - 30, 254);
  ColourText(*tense_frame_, Qt::white);
  constexpr int kColumnWidth = 208;
  for (int k = 0; k < kQuizTenses; ++k) {
    auto* box = new QCheckBox(tense_frame_);
    box->setObjectName(QString("InclTense(%1)").arg(k));
    box->setGeometry(kTenseLeft + (k / kTenseRows) * kColumnWidth, 24 + (k % kTenseRows) * 28,
                     kColumnWidth - 4, 26);
    ColourText(*box, Qt::white);
    tenses_[k] = box;
  }

  // Below the tenses, above the buttons.
  from_words_ = new QCheckBox(panel);
  from_words_->setObjectName("InclFromWords");
  from_words_->setGeometry(25, 378, kWidth - 50, 26);
  ColourText(*from_words_, Qt::white);

  constexpr int kButtonTop = 416;
  constexpr int kButtonWidth = 140;
  constexpr int kGap = (kWidth - 30 - 4 * kButtonWidth) / 3;
  ok_ = MakeButton("InclQuiz", QRect(15, kButtonTop, kButtonWidth, 32));
  ok_->setDefault(true);
  include_all_ =
      MakeButton("InclInclude", QRect(15 + (kButtonWidth + kGap), kButtonTop, kButtonWidth, 32));
  clear_all_ =
      MakeButton("InclClear", QRect(15 + 2 * (kButtonWidth + kGap), kButtonTop, kButtonWidth, 32));
  cancel_ =
      MakeButton("InclCancel", QRect(kWidth - 15 - kButtonWidth, kButtonTop, kButtonWidth, 32));

  connect(ok_, &QPushButton::clicked, this, &QuizInclude::Accept);
  connect(include_all_, &QPushButton::clicked, this, [this] { TickAll(true); });
  connect(clear_all_, &QPushButton::clicked, this, [this] { TickAll(false); });
  connect(cancel_, &QPushButton::clicked, this, &QuizInclude::Cancel);
}

void QuizInclude::SetCaptions() {
  DesignedWindow::SetCaptions(kQuizIncludeCaptions);
  const base::Language language = base::LanguageOf(app_state().settings);
  // The captions abbreviate; a screen reader says the tense in full, in the interface
  // language.
  for (int k = 0; k < kQuizTenses; ++k) {
    tenses_[k]->setAccessibleName(ui::ToQt(QuizTenseName(language, k)));
  }
  FitTenseColumns();
  from_words_->setText(ui::ToQt(
      ui::CaptionText(kQuizWordsCaptions, "InclFromWords", language).value_or("")));
  UpdateFromWords();
}

// Offered while a chosen verb is one the quiz can name. Should the boxes ticked leave out
// all of them, the quiz asks the lexicon's verbs instead.
void QuizInclude::UpdateFromWords() {
  QuizInclusion every;
  every.IncludedConjugations.fill(base::kOn);
  every.IncludedTenses.fill(base::kOn);
  const bool chosen = exercise_.HasChosenVerbs(every);
  from_words_->setEnabled(chosen);
  const base::Language language = base::LanguageOf(app_state().settings);
  // Said by a screen reader too, since a disabled box cannot show its tooltip by keyboard.
  const QString why =
      chosen ? QString()
             : ui::ToQt(ui::CaptionText(kQuizWordsCaptions, "InclFromWords.tooltip", language)
                            .value_or(""));
  from_words_->setToolTip(why);
  from_words_->setAccessibleDescription(why);
}

// Each column of tenses as wide as its longest caption in this language needs, the
// room left shared out, so that no caption is cut ("Pluscuamperfecto de subj. pasivo").
void QuizInclude::FitTenseColumns() {
  std::array<int, kTenseColumns> needed{};
  for (int k = 0; k < kQuizTenses; ++k) {
    needed[k / kTenseRows] = std::max(needed[k / kTenseRows], tenses_[k]->sizeHint().width());
  }
  const int room = tense_frame_->width() - 2 * kTenseLeft;
  int total = 0;
  for (int width : needed) total += width;
  const int spare = std::max(0, room - total) / kTenseColumns;
  int left = kTenseLeft;
  for (int column = 0; column < kTenseColumns; ++column) {
    const int width = total <= room ? needed[column] + spare : room / kTenseColumns;
    for (int k = column * kTenseRows; k < std::min(kQuizTenses, (column + 1) * kTenseRows); ++k) {
      tenses_[k]->setGeometry(left, tenses_[k]->y(), width, tenses_[k]->height());
    }
    left += width;
  }
}

void QuizInclude::showEvent(QShowEvent* event) {
  SetCaptions();
  DesignedWindow::showEvent(event);
}

QuizInclusion QuizInclude::Ticked() const {
  QuizInclusion ticked;
  for (int k = 0; k < kQuizConjugations; ++k)
    ticked.IncludedConjugations[k] = Flag(conjugations_[k]);
  for (int k = 0; k < kQuizTenses; ++k) ticked.IncludedTenses[k] = Flag(tenses_[k]);
  return ticked;
}

void QuizInclude::Tick(const QuizInclusion& inclusion) {
  for (int k = 0; k < kQuizConjugations; ++k) {
    conjugations_[k]->setChecked(inclusion.ConjugationIncluded(k + 1));
  }
  for (int k = 0; k < kQuizTenses; ++k) tenses_[k]->setChecked(inclusion.TenseIncluded(k + 1));
}

void QuizInclude::TickAll(bool on) {
  for (QCheckBox* box : conjugations_) box->setChecked(on);
  for (QCheckBox* box : tenses_) box->setChecked(on);
}

void QuizInclude::CopyBoxes() {
  exercise_.inclusion() = Ticked();
  exercise_.StoreInclusion();
}

void QuizInclude::Accept() {
  if (!AcceptQuizOptions(Ticked(), exercise_.inclusion())) {
    const base::Language language = base::LanguageOf(app_state().settings);
    if (!refusal_) {
      refusal_ = new QMessageBox(QMessageBox::Information, windowTitle(), QString(),
                                 QMessageBox::Ok, this);
      refusal_->setObjectName("QuizIncludeRefusal");
      refusal_->setWindowModality(Qt::WindowModal);
      refusal_->setAttribute(Qt::WA_DeleteOnClose);
    }
    refusal_->setText(ui::ToQt(NothingToDrawMessage(language)));
    if (const auto ok = ui::CaptionText(kQuizIncludeCaptions, "InclQuiz", language)) {
      refusal_->button(QMessageBox::Ok)->setText(ui::ToQt(*ok));
    }
    refusal_->open();
    return;
  }
  exercise_.StoreInclusion();
  exercise_.SetFromWords(from_words_->isEnabled() && from_words_->isChecked());
  leaving_ = true;
  exercise_.OptionsAccepted();
}

void QuizInclude::Cancel() {
  leaving_ = true;
  exercise_.OptionsCancelled();
}

// The title bar's close and Escape are Cancel.
void QuizInclude::closeEvent(QCloseEvent* event) {
  if (event->spontaneous() && !leaving_) {
    event->ignore();
    Cancel();
    return;
  }
  event->accept();
}

void QuizInclude::reject() {
  if (!leaving_) Cancel();
}

}  // namespace verbarium::drills
