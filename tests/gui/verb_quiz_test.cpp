#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/exercises.h"
#include "app/main_menu.h"
#include "base/app_state.h"
#include "base/random.h"
#include "drills/feedback.h"
#include "drills/score.h"
#include "drills/session.h"
#include "drills/verb_quiz/probatio.h"
#include "drills/verb_quiz/quiz_include.h"
#include "drills/verb_quiz/verb_quiz_exercise.h"
#include "progress/store.h"
#include "words/entry.h"
#include "shell_test_folder.h"
#include "ui/pointer.h"
#include "window_world.h"

using verbarium::base::AppState;
using verbarium::base::ScriptedRandom;
using namespace verbarium::drills;

namespace {

// The ShellFolder's lexicon has one first-conjugation verb (am, ama:t, ama:v) and no
// other regular verb: each build of the tables draws once.
constexpr int kBuildDraws = 1;

struct World : verbarium::testing::BasicWindowWorld<verbarium::testing::ShellFolder> {
  World() {
    LoadStartUpFiles();
  }
  // Made on first use, so that it reads the settings as the test has set them.
  VerbQuizExercise& exercise() {
    if (!exercise_) exercise_ = std::make_unique<VerbQuizExercise>(services, chosen_verbs);
    return *exercise_;
  }
  Probatio* probatio() { return exercise().probatio(); }
  QuizInclude* options() { return exercise().quiz_include(); }

  // The draws of one question: the build, then conjugation 1..8 and slot.
  void PushQuestion(int conjugation, int slot) {
    for (int k = 0; k < kBuildDraws; ++k) random().Push(0.0);
    random().Push(ScriptedRandom::For(conjugation - 1, 8));
    if (conjugation == 6) {
      random().Push(ScriptedRandom::For(slot - 1, 66));
    } else if (conjugation == 7) {
      random().Push(ScriptedRandom::For(slot - 1, 60));
    } else {
      random().Push(slot / 126.0);
    }
  }
  // Includes conjugations and tenses (positions 0..7, 0..20) in the settings.
  void Include(std::initializer_list<int> conjugations, std::initializer_list<int> tenses) {
    state.settings.IncludedConjugations.fill(0);
    state.settings.IncludedTenses.fill(0);
    for (int c : conjugations) state.settings.IncludedConjugations[c] = -1;
    for (int t : tenses) state.settings.IncludedTenses[t] = -1;
  }
  // The main window's Quiz button.
  Probatio& Open() {
    services.Open(exercise());
    return *probatio();
  }

  VerbQuiz::ChosenVerbs chosen_verbs;
  std::unique_ptr<VerbQuizExercise> exercise_;
};

bool Settled(World& world) { return !world.session().feedback().IsServing(); }

template <typename T>
T& Control(QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  if (control == nullptr) qFatal("no control %s", name);
  return *control;
}

QString Text(QWidget& window, const char* name) { return Control<QLabel>(window, name).text(); }

// Option buttons and check boxes take a click only on their mark or caption.
void Click(QWidget& window, const char* name) {
  auto& button = Control<QAbstractButton>(window, name);
  const bool marked = qobject_cast<QRadioButton*>(&button) || qobject_cast<QCheckBox*>(&button);
  QTest::mouseClick(&button, Qt::LeftButton, {},
                    marked ? QPoint(8, button.height() / 2) : button.rect().center());
}

void Choose(QWidget& window, int person, bool plural, int conj_index, int tense_index) {
  const char* persons[] = {"QuizFirst", "QuizSecond", "QuizThird"};
  Click(window, persons[person - 1]);
  Click(window, plural ? "QuizPlural" : "QuizSing");
  Control<QComboBox>(window, "QuizConjList").setCurrentIndex(conj_index);
  Control<QComboBox>(window, "QuizTenseList").setCurrentIndex(tense_index);
}

bool FirstChoices(QWidget& window) {
  return Control<QRadioButton>(window, "QuizFirst").isChecked() &&
         Control<QRadioButton>(window, "QuizSing").isChecked() &&
         Control<QComboBox>(window, "QuizConjList").currentIndex() == 0 &&
         Control<QComboBox>(window, "QuizTenseList").currentIndex() == 0;
}

QStringList Entries(QWidget& window, const char* name) {
  QStringList entries;
  auto& list = Control<QComboBox>(window, name);
  for (int k = 0; k < list.count(); ++k) entries << list.itemText(k);
  return entries;
}

QColor Background(QWidget& window, const char* name) {
  return Control<QWidget>(window, name).palette().color(QPalette::Window);
}

QColor Foreground(QWidget& window, const char* name) {
  return Control<QWidget>(window, name).palette().color(QPalette::WindowText);
}

}  // namespace

class VerbQuizTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensWithTheDefaults();
  void RightAnswerResetsTheChoices();
  void TheFocusFollowsTheResetChoice();
  void WrongAnswerKeepsTheChoices();
  void SharedFormIsRightInItsOtherReading();
  void QuestionShowsTheCorrectAnswer();
  void SkipDrawsWithoutScoring();
  void AnswerPanelFollowsTheChoices_data();
  void AnswerPanelFollowsTheChoices();
  void OptionsClearAllOk();
  void OptionsRefuseANothingDrawableChoice();
  void OptionsCancelKeepsTheQuestion();
  void CancelReturnsToTheMainWindow();
  void CancelDuringTheQuestionPause();
  void QuizButtonOpensProbatio();
  void FromMyWordsAsksTheChosenVerbs();
};

void VerbQuizTest::OpensWithTheDefaults() {
  World world;
  world.PushQuestion(1, 3);
  Probatio& probatio = world.Open();
  QVERIFY(probatio.isVisible());
  QVERIFY(!world.main_window.isVisible());
  QCOMPARE(probatio.windowTitle(), QString("Verb Quiz"));
  QCOMPARE(Text(probatio, "IdentifyLabel"), QString("Identify the grammar of this form:"));
  QCOMPARE(Text(probatio, "QuizItem"), QString("amat"));
  QCOMPARE(Text(probatio, "QuizBaseForm"), QString("ama:re"));
  QCOMPARE(Entries(probatio, "QuizConjList"), QStringList{"First Conjugation"});
  QCOMPARE(Entries(probatio, "QuizTenseList"), QStringList{"Present Indicative"});
  QVERIFY(FirstChoices(probatio));
  QCOMPARE(Text(probatio, "QuizYourAnswer"),
           QString("1st Person Sing, Present Indicative, First Conjugation"));
  QCOMPARE(Text(probatio, "QuizQuestion"), QString(" &?"));
  QVERIFY(Control<QPushButton>(probatio, "QuizOK").isDefault());
  QCOMPARE(Background(probatio, "QuizYourAnswer"), QColor(192, 192, 192));
  QCOMPARE(Foreground(probatio, "YourAnswerLabel"), QColor(255, 255, 0));
  QCOMPARE(Background(probatio, "YourAnswerLabel"), QColor(Qt::black));

  // A stored choice with nothing to draw (velle with the passive tenses alone) opens as
  // the defaults.
  World stored;
  stored.Include({6}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  stored.PushQuestion(7, 1);
  Probatio& defaults = stored.Open();
  QCOMPARE(Entries(defaults, "QuizConjList"), QStringList{"First Conjugation"});
  QCOMPARE(Entries(defaults, "QuizTenseList"), QStringList{"Present Indicative"});
  QCOMPARE(Text(defaults, "QuizItem"), QString("amo:"));
  QCOMPARE(stored.state.settings.IncludedConjugations[6], 0);
}

void VerbQuizTest::RightAnswerResetsTheChoices() {
  World world;
  world.Include({0, 5, 7}, {0, 1, 10});
  world.PushQuestion(8, 62);  // fer
  Probatio& probatio = world.Open();
  QCOMPARE(Text(probatio, "QuizItem"), QString("fer"));
  QCOMPARE(Entries(probatio, "QuizConjList"), (QStringList{"First Conjugation", "Esse", "Ferre"}));
  QCOMPARE(Entries(probatio, "QuizTenseList"),
           (QStringList{"Present Indicative", "Imperfect Indicative", "Imperative"}));
  world.PushQuestion(6, 7);  // eram
  Choose(probatio, 2, false, 2, 2);
  Click(probatio, "QuizOK");
  QCOMPARE(world.session().exercise_kind(), std::optional(ExerciseKind::Quiz));
  // The next question is on show at once, while the verdict is served.
  QCOMPARE(Text(probatio, "QuizItem"), QString("eram"));
  QCOMPARE(Text(probatio, "QuizBaseForm"), QString("esse"));
  QVERIFY(world.session().feedback().bravo().isVisible());
  QTRY_VERIFY(Settled(world));
  QVERIFY(!world.session().feedback().bravo().isVisible());
  QCOMPARE(world.session().score().RightCount, 1);
  QCOMPARE(world.session().score().AnsweredCount, 1);
  QVERIFY(FirstChoices(probatio));
  QCOMPARE(Text(probatio, "QuizYourAnswer"),
           QString("1st Person Sing, Present Indicative, First Conjugation"));}

// From the keyboard: Enter on the second person judges; after the reset the focus is on
// the person now chosen, so that an arrow key chooses what OK will judge.
void VerbQuizTest::TheFocusFollowsTheResetChoice() {
  World world;
  world.Include({0, 5, 7}, {0, 1, 10});
  world.PushQuestion(8, 62);  // fer
  Probatio& probatio = world.Open();
  world.PushQuestion(6, 7);
  Choose(probatio, 2, false, 2, 2);
  auto& second = Control<QRadioButton>(probatio, "QuizSecond");
  second.setFocus();
  QTest::keyClick(&second, Qt::Key_Return);
  QTRY_VERIFY(Settled(world));
  QCOMPARE(world.session().score().RightCount, 1);
  QVERIFY(FirstChoices(probatio));
  QCOMPARE(probatio.focusWidget(), &Control<QRadioButton>(probatio, "QuizFirst"));
}

void VerbQuizTest::WrongAnswerKeepsTheChoices() {
  World world;
  world.Include({0, 5, 7}, {0, 1, 10});
  world.PushQuestion(6, 7);  // eram
  Probatio& probatio = world.Open();
  Choose(probatio, 1, false, 1, 0);  // sum, not eram
  Click(probatio, "QuizOK");
  QVERIFY(world.session().feedback().wrong().isVisible());
  QTRY_VERIFY(Settled(world));
  QCOMPARE(world.session().score().RightCount, 0);
  QCOMPARE(world.session().score().AnsweredCount, 1);
  QCOMPARE(Text(probatio, "QuizItem"), QString("eram"));
  QVERIFY(Control<QRadioButton>(probatio, "QuizFirst").isChecked());
  QCOMPARE(Control<QComboBox>(probatio, "QuizConjList").currentIndex(), 1);
  QCOMPARE(Text(probatio, "QuizYourAnswer"), QString("1st Person Sing, Present Indicative, Esse"));
  // The same question, tried again.
  Choose(probatio, 1, false, 1, 1);
  Click(probatio, "QuizOK");
  QTRY_VERIFY(Settled(world));
  QCOMPARE(world.session().score().RightCount, 1);
}

// amaverit (the stem unmarked, vowel length being hidden) stands for the future perfect and the
// perfect subjunctive.
void VerbQuizTest::SharedFormIsRightInItsOtherReading() {
  World world;
  world.Include({0}, {5, 8});
  world.PushQuestion(1, 33);
  Probatio& probatio = world.Open();
  QCOMPARE(Text(probatio, "QuizItem"), QString("amaverit"));
  Choose(probatio, 3, false, 0, 1);  // perfect subjunctive
  Click(probatio, "QuizOK");
  QTRY_VERIFY(Settled(world));
  QCOMPARE(world.session().score().RightCount, 1);
}

void VerbQuizTest::QuestionShowsTheCorrectAnswer() {
  World world;
  world.state.settings.DelayFactor = 1;
  world.Include({0}, {5, 8});
  world.PushQuestion(1, 33);
  Probatio& probatio = world.Open();
  Choose(probatio, 2, true, 0, 0);
  const QString before = Text(probatio, "QuizYourAnswer");

  QString shown, label;
  QColor panel, label_colour;
  QTimer::singleShot(300, [&] {
    shown = Text(probatio, "QuizYourAnswer");
    label = Text(probatio, "YourAnswerLabel");
    panel = Background(probatio, "QuizYourAnswer");
    label_colour = Foreground(probatio, "YourAnswerLabel");
  });
  QTest::mouseClick(&Control<QLabel>(probatio, "QuizQuestion"), Qt::LeftButton);
  QTRY_VERIFY(!shown.isEmpty());
  QCOMPARE(shown, QString("3rd Person Sing., Future Perfect Indicative, First Conjugation\n"
                          "3rd Person Sing., Perfect Subjunctive, First Conjugation"));
  QCOMPARE(label, QString("Correct Answer"));
  QCOMPARE(panel, QColor(0, 255, 0));
  QCOMPARE(label_colour, QColor(0, 255, 0));
  QTRY_COMPARE_WITH_TIMEOUT(Background(probatio, "QuizYourAnswer"), QColor(192, 192, 192), 3000);
  QCOMPARE(Text(probatio, "QuizYourAnswer"), before);
  QCOMPARE(Text(probatio, "YourAnswerLabel"), QString("Your Answer"));
  QCOMPARE(Foreground(probatio, "YourAnswerLabel"), QColor(255, 255, 0));
  QCOMPARE(world.session().score().AnsweredCount, 0);
  QCOMPARE(Text(probatio, "QuizItem"), QString("amaverit"));
}

void VerbQuizTest::SkipDrawsWithoutScoring() {
  World world;
  world.PushQuestion(1, 3);
  Probatio& probatio = world.Open();
  world.PushQuestion(1, 5);
  Click(probatio, "QuizSkip");
  QCOMPARE(Text(probatio, "QuizItem"), QString("ama:tis"));
  QCOMPARE(world.session().score().AnsweredCount, 0);
  QVERIFY(Settled(world));
}

void VerbQuizTest::AnswerPanelFollowsTheChoices_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("chosen");
  QTest::newRow("English") << "English"
                           << "1st Person Sing, Present Indicative, First Conjugation"
                           << "3rd Person Plur, Imperative, Ferre";
  QTest::newRow("German") << "German"
                          << "1. Person Sing., Präsens Indikativ, 1. Konjugation"
                          << "3. Person Plur., Imperativ, Ferre (tragen)";
  QTest::newRow("Latin") << "Latin"
                         << "Persona i Sing., Praesens Indicativum, Conjugation I"
                         << "Persona iii Plur., Imperativus Modus, Ferre";
  QTest::newRow("Spanish") << "Spanish"
                           << ""
                           << "";
  QTest::newRow("French") << "French"
                          << ""
                          << "";
}

