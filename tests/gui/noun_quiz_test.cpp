#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/exercises.h"
#include "app/main_menu.h"
#include "base/app_state.h"
#include "base/random.h"
#include "drills/feedback.h"
#include "drills/my_words/my_words_exercise.h"
#include "drills/my_words/my_words_window.h"
#include "drills/noun_quiz/noun_quiz_exercise.h"
#include "drills/verb_quiz/quiz_include.h"
#include "drills/verb_quiz/verb_quiz_exercise.h"
#include "drills/noun_quiz/noun_quiz_include.h"
#include "drills/noun_quiz/noun_quiz_window.h"
#include "drills/score.h"
#include "drills/session.h"
#include "progress/store.h"
#include "words/entry.h"
#include "shell_test_folder.h"
#include "ui/window_layout.h"
#include "window_world.h"

using verbarium::base::AppState;
using verbarium::base::NounEntry;
using verbarium::base::ScriptedRandom;
using namespace verbarium::drills;

namespace {

void AddNoun(AppState& state, int noun_class, NounEntry noun) {
  auto& lexicon = state.lexicon;
  lexicon.Nouns[noun_class][++lexicon.NounCount[noun_class]] = std::move(noun);
}

// One noun per lexicon class, stems as read with vowel length hidden (the quiz marks the
// endings all the same).
void FillLexicon(AppState& state) {
  AddNoun(state, 1, {"f", "puell", "", "girl", "niña", "fille", "Mädchen"});
  AddNoun(state, 2, {"m", "hort", "", "garden", "jardín", "jardin", "Garten"});
  AddNoun(state, 3, {"m", "ag", "", "field", "campo", "champ", "Acker"});
  AddNoun(state, 4, {"n", "don", "", "gift", "regalo", "cadeau", "Geschenk"});
  AddNoun(state, 8, {"m", "sermo", "sermon", "speech", "discurso", "discours", "Rede"});
  AddNoun(state, 9, {"n", "corpus", "", "body", "cuerpo", "corps", "Körper"});
  AddNoun(state, 6, {"n", "corn", "", "horn", "cuerno", "corne", "Horn"});
  AddNoun(state, 7, {"f", "r", "", "thing", "cosa", "chose", "Sache"});
}

struct World : verbarium::testing::WindowWorld {
  World() {
    state.settings.ShowVowelLength = verbarium::base::kOff;
    FillLexicon(state);
    exercise = std::make_unique<NounQuizExercise>(services);
  }

  // The next question: its class and slot, then the builder's nouns (each class's first).
  void Script(int noun_class, int slot) {
    random().Push(ScriptedRandom::For(noun_class - 1, kNounQuizClasses));
    random().Push(ScriptedRandom::For(slot, kNounQuizSlots));
    for (int c = 0; c < 9; ++c) random().Push(0.0);
  }
  // The main window's command, with `noun_class` and `slot` asked first.
  NounQuiz& Open(int noun_class, int slot) {
    Script(noun_class, slot);
    services.Open(*exercise);
    return *exercise->quiz();
  }
  NounQuiz& quiz() { return *exercise->quiz(); }
  Score& score() { return services.score(); }
  bool Settled() { return !services.feedback().IsServing(); }

  std::unique_ptr<NounQuizExercise> exercise;
};

// On the box itself: a click beside a short caption misses it.
void Click(QCheckBox& check) {
  QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(6, check.height() / 2));
}

void Tick(NounQuiz& quiz, std::initializer_list<int> case_slots) {
  for (int slot : case_slots) Click(quiz.CaseCheck(slot));
}

std::vector<int> Ticked(NounQuiz& quiz) {
  std::vector<int> ticked;
  for (int slot = 0; slot < 10; ++slot) {
    if (quiz.CaseCheck(slot).isChecked()) ticked.push_back(slot);
  }
  return ticked;
}

QPushButton* Button(QWidget& window, const char* name) {
  return window.findChild<QPushButton*>(name);
}

QString ScoreShown(NounQuiz& quiz) { return quiz.findChild<QLabel*>("NQScore")->text(); }

}  // namespace

class NounQuizTest : public QObject {
  Q_OBJECT

