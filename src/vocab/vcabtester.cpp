#include "vocab/vcabtester.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QFrame>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/score.h"
#include "drills/session.h"
#include "progress/history.h"
#include "ui/text.h"
#include "ui/wait_delay.h"
#include "vocab/list_import.h"
#include "vocab/vocab_captions.h"
#include "vocab/vocab_exercise.h"

namespace verbarium::vocab {

namespace {

constexpr int kWidth = Vcabtester::kDesign.size().width();
constexpr int kHeight = Vcabtester::kDesign.size().height();

constexpr int kMenuHeight = 24;


QFrame* MakeRule(QWidget* parent, const char* name, const QRect& geometry) {
  auto* rule = new QFrame(parent);
  rule->setObjectName(name);
  rule->setGeometry(geometry);
  rule->setFrameStyle(QFrame::NoFrame);
  rule->setAutoFillBackground(true);
  QPalette palette = rule->palette();
  palette.setColor(QPalette::Window, drills::Red());
  rule->setPalette(palette);
  return rule;
}

void SetTextColour(QLineEdit& box, const QColor& colour) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Text, colour);
  box.setPalette(palette);
}

}  // namespace

Vcabtester::Vcabtester(VocabExercise& exercise, const std::filesystem::path& list)
    : AnswerWindow(exercise.session(), kDesign, drills::ExerciseKind::Vcabtester),
      exercise_(exercise),
      drill_(exercise.run(), *exercise.session().state().random) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  book_.clock = [] {
    const QDateTime now = QDateTime::currentDateTime();
    return progress::StudentClock{now.toSecsSinceEpoch(), now.offsetFromUtc()};
  };
  book_.new_per_day = exercise_.session().state().preferences.new_cards_per_day;
  if (progress::Store* store = exercise_.session().progress_store()) {
    book_.schedules = progress::ReadCardSchedules(*store, book_.clock());
  }
  drill_.UseCardBook(&book_);
  drill_.SetLanguage(base::LanguageOf(exercise_.session().state().settings));
  if (exercise_.session().state().preferences.due_cards_first) {
    drill_.SetOrder(VocabOrder::kDueFirst);
  }
  drill_.SetAcceptJAndV(exercise.session().state().preferences.accept_j_and_v);
  drill_.SetVowelLengthShown(base::IsOn(exercise.session().state().settings.ShowVowelLength));
  BuildControls();
  BuildMenus();
  SetCaptions(kVcabtesterCaptions);

  // LoadVocabTest: the kind the feedback windows serve, sequential order, prompts in
  // English, the first card.
  exercise_.session().SetExerciseKind(drills::ExerciseKind::Vcabtester);
  CheckMenus();
  VcabtesterOK->setDefault(true);
  OpenList(list);
  if (exercise_.session().score().AnsweredCount > 0) ShowScore();
}

