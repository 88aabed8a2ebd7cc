#include "drills/noun_quiz/noun_quiz_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/noun_quiz/noun_quiz_captions.h"
#include "drills/noun_quiz/noun_quiz_exercise.h"
#include "drills/noun_quiz/noun_quiz_include.h"
#include "drills/score.h"
#include "drills/session.h"
#include "ui/pointer.h"
#include "drills/quiz_captions.h"
#include "ui/accessibility.h"
#include "ui/text.h"
#include "ui/wait_delay.h"

namespace verbarium::drills {

namespace {

constexpr int kWidth = NounQuiz::kDesign.size().width();
// In normal mode the window is a twentieth taller than its panel.
constexpr QSize kNormalSize =
    ui::TwipsSize(NounQuiz::kDesign.width_twips,
                  NounQuiz::kDesign.height_twips + NounQuiz::kDesign.height_twips / 20);

constexpr int kMargin = 16;
constexpr int kInner = kWidth - 2 * kMargin;

constexpr std::array<const char*, paradigm::kCaseSlots> kCheckNames = {
    "NominativeSingCheck",   "GenitiveSingCheck",     "DativeSingCheck",     "AccusativeSingCheck",
    "AblativeSingCheck",     "NominativePluralCheck", "GenitivePluralCheck", "DativePluralCheck",
    "AccusativePluralCheck", "AblativePluralCheck"};
constexpr std::array<const char*, 5> kCaseWords = {"nominative", "genitive", "dative", "accusative",
                                                   "ablative"};

QLabel* MakeLabel(QWidget& parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(&parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

NounQuiz::NounQuiz(NounQuizExercise& exercise)
    : AnswerWindow(exercise.session(), kDesign, ExerciseKind::NounQuiz),
      exercise_(exercise),
      drill_(exercise.drill()) {
  BuildControls();
  resize(kNormalSize);
  SetCaptions(kNounQuizCaptions);
  for (int entry = 0; entry < kNounQuizDeclensions; ++entry) {
    decl_list_->addItem(ui::ToQt(NounQuizDeclensionText(static_cast<NounQuizDeclension>(entry))));
  }

  connect(ok_, &QPushButton::clicked, this, &NounQuiz::Judge);
  connect(skip_, &QPushButton::clicked, this, &NounQuiz::Skip);
  connect(options_, &QPushButton::clicked, this, &NounQuiz::Options);
  connect(cancel_, &QPushButton::clicked, this, &NounQuiz::Cancel);

  drill_.Ask();
  ShowQuestion(true);
}

void NounQuiz::BuildControls() {
  QFrame& panel = this->panel();

  form_ = MakeLabel(panel, "NounQuizForm", QRect(kMargin, 10, kInner, 36));
  form_->setFrameStyle(QFrame::Box | QFrame::Plain);
  QFont form_font = form_->font();
  form_font.setPointSize(12);
  form_font.setBold(true);
  form_->setFont(form_font);
  Colour(*form_, DarkBlue(), Qt::white);
  // A screen reader reads the texts themselves, with what they are as description.
  form_->setAccessibleDescription("form to identify");

  info_ = MakeLabel(panel, "NounQuizInfo", QRect(kMargin, 52, kInner, 22));
  Colour(*info_, LightGrey(), Blue());
  info_->setAccessibleDescription("gloss line");

  decl_list_ = new QComboBox(&panel);
  decl_list_->setObjectName("DeclList");
  decl_list_->setGeometry(kMargin, 80, kInner, 26);
  // Named by a label: a combo box's own name is its current entry.
  ui::LabelForAccessibility(*decl_list_, "declension");
  ui::DescribeByCurrentEntry(*decl_list_);

  const int frame_width = (kInner - 12) / 2;
  singular_ = new QGroupBox(&panel);
  singular_->setObjectName("NumberFrame");
  singular_->setGeometry(kMargin, 112, frame_width, 150);
  plural_ = new QGroupBox(&panel);
  plural_->setObjectName("Frame2");
  plural_->setGeometry(kWidth - kMargin - frame_width, 112, frame_width, 150);
  for (int slot = 0; slot < paradigm::kCaseSlots; ++slot) {
    const bool plural = slot >= 5;
    QGroupBox* frame = plural ? plural_ : singular_;
    auto* check = new QCheckBox(frame);
    check->setObjectName(kCheckNames[slot]);
    check->setGeometry(12, 24 + (slot % 5) * 24, frame_width - 20, 22);
    check->setAccessibleName(
        QString("%1 %2").arg(kCaseWords[slot % 5], plural ? "plural" : "singular"));
    // A 3-D check box: black on light grey.
    Colour(*check, LightGrey(), Qt::black);
    checks_[slot] = check;
  }
  for (QGroupBox* frame : {singular_, plural_}) Colour(*frame, DarkGrey(), Qt::white);

  right_answer_ = MakeLabel(panel, "NounRightAnswer", QRect(kMargin, 268, kInner, 50));
  right_answer_->setFrameStyle(QFrame::Box | QFrame::Plain);
  right_answer_->setWordWrap(true);
  right_answer_->setFont(SerifFont(11, true, true));
  Colour(*right_answer_, DarkGrey(), Yellow());
  right_answer_->setAccessibleDescription("identification");

  MakeQuestion("&?", "NQQuestion", QRect(kMargin, 326, 44, 44));

  const int button_left = kMargin + 44 + 8;
  const int button_width = (kWidth - kMargin - button_left - 3 * 6) / 4;
  const auto button_at = [&](int i) {
    return QRect(button_left + i * (button_width + 6), 330, button_width, 32);
  };
  ok_ = MakeButton("NQOK", button_at(0));
  skip_ = MakeButton("NQSkip", button_at(1));
  options_ = MakeButton("NQOptions", button_at(2));
  cancel_ = MakeButton("NQCancel", button_at(3));
  ok_->setDefault(true);

  MakeScore("NQScore", QRect(kMargin, 372, kInner, 20), Qt::AlignRight);
  // Beside the score, left of it.
  // Two rows: the quiz's sentence names the declension and the cells, and one row of the
  // smallest type cut it off.
  QLabel* line = MakeDiagnosisLine("NQDiagnosis", QRect(kMargin, 372, kInner - 64, 40));
  line->setWordWrap(true);
  line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void NounQuiz::ShowQuestion(bool fresh) {
  if (fresh) {
    decl_list_->setCurrentIndex(0);
    for (QCheckBox* check : checks_) check->setChecked(false);
  }
  form_->setText(ui::ToQt(drill_.form()));
  info_->setText(ui::ToQt(drill_.gloss_line()));
  SetIdentificationShown(false);
  Announce(form_->text() + ". " + info_->text());
  Asking();
}

void NounQuiz::SetIdentificationShown(bool shown) {
  right_answer_->setText(shown ? ui::ToQt(drill_.identification()) : QString());
  // The answer stands as judged while its identification is on show.
  for (QWidget* control : {static_cast<QWidget*>(singular_), static_cast<QWidget*>(plural_),
                           static_cast<QWidget*>(decl_list_)}) {
    control->setEnabled(!shown);
  }
  if (shown) right_answer_->repaint();
}

NounQuizSlotFlags NounQuiz::Ticked() const {
  NounQuizSlotFlags ticked{};
  for (int slot = 0; slot < paradigm::kCaseSlots; ++slot) ticked[slot] = checks_[slot]->isChecked();
  return ticked;
}

void NounQuiz::Enter() {
  if (drill_.state() == DrillState::kDone) {
    drill_.Ask();
    ShowQuestion(true);
  }
  Session::ShowWindow(*this);
}

void NounQuiz::Judge() {
  const int entry = decl_list_->currentIndex();
  if (entry < 0) return;
  const Verdict verdict = drill_.Judge(Ticked(), static_cast<NounQuizDeclension>(entry));
  if (verdict == Verdict::kNone) return;
  SetIdentificationShown(true);
  if (verdict == Verdict::kWrong) {
    const auto reading =
        NounQuizReading(drill_.form(), drill_.expected(), drill_.answer_slots(), Ticked(),
                        static_cast<NounQuizDeclension>(entry));
    SetDiagnoses(reading ? std::vector<Diagnosis>{*reading} : std::vector<Diagnosis>{});
  }
  GiveVerdict(verdict);
}

// The form is shown as the setting marks vowel length (the stems unmarked when it is off),
// so the setting says.
std::optional<AnswerWindow::AnswerRecord> NounQuiz::JudgedAnswer() const {
  const std::string chosen =
      NounQuizDeclensionText(static_cast<NounQuizDeclension>(decl_list_->currentIndex()));
  const NounQuizSlotFlags ticked = Ticked();
  return AnswerRecord{
      progress::NounQuizItem(drill_.form(), drill_.noun_class(), drill_.slot(), chosen, ticked),
      drill_.identification(), chosen + ":" + NounQuizCaseText(ticked), std::nullopt};
}

bool NounQuiz::PauseFor(std::uint64_t item) {
  return AnswerPause() && drill_.asked_item() == item;
}

void NounQuiz::ShowIdentification() {
  if (!drill_.BeginShowAnswer()) return;
  SetIdentificationShown(true);
  Announce(right_answer_->text());
  if (!PauseFor(drill_.asked_item())) return;
  drill_.EndShowAnswer();
  SetIdentificationShown(false);
}

void NounQuiz::Skip() {
  if (!drill_.BeginSkip()) return;
  SetIdentificationShown(true);
  Announce(right_answer_->text());
  if (!PauseFor(drill_.asked_item())) return;
  drill_.AfterSkip();
  // The ticks stay for the next question.
  ShowQuestion(false);
  repaint();
}

void NounQuiz::Options() {
  if (drill_.state() != DrillState::kAsking) return;
  hide();
  Session::ShowWindow(exercise_.LoadInclude());
}

void NounQuiz::BackFromOptions() {
  // A question the options no longer allow gives way to a new one: a declension left
  // out, or "From My Words" turned on or off.
  const bool wants_word = drill_.from_words() && drill_.HasChosenNouns();
  const bool allowed =
      wants_word == drill_.asking_word() &&
      (drill_.asking_word() || drill_.inclusion().Includes(NounQuizDeclensionOf(drill_.noun_class())));
  if (drill_.state() == DrillState::kAsking && !allowed) {
    drill_.Ask();
    ShowQuestion(true);
  }
  Session::ShowWindow(*this);
}

void NounQuiz::Cancel() {
  // A pause still running for this question finds it gone and does nothing.
  drill_.Quit();
  hide();
  exercise_.session().ShowMainWindow();
}

std::uint64_t NounQuiz::AskedItem() const { return drill_.asked_item(); }

void NounQuiz::AfterRightPause() {
  drill_.AfterRight();
  ShowQuestion(true);
}

void NounQuiz::AfterWrongPause() {
  drill_.AfterWrong();
  SetIdentificationShown(false);
}

void NounQuiz::CaptionsSet() {
  AnswerWindow::CaptionsSet();
  DescribeQuestion(ui::ToQt(*ui::CaptionText(kQuizQuestionCaptions, "QuizQuestion.description",
                                             base::LanguageOf(app_state().settings))));
}

void NounQuiz::showEvent(QShowEvent* event) {
  SetCaptions(kNounQuizCaptions);
  // Before any answer there is no score to show, as in the other windows.
  if (session().score().AnsweredCount > 0) ShowScore();
  AnswerWindow::showEvent(event);
}

// The student's close (the title bar) is Cancel. A close the program asks for, as it
// ends, only hides the quiz.
void NounQuiz::Leave(bool by_student) {
  if (by_student) {
    Cancel();
  } else {
    drill_.Quit();
  }
}

void NounQuiz::reject() { Cancel(); }

}  // namespace verbarium::drills