 private slots:
  // A verdict no exercise serves is a programming error; here it fails the test.
  void ShowsTheDesignedWindow();
  void MaximizedThePanelSitsByItsDivisor();
  void ARightAnswerScoresAndAsksTheNextQuestion();
  void AWrongAnswerKeepsTheQuestionAndTheTicks();
  void QuestionMarkAndSkipShowTheIdentificationWithoutAScore();
  void OptionsNarrowTheDraw();
  void FromMyWordsAsksTheChosenNouns();
  void CancelGoesBackToTheMainWindow_data();
  void CancelGoesBackToTheMainWindow();
  void CancelDuringThePauseOfAVerdict();
  void OpenedFromTheMainWindowsFileMenu();
  void TheLessonsStartedInMyWordsReachBothQuizzes();
};

void NounQuizTest::ShowsTheDesignedWindow() {
  World world;
  world.state.settings.InterfaceLanguage = "German";
  NounQuiz& quiz = world.Open(1, 1);
  QVERIFY(QTest::qWaitForWindowExposed(&quiz));
  QVERIFY(!world.main_window.isVisible());
  QCOMPARE(quiz.windowTitle(), QString("Noun Quiz"));
  // The panel (20 px taller than designed, for the diagnosis line's second row), and a
  // twentieth more below it.
  QCOMPARE(quiz.size(), QSize(364, 437));
  QCOMPARE(quiz.panel().objectName(), QString("NTBigFrame"));
  QCOMPARE(quiz.panel().size(), QSize(364, 416));
  QCOMPARE(quiz.NounQuizForm().text(), QString("puellae"));
  QCOMPARE(quiz.NounQuizInfo().text(), QString("puella (f) = Mädchen"));
  QCOMPARE(quiz.NounRightAnswer().text(), QString());
  QStringList entries;
  for (int i = 0; i < quiz.DeclList().count(); ++i) entries << quiz.DeclList().itemText(i);
  QCOMPARE(entries,
           QStringList({"First Declension", "Second Declension", "Third Declension",
                        "Third i-stem Declension", "Fourth Declension", "Fifth Declension"}));
  QCOMPARE(quiz.DeclList().currentIndex(), 0);
  QCOMPARE(quiz.findChild<QGroupBox*>("NumberFrame")->title(), QString("Singular"));
  QCOMPARE(quiz.findChild<QGroupBox*>("Frame2")->title(), QString("Plural"));
  QCOMPARE(quiz.CaseCheck(3).objectName(), QString("AccusativeSingCheck"));
  QCOMPARE(quiz.CaseCheck(3).text(), QString("Accusative"));
  QCOMPARE(quiz.CaseCheck(3).accessibleName(), QString("accusative singular"));
  QCOMPARE(quiz.CaseCheck(9).objectName(), QString("AblativePluralCheck"));
  QCOMPARE(quiz.CaseCheck(9).text(), QString("Ablative"));
  QCOMPARE(quiz.CaseCheck(9).accessibleName(), QString("ablative plural"));
  QStringList buttons;
  for (const char* name : {"NQOK", "NQSkip", "NQOptions", "NQCancel"}) {
    buttons << Button(quiz, name)->text();
  }
  QCOMPARE(buttons, QStringList({"&Ok", "&Skip", "O&ptions", "&Cancel"}));
  QCOMPARE(quiz.findChild<QLabel*>("NQQuestion")->text(), QString("&?"));
  // No score before any answer, as in the other windows.
  QCOMPARE(ScoreShown(quiz), QString());
  // Whatever the student ticks or picks, nothing is given away before a verdict.
  Tick(quiz, {0, 4});
  quiz.DeclList().setCurrentIndex(3);
  QCOMPARE(quiz.NounRightAnswer().text(), QString());
  QCOMPARE(quiz.NounQuizForm().text(), QString("puellae"));
}