void Vcabtester::BuildControls() {
  QFrame* panel = &this->panel();
  VcabGuess = new QFrame(panel);
  VcabGuess->setObjectName("VcabGuess");
  VcabGuess->setGeometry(12, 30, kWidth - 24, 292);
  VcabGuess->setFrameStyle(QFrame::Box | QFrame::Raised);
  drills::Colour(*VcabGuess, drills::LightGrey(), Qt::black);
  const int inner = VcabGuess->width() - 24;

  VcabHint = new QLabel(VcabGuess);
  VcabHint->setObjectName("VcabHint");
  VcabHint->setGeometry(12, 10, inner, 50);
  VcabHint->setAlignment(Qt::AlignCenter);
  QFont hint_font = VcabHint->font();
  hint_font.setPointSize(18);
  hint_font.setBold(true);
  VcabHint->setFont(hint_font);
  drills::Colour(*VcabHint, drills::LightGrey(), drills::Blue());
  // A screen reader reads the texts themselves, with what they are as description.
  VcabHint->setAccessibleDescription("card");
  // The double red rule under the word.
  MakeRule(VcabGuess, "VcabRule1", QRect(12, 63, inner, 2));
  MakeRule(VcabGuess, "VcabRule2", QRect(12, 68, inner, 2));

  VcabGuessLabel = new QLabel(VcabGuess);
  VcabGuessLabel->setObjectName("VcabGuessLabel");
  VcabGuessLabel->setGeometry(12, 82, 200, 24);
  QFont bold = VcabGuessLabel->font();
  bold.setBold(true);
  VcabGuessLabel->setFont(bold);

  VcabAnswer = new QLineEdit(VcabGuess);
  VcabAnswer->setObjectName("VcabAnswer");
  VcabAnswer->setGeometry(12, 108, inner - 56, 34);
  QFont answer_font = VcabAnswer->font();
  answer_font.setPointSizeF(13.5);
  answer_font.setBold(true);
  VcabAnswer->setFont(answer_font);
  drills::Colour(*VcabAnswer, Qt::white, Qt::black);
  VcabAnswer->setAccessibleName("translation");
  VcabGuessLabel->setBuddy(VcabAnswer);
  // "?" or "/" typed into the empty box shows the answer, as in the drills.
  VcabAnswer->installEventFilter(this);

  VQuestion = MakeQuestion("&?", "VQuestion", QRect(inner - 32, 103, 44, 44), VcabGuess);

  vcabetymology = new QLabel(VcabGuess);
  vcabetymology->setObjectName("vcabetymology");
  vcabetymology->setGeometry(12, 148, inner, 40);
  vcabetymology->setWordWrap(true);
  QFont italic = vcabetymology->font();
  italic.setItalic(true);
  vcabetymology->setFont(italic);
  vcabetymology->setAccessibleDescription("hint");

  VcabTestOmit = new QCheckBox(VcabGuess);
  VcabTestOmit->setObjectName("VcabTestOmit");
  VcabTestOmit->setGeometry(12, 194, inner, 24);

  drills::ColourText(*MakeDiagnosisLine("VcabDiagnosis", QRect(12, 222, inner, 22), VcabGuess),
                     drills::DarkBlue());

  VcabStatus = new QLabel(VcabGuess);
  VcabStatus->setObjectName("VcabStatus");
  VcabStatus->setGeometry(12, 246, inner, 42);
  VcabStatus->setWordWrap(true);
  VcabStatus->setFont(bold);
  drills::ColourText(*VcabStatus, drills::DarkBlue());

  // On the panel's dark grey: yellow on the card's light grey could hardly be read.
  VcabScore = MakeScore("VcabScore", QRect(12, kHeight - 46, 99, 30), Qt::AlignLeft);

  VcabtesterOK = MakeButton("VcabtesterOK", QRect(kWidth - 224, kHeight - 50, 100, 34));
  VcabtesterCancel = MakeButton("VcabtesterCancel", QRect(kWidth - 112, kHeight - 50, 100, 34));
  VcabtesterOK->setAutoDefault(false);
  VcabtesterCancel->setAutoDefault(false);

  connect(VcabtesterOK, &QPushButton::clicked, this, &Vcabtester::CheckVocabAnswer);
  connect(VcabtesterCancel, &QPushButton::clicked, this, &Vcabtester::Cancel);
  // Whatever ticks the box (a click, a key, a screen reader's toggle) takes the card out.
  connect(VcabTestOmit, &QCheckBox::toggled, this, &Vcabtester::ClickOmit);
}