void VerbQuizTest::AnswerPanelFollowsTheChoices() {
  QFETCH(QString, language);
  QFETCH(QString, first);
  QFETCH(QString, chosen);
  World world;
  world.state.settings.InterfaceLanguage = language.toStdString();
  world.Include({0, 7}, {0, 10});
  world.PushQuestion(1, 1);
  Probatio& probatio = world.Open();
  QCOMPARE(Text(probatio, "QuizYourAnswer"), first);
  Click(probatio, "QuizThird");
  Click(probatio, "QuizPlural");
  Control<QComboBox>(probatio, "QuizConjList").setCurrentIndex(1);
  Control<QComboBox>(probatio, "QuizTenseList").setCurrentIndex(1);
  QCOMPARE(Text(probatio, "QuizYourAnswer"), chosen);
}

void VerbQuizTest::OptionsClearAllOk() {
  World world;
  world.Include({0, 5, 7}, {0, 1, 10});
  world.PushQuestion(6, 1);
  QPointer<Probatio> first = &world.Open();
  Click(*first, "QuizOptions");
  QVERIFY(!first->isVisible());
  QPointer<QuizInclude> options = world.options();
  QVERIFY(options && options->isVisible());
  QCOMPARE(options->windowTitle(), QString("Verb Quiz Options"));
  QCOMPARE(options->findChild<QGroupBox*>("ConjFrame")->title(),
           QString("Conjugations to Include:"));
  QVERIFY(Control<QCheckBox>(*options, "InclConj(5)").isChecked());
  QVERIFY(!Control<QCheckBox>(*options, "InclConj(6)").isChecked());
  QVERIFY(Control<QCheckBox>(*options, "InclTense(10)").isChecked());

  // Include All and Clear All touch only the boxes.
  Click(*options, "InclInclude");
  QVERIFY(Control<QCheckBox>(*options, "InclTense(20)").isChecked());
  Click(*options, "InclClear");
  QVERIFY(!Control<QCheckBox>(*options, "InclConj(0)").isChecked());
  QCOMPARE(world.state.settings.IncludedConjugations[5], -1);

  world.PushQuestion(1, 2);
  Click(*options, "InclQuiz");
  QTRY_VERIFY(!first);
  QTRY_VERIFY(!options);
  QCOMPARE(world.state.settings.IncludedConjugations,
           (std::array<std::int16_t, 8>{-1, 0, 0, 0, 0, 0, 0, 0}));
  std::array<std::int16_t, 21> first_tense{};
  first_tense[0] = -1;
  QCOMPARE(world.state.settings.IncludedTenses, first_tense);
  Probatio* reloaded = world.probatio();
  QVERIFY(reloaded && reloaded->isVisible());
  QCOMPARE(Entries(*reloaded, "QuizConjList"), QStringList{"First Conjugation"});
  QCOMPARE(Entries(*reloaded, "QuizTenseList"), QStringList{"Present Indicative"});
  QCOMPARE(Text(*reloaded, "QuizItem"), QString("ama:s"));
}