void NounQuizTest::MaximizedThePanelSitsByItsDivisor() {
  World world;
  world.state.settings.WindowMode = 2;
  NounQuiz& quiz = world.Open(1, 1);
  QVERIFY(QTest::qWaitForWindowExposed(&quiz));
  QTRY_VERIFY(quiz.isMaximized());
  QTRY_VERIFY(quiz.size() != QSize(364, 416));
  const QSize screen = quiz.screen()->geometry().size();
  const QPoint wanted = verbarium::ui::MaximizedPanelPosition(screen, quiz.panel().size(), 1.75);
  QCOMPARE(quiz.panel().pos(),
           verbarium::ui::KeepPanelInside(wanted, quiz.size(), quiz.panel().size()));
  QCOMPARE(quiz.panel().lineWidth(), 3);
  QCOMPARE(quiz.panel().midLineWidth(), 5);
}

void NounQuizTest::ARightAnswerScoresAndAsksTheNextQuestion() {
  World world;
  NounQuiz& quiz = world.Open(1, 1);
  QCOMPARE(quiz.NounQuizInfo().text(), QString("puella (f) = girl"));
  Tick(quiz, {1, 2, 5});
  world.Script(8, 5);
  QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
  // The verdict brings the identification.
  QCOMPARE(quiz.NounRightAnswer().text(),
           QString("First Declension:singular Genitive Dative Plural Nominative"));
  QVERIFY(world.services.feedback().IsServing());
  QTRY_VERIFY(world.Settled());
  QCOMPARE(world.score().AnsweredCount, 1);
  QCOMPARE(world.score().RightCount, 1);
  QCOMPARE(ScoreShown(quiz), QString(" 100% "));
  // The next question, the boxes cleared and the first declension selected.
  QCOMPARE(quiz.NounQuizForm().text(), QString("sermone:s"));
  QCOMPARE(quiz.NounQuizInfo().text(), QString("sermo (m) = speech"));
  QCOMPARE(quiz.NounRightAnswer().text(), QString());
  QCOMPARE(Ticked(quiz), std::vector<int>());
  QCOMPARE(quiz.DeclList().currentIndex(), 0);
  Tick(quiz, {5, 8});
  quiz.DeclList().setCurrentIndex(2);
  world.Script(5, 0);
  QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
  QCOMPARE(quiz.NounRightAnswer().text(),
           QString("Third Declension: Plural Nominative Accusative"));
  QTRY_VERIFY(world.Settled());
  QCOMPARE(world.score().RightCount, 2);
  // Vowel length hidden, and still the quiz marks it.
  QCOMPARE(quiz.NounQuizForm().text(), QString("fru:ctus"));
}

void NounQuizTest::AWrongAnswerKeepsTheQuestionAndTheTicks() {
  World world;
  NounQuiz& quiz = world.Open(1, 1);
  // One case short.
  Tick(quiz, {1, 2});
  QCOMPARE(Ticked(quiz), std::vector<int>({1, 2}));
  QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
  QCOMPARE(quiz.NounRightAnswer().text(),
           QString("First Declension:singular Genitive Dative Plural Nominative"));
  QVERIFY(world.services.feedback().IsServing());
  QVERIFY(!quiz.CaseCheck(5).isEnabled());  // the judged answer stands during the pause
  QTRY_VERIFY(world.Settled());
  QCOMPARE(ScoreShown(quiz), QString(" 0% "));
  QCOMPARE(quiz.NounQuizForm().text(), QString("puellae"));
  QCOMPARE(quiz.NounRightAnswer().text(), QString());
  QCOMPARE(Ticked(quiz), std::vector<int>({1, 2}));
  QVERIFY(quiz.CaseCheck(5).isEnabled());
  // The right cases, the wrong declension.
  Tick(quiz, {5});
  quiz.DeclList().setCurrentIndex(1);
  QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
  QTRY_VERIFY(world.Settled());
  QCOMPARE(world.score().AnsweredCount, 2);
  QCOMPARE(world.score().RightCount, 0);
  QCOMPARE(Ticked(quiz), std::vector<int>({1, 2, 5}));
  QCOMPARE(quiz.DeclList().currentIndex(), 1);
  // Both right at last.
  quiz.DeclList().setCurrentIndex(0);
  world.Script(7, 0);
  QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
  QTRY_VERIFY(world.Settled());
  QCOMPARE(ScoreShown(quiz), QString(" 33% "));
  QCOMPARE(quiz.NounQuizForm().text(), QString("re:s"));
}