void Vcabtester::BuildMenus() {
  // On the window, not the panel: at the top whether the window is maximized or not (in
  // a normal window it covers the strip the panel leaves free for it).
  menu_bar_ = new QMenuBar(this);
  menu_bar_->setObjectName("VcabMenuBar");
  menu_bar_->setGeometry(0, 0, kWidth, kMenuHeight);
  menu_bar_->setNativeMenuBar(false);

  auto menu = [](QWidget* parent, const char* name) {
    auto* m = new QMenu(parent);
    m->setObjectName(name);
    return m;
  };
  auto entry = [](QMenu* m, const char* name, bool checkable) {
    QAction* action = m->addAction(QString());
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
  };

  // The File menu works now: shown and enabled.
  QMenu* file = menu(menu_bar_, "VcabFile");
  QAction* new_list = entry(file, "VcabFileNew", false);
  QAction* open = entry(file, "VcabFileOpen", false);
  QAction* edit = entry(file, "VcabFileEdit", false);
  menu_bar_->addMenu(file);

  QMenu* options = menu(menu_bar_, "VcabOptions");
  QMenu* order = menu(options, "VcabOrder");
  sequential_ = entry(order, "VcabSequential", true);
  random_ = entry(order, "VcabRandom", true);
  due_first_ = entry(order, "VcabDueFirst", true);
  options->addMenu(order);
  QMenu* prompt = menu(options, "VcabPrompt");
  in_english_ = entry(prompt, "VcabInEnglish", true);
  in_latin_ = entry(prompt, "VcabInLatin", true);
  mixed_ = entry(prompt, "VcabMixed", true);
  options->addMenu(prompt);
  menu_bar_->addMenu(options);

  connect(new_list, &QAction::triggered, this, [this] { exercise_.OpenEditor(true); });
  connect(open, &QAction::triggered, this, &Vcabtester::OpenLoader);
  connect(edit, &QAction::triggered, this, [this] { exercise_.OpenEditor(false); });
  connect(sequential_, &QAction::triggered, this, [this] { ChooseOrder(VocabOrder::kSequential); });
  connect(random_, &QAction::triggered, this, [this] { ChooseOrder(VocabOrder::kRandom); });
  connect(due_first_, &QAction::triggered, this, [this] { ChooseOrder(VocabOrder::kDueFirst); });
  connect(in_english_, &QAction::triggered, this,
          [this] { ChoosePrompt(PromptChoice::kInEnglish); });
  connect(in_latin_, &QAction::triggered, this, [this] { ChoosePrompt(PromptChoice::kInLatin); });
  connect(mixed_, &QAction::triggered, this, [this] { ChoosePrompt(PromptChoice::kMixed); });
}

void Vcabtester::CheckMenus() {
  sequential_->setChecked(drill_.order() == VocabOrder::kSequential);
  random_->setChecked(drill_.order() == VocabOrder::kRandom);
  due_first_->setChecked(drill_.order() == VocabOrder::kDueFirst);
  in_english_->setChecked(drill_.prompt() == PromptChoice::kInEnglish);
  in_latin_->setChecked(drill_.prompt() == PromptChoice::kInLatin);
  mixed_->setChecked(drill_.prompt() == PromptChoice::kMixed);
}

void Vcabtester::OpenList(const std::filesystem::path& path) {
  LoadCards(ReadVocabSource(path), path);
}

void Vcabtester::LoadCards(VocabSource source, const std::filesystem::path& path) {
  list_path_ = path;
  const std::string name = source.name;
  drill_.Load(std::move(source));
  setWindowTitle(
      ui::ToQt(std::string(ui::DesignedCaption(kVcabtesterCaptions, "Vcabtester")) + " - " + name));
  VcabtesterOK->setDefault(true);
  VcabStatus->clear();
  ClearDiagnosisLine();
  ShowCard();
}

void Vcabtester::ShowCard() {
  VcabHint->setText(ui::ToQt(drill_.ShownText()));
  vcabetymology->setText(ui::ToQt(drill_.CardNote()));
  VcabHint->repaint();
  vcabetymology->repaint();
  Announce(VcabHint->text() + ". " + vcabetymology->text());
  VcabAnswer->clear();
  VcabAnswer->setReadOnly(false);
  VcabTestOmit->setChecked(drill_.CurrentOmitted());
  VcabTestOmit->setEnabled(drill_.CurrentCard() != 0);
  const bool can_answer = drill_.CanAnswer();
  VcabtesterOK->setEnabled(can_answer);
  VQuestion->setEnabled(can_answer);
  if (!can_answer) VcabStatus->setText(ui::ToQt(drill_.NoCardSentence()));
  Asking(true);
}

void Vcabtester::AskAgain() {
  VcabAnswer->setReadOnly(false);
  VcabAnswer->clear();
  FocusAnswer();
}

// The feedback window that just hid may have taken the window system's focus with it.
void Vcabtester::FocusAnswer() {
  if (isVisible() && !isActiveWindow()) {
    // As a modal file window closes, the window system gives this window the focus back
    // while Qt's widgets keep none active: nothing is then focused for assistive
    // technology, and a screen reader is lost.
    if (QGuiApplication::focusWindow() == windowHandle()) {
      QApplication::setActiveWindow(this);
    } else {
      activateWindow();
    }
  }
  VcabAnswer->setFocus(Qt::OtherFocusReason);
}