void VerbQuizTest::OptionsRefuseANothingDrawableChoice() {
  World world;
  world.state.settings.InterfaceLanguage = "German";
  world.PushQuestion(1, 1);
  QPointer<Probatio> probatio = &world.Open();
  Click(*probatio, "QuizOptions");
  QuizInclude* options = world.options();
  Click(*options, "InclClear");
  Click(*options, "InclConj(6)");  // velle: copied at once
  QCOMPARE(world.state.settings.IncludedConjugations[6], -1);
  QCOMPARE(world.state.settings.IncludedConjugations[0], 0);
  Click(*options, "InclTense(11)");  // Passive Present
  Click(*options, "InclQuiz");
  QVERIFY(options->isVisible());
  QTRY_VERIFY(options->refusal() && options->refusal()->isVisible());
  QCOMPARE(options->refusal()->text(),
           QString::fromStdString(NothingToDrawMessage(verbarium::base::Language::German)));
  QVERIFY(probatio);
  QVERIFY(!probatio->isVisible());
  options->refusal()->accept();

  // With the first conjugation as well the choice is taken.
  Click(*options, "InclConj(0)");
  world.PushQuestion(1, 67);
  Click(*options, "InclQuiz");
  QTRY_VERIFY(!probatio);
  QVERIFY(world.probatio()->isVisible());
  QCOMPARE(Text(*world.probatio(), "QuizItem"), QString("amor"));
  QCOMPARE(Entries(*world.probatio(), "QuizConjList"),
           (QStringList{"1. Konjugation", "Velle (wollen)"}));
}