void NounQuizTest::QuestionMarkAndSkipShowTheIdentificationWithoutAScore() {
  World world;
  world.state.settings.DelayFactor = 1;
  NounQuiz& quiz = world.Open(5, 1);
  const QString identification("Fourth Declension:singular Genitive Plural Nominative Accusative");
  // What the window shows during the pause, and whether OK then gives a verdict.
  QString shown;
  bool verdict = false;
  const auto look_during_the_pause = [&] {
    QTimer::singleShot(300, &quiz, [&] {
      shown = quiz.NounRightAnswer().text();
      QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
      verdict = world.services.feedback().IsServing();
    });
  };

  look_during_the_pause();
  QTest::mouseClick(quiz.findChild<QLabel*>("NQQuestion"), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(shown, identification, 3000);
  QTRY_COMPARE(quiz.NounRightAnswer().text(), QString());
  QVERIFY(!verdict);
  QCOMPARE(quiz.NounQuizForm().text(), QString("fru:ctu:s"));

  Tick(quiz, {0});
  world.Script(6, 3);
  shown.clear();
  look_during_the_pause();
  QTest::mouseClick(Button(quiz, "NQSkip"), Qt::LeftButton);  // returns after the pause
  QCOMPARE(shown, identification);
  QVERIFY(!verdict);
  QCOMPARE(quiz.NounQuizForm().text(), QString("cornu:"));
  QCOMPARE(quiz.NounRightAnswer().text(), QString());
  QCOMPARE(Ticked(quiz), std::vector<int>({0}));  // Skip keeps the ticks
  QCOMPARE(world.score().AnsweredCount, 0);
  // No answer, no score: "0%" would say there had been one.
  QCOMPARE(ScoreShown(quiz), QString());
}

void NounQuizTest::OptionsNarrowTheDraw() {
  World world;
  NounQuiz& quiz = world.Open(1, 0);
  QTest::mouseClick(Button(quiz, "NQOptions"), Qt::LeftButton);
  QVERIFY(!quiz.isVisible());
  NounQuizInclude* include = world.exercise->include();
  QVERIFY(include != nullptr && include->isVisible());
  QCOMPARE(include->windowTitle(), QString("Noun Quiz Options"));
  QStringList captions;
  for (int i = 0; i < 5; ++i) {
    QVERIFY(include->IncludeCheck(i).isChecked());
    captions << include->IncludeCheck(i).text();
  }
  QCOMPARE(captions, QStringList({"First Declension", "Second Declension", "Third Declension",
                                  "Fourth Declension", "Fifth Declension"}));
  for (int i = 0; i < 4; ++i) Click(include->IncludeCheck(i));
  // The last one stays.
  Click(include->IncludeCheck(4));
  QVERIFY(include->IncludeCheck(4).isChecked());

  // The asked first-declension form gives way to one of the fifth.
  Tick(quiz, {0});
  world.random().Push(0.0);
  world.random().Push(ScriptedRandom::For(1, kNounQuizSlots));
  for (int c = 0; c < 9; ++c) world.random().Push(0.0);
  QTest::mouseClick(Button(*include, "NQIncludeOK"), Qt::LeftButton);
  QVERIFY(!include->isVisible());
  QVERIFY(quiz.isVisible());
  QCOMPARE(quiz.NounQuizForm().text(), QString("rei:"));
  QCOMPARE(Ticked(quiz), std::vector<int>());
  // Every further draw lands in the fifth declension, whatever u is.
  for (double u : {0.0, 0.3, 0.99}) {
    world.random().Push(u);
    world.random().Push(ScriptedRandom::For(0, kNounQuizSlots));
    for (int c = 0; c < 9; ++c) world.random().Push(0.0);
    QTest::mouseClick(Button(quiz, "NQSkip"), Qt::LeftButton);
    QCOMPARE(quiz.NounQuizForm().text(), QString("re:s"));
  }
  // The choice holds when the options come again.
  QTest::mouseClick(Button(quiz, "NQOptions"), Qt::LeftButton);
  QVERIFY(!include->IncludeCheck(0).isChecked());
  QVERIFY(include->IncludeCheck(4).isChecked());
  QTest::keyClick(include, Qt::Key_Escape);
  QVERIFY(quiz.isVisible());
  QCOMPARE(quiz.NounQuizForm().text(), QString("re:s"));  // still included: the same question
}

// With "From My Words" on, the quiz asks the nouns of the chosen lessons, judges and keeps
// their verdicts as it does the lexicon's; without a chosen noun the option is disabled.
void NounQuizTest::FromMyWordsAsksTheChosenNouns() {
  World world;
  world.services.OpenProgress();
  std::vector<verbarium::paradigm::Paradigm> chosen;
  world.exercise = std::make_unique<NounQuizExercise>(world.services, [&chosen] { return chosen; });
  NounQuiz& quiz = world.Open(1, 1);
  QTest::mouseClick(Button(quiz, "NQOptions"), Qt::LeftButton);
  NounQuizInclude* include = world.exercise->include();
  QVERIFY(include && include->isVisible());
  QCheckBox& from_words = include->FromWordsCheck();
  QCOMPARE(from_words.text(), QString("From &My Words"));
  QVERIFY(!from_words.isEnabled());
  QCOMPARE(from_words.toolTip(), QString("Choose lessons in My Words first (File, My Words...)."));
  QTest::mouseClick(Button(*include, "NQIncludeOK"), Qt::LeftButton);
  QCOMPARE(quiz.NounQuizForm().text(), QString("puellae"));

  // Lessons chosen: a verb (never asked here) and re:x.
  for (const char* entry : {"amo:, ama:re, ama:vi:, ama:tum", "re:x, re:gis m."}) {
    auto word = std::get<verbarium::paradigm::Word>(verbarium::words::ReadEntry(entry));
    word.meaning.english = "king";
    chosen.push_back(verbarium::words::Inflect(word));
  }
  world.state.settings.InterfaceLanguage = "German";
  QTest::mouseClick(Button(quiz, "NQOptions"), Qt::LeftButton);
  QVERIFY(from_words.isEnabled());
  QCOMPARE(from_words.text(), QString("Aus &Meinen Wörtern"));
  QCOMPARE(from_words.toolTip(), QString());
  Click(from_words);
  QVERIFY(from_words.isChecked());
  // The noun, then its cell (the accusative singular), then the tables' own draws.
  world.random().Push(0.0);
  world.random().Push(ScriptedRandom::For(3, kNounQuizSlots));
  for (int c = 0; c < 9; ++c) world.random().Push(0.0);
  QTest::mouseClick(Button(*include, "NQIncludeOK"), Qt::LeftButton);
  QVERIFY(quiz.isVisible());
  // re:gem: Allen and Greenough §79.
  QCOMPARE(quiz.NounQuizForm().text(), QString("re:gem"));
  QCOMPARE(quiz.NounQuizInfo().text(), QString("re:x, re:gis m. = king"));

  // The right cell in the wrong declension: wrong, with its diagnosis line.
  Tick(quiz, {3});
  QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
  QCOMPARE(quiz.NounRightAnswer().text(), QString("Third Declension:singular Accusative"));
  QVERIFY(quiz.diagnosis_line() && !quiz.diagnosis_line()->text().isEmpty());
  QTRY_VERIFY(world.Settled());
  QCOMPARE(quiz.NounQuizForm().text(), QString("re:gem"));
  // "?" shows the identification as for the lexicon's nouns.
  QTest::mouseClick(quiz.findChild<QLabel*>("NQQuestion"), Qt::LeftButton);
  QTRY_VERIFY(quiz.NounRightAnswer().text().isEmpty());
  QCOMPARE(quiz.NounQuizForm().text(), QString("re:gem"));
  // Then right: the next question comes from the chosen nouns again (the genitive plural).
  quiz.DeclList().setCurrentIndex(2);
  world.random().Push(0.0);
  world.random().Push(ScriptedRandom::For(6, kNounQuizSlots));
  for (int c = 0; c < 9; ++c) world.random().Push(0.0);
  QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
  QTRY_VERIFY(world.Settled());
  QCOMPARE(world.score().RightCount, 1);
  QCOMPARE(world.score().AnsweredCount, 2);
  QCOMPARE(quiz.NounQuizForm().text(), QString("re:gum"));

  std::vector<verbarium::progress::StoredVerdict> kept;
  std::string why;
  verbarium::progress::ReadVerdicts(
      world.state.folder, [&](const verbarium::progress::StoredVerdict& row) { kept.push_back(row); },
      &why);
  QCOMPARE(kept.size(), std::size_t(2));
  using verbarium::progress::Item;
  QCOMPARE(kept[0].verdict.item, (Item{verbarium::progress::Exercise::kNounQuiz, "8", "re:gem",
                                       "acc.sg", "First Declension: acc.sg"}));
  QVERIFY(!kept[0].verdict.right);
  QCOMPARE(kept[1].verdict.item.detail, std::string("Third Declension: acc.sg"));
  QVERIFY(kept[1].verdict.right);

  // Off again: the lexicon's nouns.
  QTest::mouseClick(Button(quiz, "NQOptions"), Qt::LeftButton);
  Click(from_words);
  world.Script(1, 1);
  QTest::mouseClick(Button(*include, "NQIncludeOK"), Qt::LeftButton);
  QCOMPARE(quiz.NounQuizForm().text(), QString("puellae"));
}

void NounQuizTest::CancelGoesBackToTheMainWindow_data() {
  QTest::addColumn<int>("how");
  QTest::newRow("Cancel") << 0;
  QTest::newRow("Escape") << 1;
  QTest::newRow("title bar") << 2;
}

void NounQuizTest::CancelGoesBackToTheMainWindow() {
  QFETCH(int, how);
  World world;
  world.main_window.hide();
  NounQuiz& quiz = world.Open(1, 4);
  QVERIFY(QTest::qWaitForWindowExposed(&quiz));
  QCOMPARE(quiz.NounQuizForm().text(), QString("puella:"));
  if (how == 0) {
    QTest::mouseClick(Button(quiz, "NQCancel"), Qt::LeftButton);
  } else if (how == 1) {
    QTest::keyClick(&quiz, Qt::Key_Escape);
  } else {
    // A close from the title bar, as the window system delivers it.
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&quiz, &close);
  }
  QVERIFY(!quiz.isVisible());
  QVERIFY(world.main_window.isVisible());
  // The setting's VowelMark again, for every other window.
  QCOMPARE(QString::fromStdString(world.state.VowelMark()), QString(""));
  // The same window again, with a new question.
  world.Script(4, 0);
  world.services.Open(*world.exercise);
  QCOMPARE(world.exercise->quiz(), &quiz);
  QVERIFY(quiz.isVisible());
  QCOMPARE(quiz.NounQuizForm().text(), QString("donum"));
}

