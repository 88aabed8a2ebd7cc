#include "drills/verb_quiz/probatio.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "base/app_state.h"
#include "drills/accessible_names.h"
#include "drills/drill_look.h"
#include "drills/session.h"
#include "drills/verb_quiz/verb_quiz_captions.h"
#include "drills/verb_quiz/verb_quiz_exercise.h"
#include "drills/verb_quiz/verb_quiz_texts.h"
#include "paradigm/conjugation.h"
#include "drills/quiz_captions.h"
#include "ui/accessibility.h"
#include "ui/beep.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "ui/wait_delay.h"

namespace verbarium::drills {

namespace {

constexpr int kWidth = Probatio::kDesign.size().width();
constexpr int kHeight = Probatio::kDesign.size().height();


// The quiz marks the endings whatever the setting; the stems carry marks only while
// vowel length is shown.
void BuildTablesForQuiz(base::AppState& state, paradigm::ConjugationTables& tables) {
  paradigm::RunVerbEngine(tables, state.lexicon, base::LanguageOf(state.settings), ":",
                          *state.random);
}

// A screen reader reads the caption as shown, in the interface language.
QRadioButton* MakeOption(const char* name, QWidget* parent, const QRect& geometry) {
  auto* option = new QRadioButton(parent);
  option->setObjectName(name);
  option->setGeometry(geometry);
  ColourText(*option, Qt::white);
  return option;
}

}  // namespace

Probatio::Probatio(VerbQuizExercise& exercise)
    : AnswerWindow(exercise.session(), kDesign, ExerciseKind::Quiz), exercise_(exercise) {
  BuildControls();

  base::AppState& state = app_state();
  quiz_ = std::make_unique<VerbQuiz>(
      exercise.inclusion(),
      [&state](paradigm::ConjugationTables& tables) { BuildTablesForQuiz(state, tables); },
      *state.random);
  // Opening may have set position 0 of a group left empty, or the defaults.
  exercise.StoreInclusion();
  if (exercise.from_words()) quiz_->DrawFromWords(exercise.chosen_verbs());

  SetCaptions();
  FillLists();
  DrawQuizQuestion();
  SelectFirstChoices();
}

void Probatio::BuildControls() {
  QFrame* panel = &this->panel();

  identify_label_ = new QLabel(panel);
  identify_label_->setObjectName("IdentifyLabel");
  identify_label_->setGeometry(15, 10, kWidth - 30, 26);
  identify_label_->setAlignment(Qt::AlignCenter);
  QFont identify_font = identify_label_->font();
  identify_font.setPointSize(11);
  identify_font.setBold(true);
  identify_label_->setFont(identify_font);
  ColourText(*identify_label_, Qt::white);

  item_ = new QLabel(panel);
  item_->setObjectName("QuizItem");
  item_->setGeometry(120, 42, kWidth - 240, 58);
  item_->setAlignment(Qt::AlignCenter);
  item_->setFrameStyle(QFrame::Box | QFrame::Plain);
  item_->setFont(SerifFont(24, true, false));
  Colour(*item_, Qt::white, DarkBlue());

  base_form_ = new QLabel(panel);
  base_form_->setObjectName("QuizBaseForm");
  base_form_->setGeometry(120, 104, kWidth - 240, 26);
  base_form_->setAlignment(Qt::AlignCenter);
  base_form_->setFont(SerifFont(14, false, true));
  ColourText(*base_form_, Qt::white);

  auto* person_panel = new QFrame(panel);
  person_panel->setObjectName("PersonPanel");
  person_panel->setGeometry(15, 142, 200, 104);
  person_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Colour(*person_panel, PanelGrey(), Qt::white);
  persons_[0] = MakeOption("QuizFirst", person_panel, QRect(12, 8, 180, 28));
  persons_[1] = MakeOption("QuizSecond", person_panel, QRect(12, 38, 180, 28));
  persons_[2] = MakeOption("QuizThird", person_panel, QRect(12, 68, 180, 28));
  person_group_ = new QButtonGroup(this);
  for (int k = 0; k < 3; ++k) person_group_->addButton(persons_[k], k + 1);

  auto* number_panel = new QFrame(panel);
  number_panel->setObjectName("NumberPanel");
  number_panel->setGeometry(15, 256, 200, 74);
  number_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Colour(*number_panel, PanelGrey(), Qt::white);
  singular_ = MakeOption("QuizSing", number_panel, QRect(12, 8, 180, 28));
  plural_ = MakeOption("QuizPlural", number_panel, QRect(12, 38, 180, 28));
  number_group_ = new QButtonGroup(this);
  number_group_->addButton(singular_, 0);
  number_group_->addButton(plural_, 1);

  conj_list_ = new QComboBox(panel);
  conj_list_->setObjectName("QuizConjList");
  conj_list_->setGeometry(235, 146, kWidth - 250, 30);
  tense_list_ = new QComboBox(panel);
  tense_list_->setObjectName("QuizTenseList");
  tense_list_->setGeometry(235, 188, kWidth - 250, 30);

  your_answer_label_ = new QLabel(panel);
  your_answer_label_->setObjectName("YourAnswerLabel");
  your_answer_label_->setGeometry(235, 232, kWidth - 250, 22);
  your_answer_label_->setAlignment(Qt::AlignCenter);
  QFont label_font = your_answer_label_->font();
  label_font.setBold(true);
  your_answer_label_->setFont(label_font);

  your_answer_ = new QLabel(panel);
  your_answer_->setObjectName("QuizYourAnswer");
  your_answer_->setGeometry(235, 254, kWidth - 250, 76);
  your_answer_->setAlignment(Qt::AlignCenter);
  your_answer_->setWordWrap(true);
  your_answer_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  your_answer_->setLineWidth(2);
  ColourAnswerPanel(false);

  constexpr int kButtonTop = 348;
  constexpr int kButtonWidth = 110;
  constexpr int kButtonHeight = 32;
  skip_ = MakeButton("QuizSkip", QRect(15, kButtonTop, kButtonWidth, kButtonHeight));
  ok_ = MakeButton("QuizOK", QRect(135, kButtonTop, kButtonWidth, kButtonHeight));
  ok_->setDefault(true);
  MakeQuestion(" &?", "QuizQuestion", QRect(kWidth / 2 - 24, kButtonTop - 8, 48, 48));
  options_ = MakeButton("QuizOptions", QRect(kWidth - 15 - 2 * kButtonWidth - 10, kButtonTop,
                                             kButtonWidth, kButtonHeight));
  cancel_ = MakeButton("QuizCancel",
                       QRect(kWidth - 15 - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight));

  help_label_ = new QLabel(panel);
  help_label_->setObjectName("HelpLabel");
  help_label_->setGeometry(15, kHeight - 34, 200, 22);
  MakeDiagnosisLine("QuizDiagnosis", QRect(225, kHeight - 34, kWidth - 240, 22));
  ColourText(*help_label_, Qt::white);

  // Every choice, the program's own included, rewrites the answer panel.
  for (QComboBox* list : {conj_list_, tense_list_}) ui::DescribeByCurrentEntry(*list);
  connect(conj_list_, &QComboBox::currentIndexChanged, this, &Probatio::BuildYourAnswerText);
  connect(tense_list_, &QComboBox::currentIndexChanged, this, &Probatio::BuildYourAnswerText);
  for (QRadioButton* option : {persons_[0], persons_[1], persons_[2], singular_, plural_}) {
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) BuildYourAnswerText();
    });
  }
  connect(ok_, &QPushButton::clicked, this, &Probatio::CheckQuizAnswer);
  connect(skip_, &QPushButton::clicked, this, &Probatio::Skip);
  connect(options_, &QPushButton::clicked, this, &Probatio::Options);
  connect(cancel_, &QPushButton::clicked, this, &Probatio::Cancel);
}