void VerbQuizTest::OptionsCancelKeepsTheQuestion() {
  World world;
  world.PushQuestion(1, 4);
  QPointer<Probatio> probatio = &world.Open();
  Click(*probatio, "QuizOptions");
  QPointer<QuizInclude> options = world.options();
  Click(*options, "InclConj(7)");
  Click(*options, "InclCancel");
  QTRY_VERIFY(!options);
  QCOMPARE(world.probatio(), probatio.data());
  QVERIFY(probatio->isVisible());
  QCOMPARE(Text(*probatio, "QuizItem"), QString("ama:mus"));
  // The box's click stays in the settings; the open quiz keeps its lists.
  QCOMPARE(world.state.settings.IncludedConjugations[7], -1);
  QCOMPARE(Entries(*probatio, "QuizConjList"), QStringList{"First Conjugation"});
}

void VerbQuizTest::CancelReturnsToTheMainWindow() {
  World world;
  world.PushQuestion(1, 1);
  QPointer<Probatio> probatio = &world.Open();
  Click(*probatio, "QuizCancel");
  QTRY_VERIFY(!probatio);
  QVERIFY(world.main_window.isVisible());
  QVERIFY(world.probatio() == nullptr);
}

// Cancel while "?" pauses: the window hides at once and is deleted only once its own
// pause has ended.
void VerbQuizTest::CancelDuringTheQuestionPause() {
  World world;
  world.state.settings.DelayFactor = 1;
  world.PushQuestion(1, 1);
  QPointer<Probatio> probatio = &world.Open();
  bool cancelled = false;
  bool kept_during_pause = false;
  QTimer::singleShot(200, [&] {
    Click(*probatio, "QuizCancel");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kept_during_pause = probatio && !probatio->isVisible() && world.main_window.isVisible();
    cancelled = true;
  });
  QTest::mouseClick(&Control<QLabel>(*probatio, "QuizQuestion"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(cancelled, 3000);
  QVERIFY(kept_during_pause);
  QTRY_VERIFY_WITH_TIMEOUT(!probatio, 3000);
  QVERIFY(world.main_window.isVisible());
}

// The program's own wiring: the registered exercise behind the main window's button.
void VerbQuizTest::QuizButtonOpensProbatio() {
  verbarium::testing::ShellFolder folder;
  AppState state(folder.path(), std::make_unique<ScriptedRandom>());
  Session session(state);
  verbarium::app::MainMenu menu(state);
  session.SetMainWindow(menu);
  verbarium::app::Exercises exercises(session, menu);
  state.settings.DelayFactor = 0;
  menu.show();
  QTest::mouseClick(menu.findChild<QPushButton*>("QuizButton"), Qt::LeftButton);
  QPointer<Probatio> probatio;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* shown = qobject_cast<Probatio*>(window); shown && shown->isVisible())
      probatio = shown;
  }
  QVERIFY(probatio);
  QVERIFY(!menu.isVisible());
  QVERIFY(!verbarium::ui::IsHourglassShown());
  QCOMPARE(Entries(*probatio, "QuizConjList"), QStringList{"First Conjugation"});
  QVERIFY(!Text(*probatio, "QuizItem").isEmpty());
  Click(*probatio, "QuizCancel");
  QTRY_VERIFY(!probatio);
  QVERIFY(menu.isVisible());
}