void NounQuizTest::CancelDuringThePauseOfAVerdict() {
  World world;
  world.state.settings.DelayFactor = 1;
  NounQuiz& quiz = world.Open(2, 1);
  Tick(quiz, {1, 5});
  bool counted = false;
  QTimer::singleShot(300, &quiz, [&] {
    counted = world.score().AnsweredCount == 1;
    QTest::mouseClick(Button(quiz, "NQCancel"), Qt::LeftButton);
  });
  world.Script(4, 4);  // the next question, should the pause wrongly ask one
  QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(world.Settled(), 3000);
  QVERIFY(counted);
  QVERIFY(world.main_window.isVisible());
  // The pause found its question gone and asked nothing.
  QCOMPARE(quiz.NounQuizForm().text(), QString("horti:"));
  QVERIFY(!quiz.isVisible());
  // Opened again: the next question, the one scripted at the verdict.
  world.services.Open(*world.exercise);
  QCOMPARE(quiz.NounQuizForm().text(), QString("dono:"));
  QVERIFY(quiz.CaseCheck(0).isEnabled());
  QCOMPARE(quiz.NounRightAnswer().text(), QString());
}

void NounQuizTest::OpenedFromTheMainWindowsFileMenu() {
  verbarium::testing::ShellFolder folder;
  AppState state(folder.path(), std::make_unique<ScriptedRandom>());
  Session session(state);
  verbarium::app::MainMenu menu(state);
  session.SetMainWindow(menu);
  menu.show();
  QVERIFY(QTest::qWaitForWindowExposed(&menu));
  {
    verbarium::app::Exercises exercises(session, menu);
    state.settings.DelayFactor = 0;
    auto* entry = menu.findChild<QAction*>("FileNounQuiz");
    QVERIFY(entry->isVisible() && entry->isEnabled());
    entry->trigger();
    auto* exercise =
        dynamic_cast<NounQuizExercise*>(exercises.Of(verbarium::app::Exercise::NounQuiz));
    QVERIFY(exercise != nullptr && exercise->quiz() != nullptr);
    NounQuiz& quiz = *exercise->quiz();
    QVERIFY(quiz.isVisible());
    QVERIFY(!menu.isVisible());
    // Every u of 0 draws the first class's nominative singular.
    QCOMPARE(quiz.NounQuizForm().text(), QString("puella"));
    Tick(quiz, {0});
    QTest::mouseClick(Button(quiz, "NQOK"), Qt::LeftButton);
    QTRY_VERIFY(!session.feedback().IsServing());
    QCOMPARE(session.score().RightCount, 1);
    QTest::mouseClick(Button(quiz, "NQCancel"), Qt::LeftButton);
    QVERIFY(menu.isVisible());
  }
}