void Probatio::SetCaptions() {
  DesignedWindow::SetCaptions(kProbatioCaptions);
  Colour(*your_answer_label_, Qt::black, Yellow());
}

// The form, the infinitive and the answer panel are read by their texts; the lists are
// named by what they choose, in the interface language.
void Probatio::CaptionsSet() {
  AnswerWindow::CaptionsSet();
  const ui::CaptionColumn column = accessible_column();
  const auto word = [column](const char* key) { return ui::ToQt(AccessibleWord(key, column)); };
  item_->setAccessibleDescription(word("QuizItem.description"));
  base_form_->setAccessibleDescription(word("QuizBaseForm.description"));
  your_answer_->setAccessibleDescription(word("QuizYourAnswer.description"));
  ui::LabelForAccessibility(*conj_list_, word("QuizConjList"));
  ui::LabelForAccessibility(*tense_list_, word("QuizTenseList"));
  DescribeQuestion(ui::ToQt(*ui::CaptionText(kQuizQuestionCaptions, "QuizQuestion.description",
                                             base::LanguageOf(app_state().settings))));
}

void Probatio::FillLists() {
  const base::Language language = base::LanguageOf(app_state().settings);
  for (const QuizListEntry& entry : quiz_->ConjugationList(language)) {
    conj_list_->addItem(ui::ToQt(entry.name), entry.position);
  }
  for (const QuizListEntry& entry : quiz_->TenseList(language)) {
    tense_list_->addItem(ui::ToQt(entry.name), entry.position);
  }
}

void Probatio::DrawQuizQuestion() {
  quiz_->DrawQuizQuestion();
  ShowQuestion();
}

void Probatio::ShowQuestion() {
  ui::Beep();
  ui::Beep();
  item_->setText(ui::ToQt(quiz_->QuizItem()));
  base_form_->setText(ui::ToQt(quiz_->QuizBaseForm()));
  Announce(item_->text() + ", " + base_form_->text());
  Asking(true);
}