void Vcabtester::CheckVocabAnswer() {
  if (unloading()) return;
  const std::string entry = ui::FromQt(VcabAnswer->text());
  const VocabDrill::Check check = drill_.CheckVocabAnswer(entry);
  if (check == VocabDrill::Check::kNone) return;
  if (check == VocabDrill::Check::kShowAnswer) {
    drill_.EndShowAnswer();
    ShowVocabAnswer();
    return;
  }
  const bool right = check == VocabDrill::Check::kRight;
  ReviewCard();
  VcabAnswer->setReadOnly(true);
  VcabStatus->clear();
  if (!right) SetDiagnoses(drills::DiagnoseVocabulary(drill_.AskedAnswer(), entry));
  if (!GiveVerdict(right ? drills::Verdict::kRight : drills::Verdict::kWrong)) {
    VcabAnswer->setReadOnly(false);
  }
}

// A card is shown as its list writes it: the program marks no vowel length.
std::optional<drills::AnswerWindow::AnswerRecord> Vcabtester::JudgedAnswer() const {
  if (drill_.CurrentCard() == 0) return std::nullopt;
  const VocabRecord& card = drill_.Card(drill_.CurrentCard());
  return AnswerRecord{progress::CardItem(drill_.ListName(), card.Word, card.Translation,
                                         drill_.asked_side() == AskedSide::kWord),
                      drill_.AskedAnswer(), ui::FromQt(VcabAnswer->text()), false};
}

void Vcabtester::ShowVocabAnswer() {
  if (unloading() || !drill_.CanAnswer() || !drill_.BeginShowAnswer()) return;
  drill_.NoteShownAnswer();
  VcabAnswer->clear();
  SetTextColour(*VcabAnswer, drills::Red());
  VcabAnswer->setText(ui::ToQt(drill_.AskedAnswer()));
  VcabAnswer->setReadOnly(true);
  VcabAnswer->repaint();
  Announce(VcabAnswer->text());

  if (!AnswerPause()) return;
  drill_.EndShowAnswer();
  SetTextColour(*VcabAnswer, Qt::black);
  AskAgain();
}

void Vcabtester::AfterRightPause() {
  if (unloading()) return;
  const VocabDrill::Next next = drill_.NextCard();
  ShowCard();
  if (next == VocabDrill::Next::kRunEnd) {
    VcabStatus->setText(ui::ToQt(drill_.RunSentence()));
  } else if (next == VocabDrill::Next::kRoundEnd) {
    VcabStatus->setText(ui::ToQt(RoundSummaryText(drill_.summary())));
  } else if (next == VocabDrill::Next::kCard) {
    VcabStatus->clear();
  }
  FocusAnswer();
}

void Vcabtester::AfterWrongPause() {
  if (unloading()) return;
  drill_.AfterWrong();
  AskAgain();
}

void Vcabtester::ClickOmit(bool omitted) {
  // ShowCard sets the box to the card's own state.
  if (omitted == drill_.CurrentOmitted()) return;
  drill_.SetCurrentOmitted(omitted);
  const bool can_answer = drill_.CanAnswer();
  VcabtesterOK->setEnabled(can_answer);
  VQuestion->setEnabled(can_answer);
  VcabStatus->setText(can_answer ? QString() : ui::ToQt(drill_.NoCardSentence()));
  VcabAnswer->setFocus(Qt::OtherFocusReason);
}

void Vcabtester::ChooseOrder(VocabOrder order) {
  const VocabOrder before = drill_.order();
  drill_.SetOrder(order);
  CheckMenus();
  base::Preferences& preferences = exercise_.session().state().preferences;
  if (preferences.due_cards_first != (order == VocabOrder::kDueFirst)) {
    preferences.due_cards_first = order == VocabOrder::kDueFirst;
    base::SavePreferences(exercise_.session().state().File(base::kPreferencesFileName),
                          preferences);
  }
  // Due order starts its run on its own first card.
  if (order != before && (order == VocabOrder::kDueFirst || before == VocabOrder::kDueFirst) &&
      drill_.state() == drills::DrillState::kAsking) {
    VcabStatus->clear();
    ShowCard();
  }
}

