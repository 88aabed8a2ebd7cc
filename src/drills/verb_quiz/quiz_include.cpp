#include "drills/verb_quiz/quiz_include.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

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

// What a screen reader says for each box beside its caption.
constexpr std::array<const char*, kQuizConjugations> kConjAccessible = {"first conjugation",
                                                                        "second conjugation",
                                                                        "third conjugation",
                                                                        "fourth conjugation",
                                                                        "third conjugation -io",
                                                                        "esse",
                                                                        "velle",
                                                                        "ferre"};

std::int16_t Flag(const QCheckBox* box) { return box->isChecked() ? base::kOn : base::kOff; }

}  // namespace

QuizInclude::QuizInclude(VerbQuizExercise& exercise)
    : DesignedWindow(kDesign, exercise.session().state()), exercise_(exercise) {
  ColourDrillWindow(*this, panel());
  BuildControls();
  SetCaptions();
  Tick(exercise.inclusion());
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
    box->setAccessibleName(kConjAccessible[k]);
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
    // The captions abbreviate; a screen reader says the tense in full.
    box->setAccessibleName(ui::ToQt(QuizTenseName(base::Language::English, k)));
    box->setGeometry(10 + (k / 8) * kColumnWidth, 24 + (k % 8) * 28, kColumnWidth - 4, 26);
    ColourText(*box, Qt::white);
    tenses_[k] = box;
  }

  constexpr int kButtonTop = 380;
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

void QuizInclude::SetCaptions() { DesignedWindow::SetCaptions(kQuizIncludeCaptions); }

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