void Probatio::SelectFirstChoices() {
  conj_list_->setCurrentIndex(0);
  tense_list_->setCurrentIndex(0);
  persons_[0]->setChecked(true);
  singular_->setChecked(true);
  BuildYourAnswerText();
  // The focus follows the choice it sat on: on an option no longer chosen, an arrow key
  // would move it without choosing, and OK would judge another person.
  for (QButtonGroup* group : {person_group_, number_group_}) {
    QWidget* focus = focusWidget();
    auto* focused = qobject_cast<QAbstractButton*>(focus);
    if (focused != nullptr && group->buttons().contains(focused) && !focused->isChecked()) {
      group->checkedButton()->setFocus(Qt::OtherFocusReason);
    }
  }
}

QuizAnswer Probatio::CurrentAnswer() const {
  QuizAnswer answer;
  answer.person = std::max(person_group_->checkedId(), 1);
  answer.plural = plural_->isChecked();
  answer.conjugation_position =
      conj_list_->currentIndex() >= 0 ? conj_list_->currentData().toInt() : -1;
  answer.tense_position =
      tense_list_->currentIndex() >= 0 ? tense_list_->currentData().toInt() : -1;
  return answer;
}

void Probatio::BuildYourAnswerText() {
  // While "?" shows the correct answer the panel keeps it; the choices are written
  // again when it ends.
  if (showing_answer_) return;
  const QuizAnswer answer = CurrentAnswer();
  const std::string text = drills::BuildYourAnswerText(
      base::LanguageOf(app_state().settings), answer.person, answer.plural,
      ui::FromQt(tense_list_->currentText()), ui::FromQt(conj_list_->currentText()));
  your_answer_->setText(ui::ToQt(text));
}

void Probatio::ColourAnswerPanel(bool correct) {
  Colour(*your_answer_, correct ? Green() : LightGrey(), Qt::black);
}

void Probatio::CheckQuizAnswer() {
  const QuizAnswer answer = CurrentAnswer();
  judged_.reset();
  if (const std::optional<QuizQuestion>& asked = quiz_->question()) {
    const base::Language language = base::LanguageOf(app_state().settings);
    const int person = answer.plural ? answer.person + 3 : answer.person;
    const int tense = answer.tense_position + 1;
    // The endings are always shown with their vowel length.
    judged_ = AnswerRecord{
        progress::VerbQuizItem(quiz_->QuizItem(), asked->conjugation, asked->slot,
                               answer.conjugation_position + 1, tense, person),
        drills::CorrectAnswerText(language, asked->conjugation, asked->slot),
        drills::CorrectAnswerText(language, answer.conjugation_position + 1,
                                  paradigm::VerbSlot(tense, person)),
        true};
  }
  const Verdict verdict = quiz_->CheckQuizAnswer(answer);
  if (verdict == Verdict::kNone) return;
  // A wrong answer leaves the question asked.
  if (verdict == Verdict::kWrong) {
    const auto reading = QuizAnswerReading(quiz_->tables(), *quiz_->question(), answer);
    SetDiagnoses(reading ? std::vector<Diagnosis>{*reading} : std::vector<Diagnosis>{});
  }
  const bool served = GiveVerdict(verdict);
  // The quiz has drawn the next question already.
  if (verdict == Verdict::kRight) ShowQuestion();
  // A verdict nobody serves has no pause to wait for.
  if (!served) quiz_->AfterVerdict();
}

void Probatio::AfterRightPause() {
  quiz_->AfterVerdict();
  SelectFirstChoices();
}

void Probatio::AfterWrongPause() {
  // The question and the student's choices stay.
  quiz_->AfterVerdict();
}

void Probatio::ShowCorrectAnswer() {
  if (!quiz_->BeginShowAnswer()) return;
  const base::Language language = base::LanguageOf(app_state().settings);
  ui::ShowHourglass();
  showing_answer_ = true;
  ColourAnswerPanel(true);
  if (const auto label = CorrectAnswerLabelText(language)) {
    your_answer_label_->setText(ui::ToQt(*label));
  }
  Colour(*your_answer_label_, Qt::black, Green());
  your_answer_->setText(ui::ToQt(quiz_->CorrectAnswerText(language)));
  your_answer_->repaint();
  your_answer_label_->repaint();
  Announce(your_answer_->text());

  if (!AnswerPause()) {
    ui::ShowArrow();
    return;
  }

  showing_answer_ = false;
  quiz_->EndShowAnswer();
  ColourAnswerPanel(false);
  your_answer_label_->setText(ui::ToQt(YourAnswerLabelText(language)));
  Colour(*your_answer_label_, Qt::black, Yellow());
  BuildYourAnswerText();
  ui::ShowArrow();
}

void Probatio::Skip() {
  if (quiz_->Skip()) ShowQuestion();
}

void Probatio::Options() { exercise_.ShowOptions(); }

void Probatio::Cancel() { exercise_.Leave(); }

void Probatio::Unloading() { quiz_->Quit(); }

// The title bar's close and Escape are Cancel. A close the program asks for, as it
// ends, only ends the quiz.
void Probatio::Leave(bool by_student) {
  if (by_student) {
    Cancel();
  } else {
    quiz_->Quit();
  }
}

void Probatio::reject() { Cancel(); }

}  // namespace verbarium::drills