// With "From My Words" on, the quiz asks the verbs of the chosen lessons in the tenses it
// includes, judges and keeps their verdicts as it does the lexicon's; without a chosen
// verb the option is disabled.
void VerbQuizTest::FromMyWordsAsksTheChosenVerbs() {
  World world;
  world.services.OpenProgress();
  std::vector<verbarium::paradigm::Paradigm> chosen;
  world.chosen_verbs = [&chosen] { return chosen; };
  world.Include({0, 1}, {0});
  world.PushQuestion(1, 3);
  QPointer<Probatio> probatio = &world.Open();
  QCOMPARE(Text(*probatio, "QuizItem"), QString("amat"));
  Click(*probatio, "QuizOptions");
  QPointer<QuizInclude> options = world.options();
  QCheckBox& from_words = options->FromWordsCheck();
  QCOMPARE(from_words.text(), QString("From &My Words"));
  QVERIFY(!from_words.isEnabled());
  QCOMPARE(from_words.toolTip(), QString("Choose lessons in My Words first (File, My Words...)."));
  Click(*options, "InclCancel");
  QTRY_VERIFY(!options);

  // Lessons chosen: a noun (never asked here) and moneo:.
  for (const char* entry : {"puella, -ae f.", "moneo:, mone:re, monui:, monitum"})
    chosen.push_back(verbarium::words::Inflect(
        std::get<verbarium::paradigm::Word>(verbarium::words::ReadEntry(entry))));
  Click(*probatio, "QuizOptions");
  options = world.options();
  QVERIFY(options->FromWordsCheck().isEnabled());
  QCOMPARE(options->FromWordsCheck().toolTip(), QString());
  Click(*options, "InclFromWords");
  // The build, the verb, then its cell among the six of the present: the third singular.
  world.random().Push(0.0);
  world.random().Push(0.0);
  world.random().Push(ScriptedRandom::For(2, 6));
  Click(*options, "InclQuiz");
  QTRY_VERIFY(!options);
  probatio = world.probatio();
  QVERIFY(probatio && probatio->isVisible());
  // mone:t: Allen and Greenough §185.
  QCOMPARE(Text(*probatio, "QuizItem"), QString("monet"));
  QCOMPARE(Text(*probatio, "QuizBaseForm"), QString("mone:re"));
  QCOMPARE(Entries(*probatio, "QuizConjList"),
           (QStringList{"First Conjugation", "Second Conjugation"}));

  // The right cell in the wrong conjugation: wrong, with its diagnosis line.
  Choose(*probatio, 3, false, 0, 0);
  Click(*probatio, "QuizOK");
  QTRY_VERIFY(Settled(world));
  QVERIFY(probatio->diagnosis_line() && !probatio->diagnosis_line()->text().isEmpty());
  QCOMPARE(Text(*probatio, "QuizItem"), QString("monet"));
  // Then right: the next question is the chosen verb's again (the first singular).
  world.random().Push(0.0);
  world.random().Push(0.0);
  world.random().Push(ScriptedRandom::For(0, 6));
  Choose(*probatio, 3, false, 1, 0);
  Click(*probatio, "QuizOK");
  QTRY_VERIFY(Settled(world));
  QCOMPARE(Text(*probatio, "QuizItem"), QString("moneo:"));
  QCOMPARE(world.session().score().RightCount, 1);
  QCOMPARE(world.session().score().AnsweredCount, 2);

  std::vector<verbarium::progress::StoredVerdict> kept;
  std::string why;
  verbarium::progress::ReadVerdicts(
      world.state.folder,
      [&](const verbarium::progress::StoredVerdict& row) { kept.push_back(row); }, &why);
  QCOMPARE(kept.size(), std::size_t(2));
  using verbarium::progress::Item;
  QCOMPARE(kept[0].verdict.item,
           (Item{verbarium::progress::Exercise::kVerbQuiz, "2", "monet", "t01.3sg", "1 t01.3sg"}));
  QVERIFY(!kept[0].verdict.right);
  QCOMPARE(kept[1].verdict.item.detail, std::string("2 t01.3sg"));
  QVERIFY(kept[1].verdict.right);
}

QTEST_MAIN(VerbQuizTest)
#include "verb_quiz_test.moc"
