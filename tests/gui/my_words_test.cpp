// "My Words...": a small word file read after the window shows, its lessons chosen, and
// each drill over its words answered right and wrong, the verdicts found in the store;
// the meanings in the vocabulary test; a long file read away from the event loop.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <fstream>
#include <memory>

#include "drills/my_words/my_words_exercise.h"
#include "drills/my_words/my_words_window.h"
#include "drills/my_words/words_drill_window.h"
#include "app/exercises.h"
#include "app/main_menu.h"
#include "progress/store.h"
#include "reference/tables_exercise.h"
#include "reference/tables_window.h"
#include "vocab/list_words.h"
#include "vocab/vcabtester.h"
#include "vocab/vocab_exercise.h"
#include "window_world.h"

using namespace verbarium;
using namespace verbarium::drills;

namespace {

constexpr const char* kCourse =
    "# Chapter 1\n"
    "puella, -ae f. = girl | de: Mädchen\n"
    "re:x, re:gis m. = king\n"
    "bonus, -a, -um = good\n"
    "# Chapter 2\n"
    "amo:, ama:re, ama:vi:, ama:tum = love\n"
    "hortor, horta:ri:, horta:tus sum = urge\n"
    "re:x, re:gus m. = no genitive of it\n";

struct World : testing::WindowWorld {
  World() : vocabulary(services) {
    state.settings.ShowVowelLength = base::kOn;
    std::ofstream(state.folder / "course.words") << kCourse;
    MyWordsServices my_words;
    my_words.open_words = [this](const std::filesystem::path& path) {
      return vocab::OpenAsWords(path, base::Language::English);
    };
    my_words.drill_meanings = [this](const std::vector<std::pair<std::string, std::string>>& cards,
                                     const std::filesystem::path& file) {
      vocab::VocabSource source;
      source.found = true;
      source.name = file.filename().string();
      for (const auto& [word, meaning] : cards) source.cards.push_back({word, meaning, ""});
      services.Open(vocabulary);
      vocabulary.tester()->LoadCards(std::move(source), file);
    };
    exercise = std::make_unique<MyWordsExercise>(services, std::move(my_words));
    services.OpenProgress();
  }

  MyWordsWindow* Open() {
    services.Open(*exercise);
    MyWordsWindow* window = exercise->window();
    if (window == nullptr) return nullptr;
    // The file is read after the first paint.
    if (!QTest::qWaitFor([&] { return window->MyWordsLessons->count() > 0 || window->loading(); }))
      return nullptr;
    window->FinishLoading();
    return window;
  }

  bool Answer(WordsDrillWindow& window, const QString& text) {
    window.AnswerBox().setText(text);
    QTest::mouseClick(window.findChild<QPushButton*>("WordsOK"), Qt::LeftButton);
    return QTest::qWaitFor([&] { return !services.feedback().IsServing(); });
  }

  std::vector<progress::Verdict> Kept() {
    std::vector<progress::Verdict> kept;
    std::string why;
    progress::ReadVerdicts(
        state.folder, [&](const progress::StoredVerdict& row) { kept.push_back(row.verdict); },
        &why);
    return kept;
  }

  vocab::VocabExercise vocabulary;
  std::unique_ptr<MyWordsExercise> exercise;
};

void SelectLesson(MyWordsWindow& window, const QString& lesson) {
  window.MyWordsLessons->clearSelection();
  const auto found = window.MyWordsLessons->findItems(lesson, Qt::MatchExactly);
  QVERIFY(!found.isEmpty());
  found.front()->setSelected(true);
}

}  // namespace

class MyWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheFileItsLessonsAndTheLineNotRead() {
    World world;
    MyWordsWindow* window = world.Open();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!world.main_window.isVisible());
    QCOMPARE(window->MyWordsFile->currentText(), QString("course.words"));
    QCOMPARE(window->MyWordsLessons->count(), 2);
    QCOMPARE(window->MyWordsLessons->item(1)->text(), QString("Chapter 2"));
    QCOMPARE(window->MyWordsStatus->text(), QString("5 words in 2 lessons"));
    QVERIFY(window->MyWordsRefused->isVisibleTo(window));
    QVERIFY(window->MyWordsRefused->toPlainText().contains("line 8: "));
    // The options belong to their drills.
    QVERIFY(!window->MyWordsGender->isEnabled());
    window->MyWordsKind->setCurrentRow(1);
    QVERIFY(window->MyWordsGender->isEnabled());
    QVERIFY(!window->MyWordsTenses->isEnabled());
    window->MyWordsKind->setCurrentRow(2);
    QVERIFY(window->MyWordsTenses->isEnabled());
    QTest::mouseClick(window->MyWordsClose, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(world.main_window.isVisible());
  }

  // Each drill over its lesson: the first question answered right, the second wrong (one
  // letter off), both verdicts kept under the word's text identity.
  void EachDrillAnsweredRightAndWrong_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<int>("exercise_kind");
    QTest::addColumn<QString>("paradigm");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first_cell");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second_cell");
    QTest::addColumn<QString>("second_slip");
    // A&G 40: puella, puellae.
    QTest::newRow("declension") << int(WordDrillKind::kDeclension) << "Chapter 1"
                                << int(ExerciseKind::Declination) << "words noun"
                                << "puella, -ae f." << "nom.sg" << "puella" << "gen.sg" << "puellai";
    // A&G 110: bona, bonae (one gender: the feminine).
    QTest::newRow("adjectives") << int(WordDrillKind::kAdjectives) << "Chapter 1"
                                << int(ExerciseKind::Declination) << "words adjective"
                                << "bonus, -a, -um" << "pos.nom.sg.f" << "bona" << "pos.gen.sg.f" << "bonai";
    // A&G 184: amo:, ama:s.
    QTest::newRow("conjugation") << int(WordDrillKind::kConjugation) << "Chapter 2"
                                 << int(ExerciseKind::Conjugation) << "words verb"
                                 << "amo:, ama:re, ama:vi:, ama:tum" << "t01.1sg" << "amo:"
                                 << "t01.2sg" << "ama:x";
    // A&G 184: ama:re, ama:ri:.
    QTest::newRow("verbals") << int(WordDrillKind::kVerbals) << "Chapter 2"
                             << int(ExerciseKind::Conjugation) << "words verb"
                             << "amo:, ama:re, ama:vi:, ama:tum" << "inf.pres.act" << "ama:re"
                             << "inf.pres.pass" << "ama:ra:";
    // The genitive and gender of puella.
    QTest::newRow("principal parts") << int(WordDrillKind::kPrincipalParts) << "Chapter 1"
                                     << int(ExerciseKind::Declination) << "words noun"
                                     << "puella, -ae f." << "pp.genitive" << "puellae"
                                     << "pp.gender" << "m.";
  }
  void EachDrillAnsweredRightAndWrong() {
    QFETCH(int, kind);
    QFETCH(QString, lesson);
    QFETCH(int, exercise_kind);
    QFETCH(QString, paradigm);
    QFETCH(QString, word);
    QFETCH(QString, first_cell);
    QFETCH(QString, first);
    QFETCH(QString, second_cell);
    QFETCH(QString, second_slip);
    World world;
    MyWordsWindow* window = world.Open();
    QVERIFY(window);
    SelectLesson(*window, lesson);
    window->MyWordsKind->setCurrentRow(kind);
    if (kind == int(WordDrillKind::kAdjectives)) window->MyWordsGender->setCurrentIndex(2);
    if (kind == int(WordDrillKind::kConjugation)) window->MyWordsPassive->setChecked(false);
    QTest::mouseClick(window->MyWordsStart, Qt::LeftButton);
    QPointer<WordsDrillWindow> drill = window->drill_window();
    QVERIFY(drill);
    QVERIFY(drill->isVisible());
    QVERIFY(!window->isVisible());
    QCOMPARE(world.services.exercise_kind(), std::optional(static_cast<ExerciseKind>(exercise_kind)));
    QCOMPARE(drill->WordLabel().text(), QString(word));
    QCOMPARE(QString::fromStdString(drill->drill().Current().cell), first_cell);
    QVERIFY(drill->AnswerBox().hasFocus() || !QApplication::focusWidget());

    QVERIFY(world.Answer(*drill, first));
    QTRY_COMPARE(QString::fromStdString(drill->drill().Current().cell), second_cell);
    QVERIFY(world.Answer(*drill, second_slip));
    QVERIFY(drill->diagnosis_line());
    if (kind != int(WordDrillKind::kPrincipalParts)) {
      QVERIFY2(drill->diagnosis_line()->text().startsWith("One letter off"),
               qPrintable(drill->diagnosis_line()->text()));
    }
    // Asked again after a wrong answer, emptied.
    QTRY_VERIFY(drill->drill().state() == DrillState::kAsking);
    QCOMPARE(QString::fromStdString(drill->drill().Current().cell), second_cell);
    QCOMPARE(drill->AnswerBox().text(), QString());
    QCOMPARE(world.services.score().RightCount, 1);
    QCOMPARE(world.services.score().AnsweredCount, 2);

    const std::vector<progress::Verdict> kept = world.Kept();
    QCOMPARE(kept.size(), std::size_t(2));
    const progress::Exercise stored = exercise_kind == int(ExerciseKind::Conjugation)
                                          ? progress::Exercise::kConjugation
                                          : progress::Exercise::kDeclension;
    const std::string bare = progress::WithoutColons(word.toStdString());
    QCOMPARE(kept[0].item, (progress::Item{stored, paradigm.toStdString(), bare,
                                           first_cell.toStdString(), ""}));
    QVERIFY(kept[0].right);
    QCOMPARE(kept[1].item.cell, second_cell.toStdString());
    QVERIFY(!kept[1].right);
    QCOMPARE(kept[1].given, second_slip.toStdString());

    // "?" shows the first accepted form for the pause, then the cell is asked again.
    QTest::mouseClick(drill->findChild<QLabel*>("WordsQuestion"), Qt::LeftButton);
    QTRY_VERIFY(drill->drill().state() == DrillState::kAsking);
    // Quit goes back to the chooser.
    QTest::mouseClick(drill->findChild<QPushButton*>("WordsQuit"), Qt::LeftButton);
    QTRY_VERIFY(window->isVisible());
  }

  // A cell missed in a drill of the file comes back in its "My Weak Forms"; before any
  // answer there is nothing to practise and the chooser stays.
  void TheMissedCellComesBackInTheWeakForms() {
    World world;
    MyWordsWindow* window = world.Open();
    QVERIFY(window);
    SelectLesson(*window, "Chapter 1");
    window->MyWordsKind->setCurrentRow(int(WordDrillKind::kWeakForms));
    QTest::mouseClick(window->MyWordsStart, Qt::LeftButton);
    QTRY_VERIFY(window->findChild<QMessageBox*>("MyWordsNoWeak"));
    QVERIFY(!window->drill_window());

    window->MyWordsKind->setCurrentRow(int(WordDrillKind::kDeclension));
    QTest::mouseClick(window->MyWordsStart, Qt::LeftButton);
    QPointer<WordsDrillWindow> drill = window->drill_window();
    QVERIFY(drill);
    QVERIFY(world.Answer(*drill, "puella"));
    QTRY_VERIFY(drill->drill().state() == DrillState::kAsking);
    QVERIFY(world.Answer(*drill, "puellis"));  // the genitive singular missed
    QTRY_VERIFY(drill->drill().state() == DrillState::kAsking);
    QTest::mouseClick(drill->findChild<QPushButton*>("WordsQuit"), Qt::LeftButton);
    QTRY_VERIFY(window->isVisible());

    window->MyWordsKind->setCurrentRow(int(WordDrillKind::kWeakForms));
    QTest::mouseClick(window->MyWordsStart, Qt::LeftButton);
    QTRY_VERIFY(window->drill_window() && window->drill_window() != drill);
    WordsDrillWindow* weak = window->drill_window();
    QCOMPARE(QString::fromStdString(weak->drill().Current().cell), QString("gen.sg"));
    QCOMPARE(weak->WordLabel().text(), QString("puella, -ae f."));
    QVERIFY(world.Answer(*weak, "puellae"));
    const auto kept = world.Kept();
    QVERIFY(kept.back().right);
    QCOMPARE(kept.back().item.cell, std::string("gen.sg"));
  }

  // The meanings go to the vocabulary test, one card a word: the entry and its meaning.
  void TheMeaningsInTheVocabularyTest() {
    World world;
    MyWordsWindow* window = world.Open();
    QVERIFY(window);
    SelectLesson(*window, "Chapter 2");
    window->MyWordsKind->setCurrentRow(int(WordDrillKind::kMeanings));
    QTest::mouseClick(window->MyWordsStart, Qt::LeftButton);
    vocab::Vcabtester* tester = world.vocabulary.tester();
    QVERIFY(tester);
    QTRY_VERIFY(tester->isVisible());
    QCOMPARE(tester->drill().CardCount(), 2);
    QCOMPARE(tester->drill().Card(1).Word, std::string("amo:, ama:re, ama:vi:, ama:tum"));
    QCOMPARE(tester->drill().Card(1).Translation, std::string("love"));
    QCOMPARE(tester->list_path().filename().string(), std::string("course.words"));
  }

  // Left through Cancel, the test of the meanings goes back to My Words, as the other
  // drills of My Words do; opened from the main window it goes back there.
  void TheMeaningsTestGoesBackToMyWords() {
    World world;
    drills::Session session(world.state);
    app::MainMenu menu(world.state);
    session.SetMainWindow(menu);
    menu.SetProgramEnder([] {});
    app::Exercises exercises(session, menu);
    menu.show();
    auto& my_words = static_cast<MyWordsExercise&>(*exercises.Of(app::Exercise::MyWords));
    auto& vocabulary = static_cast<vocab::VocabExercise&>(*exercises.Of(app::Exercise::Vocabulary));
    session.Open(my_words);
    MyWordsWindow* window = my_words.window();
    QVERIFY(window);
    QTRY_VERIFY(window->MyWordsLessons->count() > 0 || window->loading());
    window->FinishLoading();
    SelectLesson(*window, "Chapter 1");
    window->MyWordsKind->setCurrentRow(int(WordDrillKind::kMeanings));
    QTest::mouseClick(window->MyWordsStart, Qt::LeftButton);
    vocab::Vcabtester* tester = vocabulary.tester();
    QVERIFY(tester);
    QTRY_VERIFY(tester->isVisible());
    QVERIFY(!window->isVisible());
    QTest::mouseClick(tester->findChild<QPushButton*>("VcabtesterCancel"), Qt::LeftButton);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(!menu.isVisible());
    QVERIFY(!tester->isVisible());

    // From the main window, back to the main window.
    window->hide();
    session.Open(vocabulary);
    QTRY_VERIFY((tester = vocabulary.tester()) && tester->isVisible());
    QTest::mouseClick(tester->findChild<QPushButton*>("VcabtesterCancel"), Qt::LeftButton);
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(!window->isVisible());
    // The test left first goes now, while the session it registered with lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void NoWordForTheDrillSaysSo() {
    World world;
    MyWordsWindow* window = world.Open();
    QVERIFY(window);
    SelectLesson(*window, "Chapter 2");
    window->MyWordsKind->setCurrentRow(int(WordDrillKind::kDeclension));
    QTest::mouseClick(window->MyWordsStart, Qt::LeftButton);
    QTRY_VERIFY(window->findChild<QMessageBox*>("MyWordsNothing"));
    QVERIFY(!window->drill_window());
    QVERIFY(window->isVisible());
  }

  // A list of principal parts kept in a flash-card program, opened as words.
  void AListOpensAsWords() {
    World world;
    std::ofstream(world.state.folder / "parts.csv")
        << "word,translation\n\"amo:, ama:re, ama:vi:, ama:tum\",love\ndog,canis\n";
    MyWordsWindow* window = world.Open();
    QVERIFY(window);
    window->Load(world.state.folder / "parts.csv");
    window->FinishLoading();
    QCOMPARE(window->words().words.size(), std::size_t(1));
    QVERIFY(window->MyWordsRefused->toPlainText().contains("card 2: "));
    QCOMPARE(window->MyWordsLessons->count(), 1);
  }

  // The Tables window lists the word file's words beside the lexicon's and finds their
  // forms (A&G 190: horta:mur).
  void TheTablesWindowShowsTheWordFilesWords() {
    World world;
    reference::TablesExercise tables(world.state);
    tables.Open();
    reference::TablesWindow* window = tables.window();
    QVERIFY(window);
    auto* list = window->findChild<QListWidget*>("TablesWordList");
    auto* find = window->findChild<QLineEdit*>("TablesFind");
    auto* hits = window->findChild<QListWidget*>("TablesHits");
    QVERIFY(list && find && hits);
    QTRY_VERIFY(!list->findItems("hortor", Qt::MatchStartsWith).isEmpty());
    find->setText("horta:mur");
    QTRY_VERIFY(hits->count() > 0);
    QVERIFY2(hits->item(0)->text().contains("hortor"), qPrintable(hits->item(0)->text()));
  }

  // 5,000 entries: the window is back at once and reads them meanwhile.
  void ALongFileIsReadAwayFromTheEventLoop() {
    World world;
    std::ofstream out(world.state.folder / "long.words");
    auto letter = [](int n) { return static_cast<char>('a' + n % 26); };
    for (int lesson = 0; lesson < 50; ++lesson) {
      out << "# Lesson " << lesson << "\n";
      for (int i = 0; i < 100; ++i) {
        out << 't' << letter(lesson) << letter(lesson / 26) << letter(i) << letter(i / 26)
            << "a, -ae f. = girl\n";
      }
    }
    out.close();
    MyWordsWindow* window = world.Open();
    QVERIFY(window);
    window->Load(world.state.folder / "long.words");
    QVERIFY(window->loading());
    QVERIFY(!window->MyWordsStart->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(window->MyWordsLessons->count() == 50, 20000);
    QCOMPARE(window->words().words.size(), std::size_t(5000));
    QVERIFY(window->MyWordsStart->isEnabled());
  }
};

QTEST_MAIN(MyWordsTest)
#include "my_words_test.moc"
