#include "drills/noun_quiz/noun_quiz_include.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/noun_quiz/noun_quiz_captions.h"
#include "drills/noun_quiz/noun_quiz_exercise.h"
#include "drills/noun_quiz/noun_quiz_window.h"
#include "drills/session.h"
#include "ui/text.h"

namespace verbarium::drills {

namespace {

constexpr int kWidth = NounQuizInclude::kDesign.size().width();
constexpr int kHeight = NounQuizInclude::kDesign.size().height();

constexpr std::array<const char*, kNounQuizIncludable.size()> kCheckNames = {
    "IncludeFirst", "IncludeSecond", "IncludeThird", "IncludeFourth", "IncludeFifth"};

}  // namespace

NounQuizInclude::NounQuizInclude(NounQuizExercise& exercise)
    : DesignedWindow(kDesign, exercise.session().state()), exercise_(exercise) {
  ColourDrillWindow(*this, panel());
  for (int i = 0; i < static_cast<int>(checks_.size()); ++i) {
    auto* check = new QCheckBox(&panel());
    check->setObjectName(kCheckNames[i]);
    check->setGeometry(24, 16 + i * 30, kWidth - 48, 24);
    // A 3-D check box: black on light grey.
    Colour(*check, LightGrey(), Qt::black);
    checks_[i] = check;
    connect(check, &QCheckBox::toggled, this, [this, i](bool on) { Toggled(i, on); });
  }
  from_words_ = new QCheckBox(&panel());
  from_words_->setObjectName("NQFromWords");
  from_words_->setGeometry(24, 16 + static_cast<int>(checks_.size()) * 30 + 6, kWidth - 48, 24);
  Colour(*from_words_, LightGrey(), Qt::black);
  connect(from_words_, &QCheckBox::toggled, this,
          [this](bool on) { exercise_.drill().SetFromWords(on); });
  ok_ = MakeButton("NQIncludeOK", QRect((kWidth - 90) / 2, kHeight - 50, 90, 32));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &NounQuizInclude::Close);
  SetCaptions(kNounQuizIncludeCaptions);
}

void NounQuizInclude::Toggled(int index, bool on) {
  NounQuizInclusion& inclusion = exercise_.drill().inclusion();
  if (inclusion.Set(kNounQuizIncludable[index], on)) return;
  // The last declension left stays included.
  const QSignalBlocker blocker(checks_[index]);
  checks_[index]->setChecked(inclusion.Includes(kNounQuizIncludable[index]));
}

void NounQuizInclude::Close() {
  hide();
  exercise_.LoadQuiz().BackFromOptions();
}

void NounQuizInclude::showEvent(QShowEvent* event) {
  SetCaptions(kNounQuizIncludeCaptions);
  const NounQuizInclusion& inclusion = exercise_.drill().inclusion();
  for (int i = 0; i < static_cast<int>(checks_.size()); ++i) {
    const QSignalBlocker blocker(checks_[i]);
    checks_[i]->setChecked(inclusion.Includes(kNounQuizIncludable[i]));
  }
  // The lessons may have changed in My Words since the window was last shown.
  const bool chosen = exercise_.drill().HasChosenNouns();
  from_words_->setEnabled(chosen);
  const base::Language language = base::LanguageOf(exercise_.session().state().settings);
  // Said by a screen reader too, since a disabled box cannot show its tooltip by keyboard.
  const QString why =
      chosen ? QString()
             : ui::ToQt(ui::CaptionText(kNounQuizWordsCaptions, "NQFromWords.tooltip", language)
                            .value_or(""));
  from_words_->setToolTip(why);
  from_words_->setAccessibleDescription(why);
  {
    const QSignalBlocker blocker(from_words_);
    from_words_->setChecked(chosen && exercise_.drill().from_words());
  }
  DesignedWindow::showEvent(event);
}

// The student's close is OK; a close the program asks for, as it ends, only hides it.
void NounQuizInclude::closeEvent(QCloseEvent* event) {
  event->accept();
  if (event->spontaneous()) Close();
}

void NounQuizInclude::reject() { Close(); }

void NounQuizInclude::CaptionsSet() {
  const base::Language language = base::LanguageOf(exercise_.session().state().settings);
  from_words_->setText(
      ui::ToQt(ui::CaptionText(kNounQuizWordsCaptions, "NQFromWords", language).value_or("")));
}

}  // namespace verbarium::drills