void Vcabtester::ReviewCard() {
  const std::optional<CardReview> review = drill_.TakeReview();
  progress::Store* store = exercise_.session().progress_store();
  if (review && store != nullptr) {
    progress::SaveCardSchedule(*store, review->key, review->schedule, book_.clock());
  }
}

void Vcabtester::ChoosePrompt(PromptChoice prompt) {
  const std::uint64_t before = drill_.asked_item();
  drill_.SetPrompt(prompt);
  CheckMenus();
  if (drill_.asked_item() != before) {
    VcabStatus->clear();
    ShowCard();
  }
}

void Vcabtester::OpenLoader() {
  if (loader_) {
    loader_->raise();
    return;
  }
  const base::Language language = base::LanguageOf(exercise_.session().state().settings);
  loader_ =
      new QFileDialog(this, ui::ToQt(kVcabLoaderTitle),
                      ui::ToQt(exercise_.session().state().folder.string()), ListFilters(language));
  loader_->setObjectName("VcabLoader");
  loader_->setAttribute(Qt::WA_DeleteOnClose);
  loader_->setAcceptMode(QFileDialog::AcceptOpen);
  loader_->setFileMode(QFileDialog::ExistingFile);
  loader_->setLabelText(QFileDialog::Accept, ui::ToQt(kVcabLoaderOpen));
  loader_->setLabelText(QFileDialog::Reject, ui::ToQt(kFileCancel));
  // The file is read once the file window has closed: its cards are then asked in an
  // active test with the focus in the box, which a screen reader follows.
  connect(loader_, &QFileDialog::fileSelected, this,
          [this](const QString& file) { chosen_file_ = file; });
  connect(loader_, &QDialog::finished, this, [this, language] {
    // Hidden by now; the window system gives the activation back a moment later.
    const QString file = std::exchange(chosen_file_, QString());
    if (unloading() || drill_.state() != drills::DrillState::kAsking) return;
    if (!file.isEmpty()) OpenListInTest(*this, language, std::filesystem::path(ui::FromQt(file)));
    QTimer::singleShot(0, this, [this] {
      if (!unloading() && drill_.state() == drills::DrillState::kAsking) FocusAnswer();
    });
  });
  loader_->open();
}

bool Vcabtester::eventFilter(QObject* watched, QEvent* event) {
  if (watched == VcabAnswer && event->type() == QEvent::KeyPress && !unloading()) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Inside an answer the characters are the student's own ("and/or").
    if ((text == "?" || text == "/") && !VcabAnswer->isReadOnly() &&
        (VcabAnswer->text().isEmpty() || VcabAnswer->selectedText() == VcabAnswer->text())) {
      QMetaObject::invokeMethod(this, &Vcabtester::ShowVocabAnswer, Qt::QueuedConnection);
      return true;
    }
  }
  return AnswerWindow::eventFilter(watched, event);
}

void Vcabtester::Cancel() {
  if (unloading()) return;
  Unload();
  exercise_.TestLeft();
}

void Vcabtester::Unloading() {
  drill_.Quit();
  if (loader_) loader_->close();
}

void Vcabtester::LaidOut() {
  menu_bar_->setGeometry(0, 0, width(), kMenuHeight);
  menu_bar_->raise();
}

void Vcabtester::resizeEvent(QResizeEvent* event) {
  AnswerWindow::resizeEvent(event);
  LaidOut();
}

bool Vcabtester::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !unloading() &&
      drill_.state() == drills::DrillState::kAsking) {
    QTimer::singleShot(0, this, [this] {
      if (!unloading()) VcabAnswer->setFocus(Qt::ActiveWindowFocusReason);
    });
  }
  return AnswerWindow::event(event);
}

// The title bar's close is Cancel. A close the program asks for, as it ends, only unloads.
void Vcabtester::Leave(bool by_student) {
  if (by_student) {
    Cancel();
  } else {
    Unload();
  }
}

// Escape has no meaning here; the test is left through Cancel or its title bar.
void Vcabtester::reject() {}

}  // namespace verbarium::vocab