// The program's own wiring: the lessons started in My Words are what both quizzes' "From My
// Words" offers and draws from.
void NounQuizTest::TheLessonsStartedInMyWordsReachBothQuizzes() {
  verbarium::testing::ShellFolder folder;
  std::ofstream(folder.path() / "course.words")
      << "# Lesson 1\nre:x, re:gis m. = king | de: König\n# Lesson 2\nmoneo:, mone:re, monui:, monitum = warn\n";
  AppState state(folder.path(), std::make_unique<ScriptedRandom>());
  Session session(state);
  verbarium::app::MainMenu menu(state);
  session.SetMainWindow(menu);
  menu.show();
  QVERIFY(QTest::qWaitForWindowExposed(&menu));
  state.settings.DelayFactor = 0;
  verbarium::app::Exercises exercises(session, menu);
  using verbarium::app::Exercise;
  auto* nouns = dynamic_cast<NounQuizExercise*>(exercises.Of(Exercise::NounQuiz));
  auto* verbs = dynamic_cast<VerbQuizExercise*>(exercises.Of(Exercise::Quiz));
  auto* my_words = dynamic_cast<MyWordsExercise*>(exercises.Of(Exercise::MyWords));
  QVERIFY(nouns && verbs && my_words);
  QuizInclusion every;
  every.IncludedConjugations.fill(verbarium::base::kOn);
  every.IncludedTenses.fill(verbarium::base::kOn);
  // Nothing started yet: neither quiz offers the option.
  QVERIFY(!nouns->drill().HasChosenNouns());
  QVERIFY(!verbs->HasChosenVerbs(every));

  session.Open(*my_words);
  MyWordsWindow* window = my_words->window();
  QVERIFY(window != nullptr);
  window->Load(folder.path() / "course.words");
  window->FinishLoading();
  const auto lesson = window->MyWordsLessons->findItems("Lesson 1", Qt::MatchExactly);
  QCOMPARE(lesson.size(), 1);
  lesson.front()->setSelected(true);
  window->MyWordsKind->setCurrentRow(0);
  window->Start();
  QVERIFY(nouns->drill().HasChosenNouns());
  QVERIFY(!verbs->HasChosenVerbs(every));

  // Started again over both lessons (none selected): the verb too.
  window->MyWordsLessons->clearSelection();
  window->Start();
  QVERIFY(nouns->drill().HasChosenNouns());
  QVERIFY(verbs->HasChosenVerbs(every));

  // The quiz asks re:x, with its meaning in the interface language.
  state.settings.InterfaceLanguage = "German";
  nouns->drill().SetFromWords(true);
  session.Open(*nouns);
  QVERIFY(nouns->quiz() != nullptr);
  QCOMPARE(nouns->quiz()->NounQuizForm().text(), QString("re:x"));
  QCOMPARE(nouns->quiz()->NounQuizInfo().text(), QString("re:x, re:gis m. = König"));
}

QTEST_MAIN(NounQuizTest)
#include "noun_quiz_test.moc"
