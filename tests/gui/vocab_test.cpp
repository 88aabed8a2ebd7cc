#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "base/app_state.h"
#include "base/random.h"
#include "drills/feedback.h"
#include "drills/score.h"
#include "drills/session.h"
#include "vocab/vcabtester.h"
#include "vocab/vocab_exercise.h"
#include "window_world.h"

using verbarium::base::AppState;
using verbarium::base::ScriptedRandom;
using verbarium::drills::ExerciseKind;
using verbarium::drills::Session;
using namespace verbarium::vocab;

namespace {

const char kFourCards[] =
    "amicus,friend,from amo\r\naqua,water,aquarium\r\nrosa,rose,\r\npuer,boy,puerile\r\n";

struct World : verbarium::testing::WindowWorld {
  explicit World(std::vector<double> draws = {})
      : BasicWindowWorld(std::move(draws)), exercise(services) {
  }
  void Write(const char* name, const char* text) {
    std::ofstream(state.File(name), std::ios::binary) << text;
  }
  // The main window's vocabulary command.
  Vcabtester* Open() {
    services.Open(exercise);
    return exercise.tester();
  }
  bool Settled() { return !services.feedback().IsServing(); }

  VocabExercise exercise;
};

// Types `answer` and presses OK; waits for the verdict's steps.
bool Answer(World& world, Vcabtester& test, const QString& answer) {
  test.VcabAnswer->setText(answer);
  QTest::mouseClick(test.VcabtesterOK, Qt::LeftButton);
  return QTest::qWaitFor([&] { return world.Settled(); });
}

// A click on the omit box's indicator.
void ClickOmit(Vcabtester& test) {
  QTest::mouseClick(test.VcabTestOmit, Qt::LeftButton, {},
                    QPoint(8, test.VcabTestOmit->height() / 2));
}

QString Shown(Vcabtester& test) { return test.VcabHint->text(); }

QAction* Entry(Vcabtester& test, const char* name) { return test.findChild<QAction*>(name); }

}  // namespace

class VocabTest : public QObject {
  Q_OBJECT

 private slots:

  // A right answer moves on and counts, a wrong one keeps the card.
  void RightAndWrongAnswers() {
    World world;
    world.Write("ll-vcab.lst", kFourCards);
    QPointer<Vcabtester> test = world.Open();
    QVERIFY(test);
    QVERIFY(test->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(test));
    QTRY_COMPARE(test->focusWidget(), test->VcabAnswer);
    QVERIFY(!world.main_window.isVisible());
    QCOMPARE(world.services.exercise_kind(), std::optional(ExerciseKind::Vcabtester));
    QCOMPARE(test->windowTitle(), QString("Vocabulary Test - ll-vcab.lst"));
    // A normal window: the menu bar along the top, over the strip the panel leaves free.
    auto* menu_bar = test->findChild<QMenuBar*>("VcabMenuBar");
    QCOMPARE(menu_bar->parentWidget(), test.data());
    QCOMPARE(menu_bar->geometry().top(), 0);
    QVERIFY(menu_bar->geometry().bottom() < test->VcabGuess->mapTo(test, QPoint(0, 0)).y());
    QCOMPARE(Shown(*test), QString("amicus"));
    QCOMPARE(test->vcabetymology->text(), QString("from amo"));
    QCOMPARE(test->VcabGuessLabel->text(), QString("Translate!"));
    QCOMPARE(test->VcabTestOmit->text(), QString("Omit this card in current test"));
    QVERIFY(test->VcabtesterOK->isDefault());
    QVERIFY(Entry(*test, "VcabSequential")->isChecked());
    QVERIFY(!Entry(*test, "VcabRandom")->isChecked());
    QVERIFY(Entry(*test, "VcabInEnglish")->isChecked());
    for (const char* name : {"VcabFileNew", "VcabFileOpen", "VcabFileEdit"}) {
      QVERIFY2(Entry(*test, name)->isVisible() && Entry(*test, name)->isEnabled(), name);
    }

    // Case and letters count (the space around the answer does not).
    for (const QString wrong : {"Friend", "frend"}) {
      QVERIFY(Answer(world, *test, wrong));
      QCOMPARE(Shown(*test), QString("amicus"));
      QVERIFY(test->VcabAnswer->text().isEmpty());
      QVERIFY(!test->VcabAnswer->isReadOnly());
      QCOMPARE(test->focusWidget(), test->VcabAnswer);
    }
    QCOMPARE(world.exercise.run().cards[1].CardWrongCount, 2);
    QCOMPARE(test->VcabScore->text(), QString(" 0% "));

    QVERIFY(Answer(world, *test, "friend"));
    QCOMPARE(Shown(*test), QString("aqua"));
    QCOMPARE(test->focusWidget(), test->VcabAnswer);
    QCOMPARE(test->vcabetymology->text(), QString("aquarium"));
    QVERIFY(test->VcabAnswer->text().isEmpty());
    QCOMPARE(world.exercise.run().cards[2].CardAskCount, 1);
    QCOMPARE(test->VcabScore->text(), QString(" 33% "));
    QCOMPARE(world.services.score().AnsweredCount, 3);

    // Cancel: the test unloads, the main window comes back.
    QTest::mouseClick(test->VcabtesterCancel, Qt::LeftButton);
    QTRY_VERIFY(!test);
    QVERIFY(world.main_window.isVisible());
  }

  // "?" and the "?" control show the answer in red for the pause, with no verdict.
  void QuestionShowsTheAnswer() {
    World world;
    world.Write("ll-vcab.lst", kFourCards);
    world.state.settings.DelayFactor = 1;
    QPointer<Vcabtester> test = world.Open();
    // "?" then OK, the "?" control, and "?" or "/" typed into the empty box alone.
    enum class How { kTypedThenOK, kControl, kQuestionKey, kSlashKey };
    for (How how : {How::kTypedThenOK, How::kControl, How::kQuestionKey, How::kSlashKey}) {
      QString during;
      QColor colour;
      QTimer::singleShot(300, [&] {
        during = test->VcabAnswer->text();
        colour = test->VcabAnswer->palette().color(QPalette::Text);
      });
      if (how == How::kTypedThenOK) {
        test->VcabAnswer->setText("?");
        QTest::mouseClick(test->VcabtesterOK, Qt::LeftButton);
      } else if (how == How::kControl) {
        test->ShowVocabAnswer();
      } else {
        QTest::keyClick(test->VcabAnswer, how == How::kQuestionKey ? '?' : '/');
        QTRY_COMPARE(during, QString("friend"));
        QTRY_VERIFY(test->VcabAnswer->text().isEmpty() && !test->VcabAnswer->isReadOnly());
      }
      QCOMPARE(during, QString("friend"));
      QCOMPARE(colour, QColor(Qt::red));
      QVERIFY(test->VcabAnswer->text().isEmpty());
      QCOMPARE(test->VcabAnswer->palette().color(QPalette::Text), QColor(Qt::black));
      QCOMPARE(Shown(*test), QString("amicus"));
      QCOMPARE(world.services.score().AnsweredCount, 0);
    }
    // Inside an answer the characters are the student's own.
    test->VcabAnswer->setText("and");
    QTest::keyClick(test->VcabAnswer, '/');
    QCOMPARE(test->VcabAnswer->text(), QString("and/"));
  }

  // A new list clears the line said of the last list's wrong answer.
  void ANewListClearsTheDiagnosisLine() {
    World world;
    world.Write("ll-vcab.lst", kFourCards);
    QPointer<Vcabtester> test = world.Open();
    QVERIFY(Answer(world, *test, "frend"));
    QVERIFY(!test->diagnosis_line()->text().isEmpty());
    test->OpenList(world.state.File("ll-vcab.lst"));
    QVERIFY(test->diagnosis_line()->text().isEmpty());
    QVERIFY(test->last_diagnoses().empty());
  }

  // A screen reader toggles the omit box through its toggle action, which is no click:
  // the card is taken out all the same, and put back by a second toggle.
  void OmitBoxActsOnAScreenReadersToggle() {
    World world;
    world.Write("ll-vcab.lst", kFourCards);
    QPointer<Vcabtester> test = world.Open();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(test->VcabTestOmit);
    QVERIFY(box != nullptr && box->actionInterface() != nullptr);
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(test->VcabTestOmit->isChecked());
    QVERIFY(world.exercise.run().cards[1].CardOmitted);
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!world.exercise.run().cards[1].CardOmitted);
  }

  void OmitInBothOrders_data() {
    QTest::addColumn<bool>("random");
    QTest::newRow("sequential") << false;
    QTest::newRow("random") << true;
  }
  // An omitted card is not asked again while the flag stays; reopening starts at the first
  // card, still omitted.
  void OmitInBothOrders() {
    QFETCH(bool, random);
    World world({0.1, 0.9, 0.1, 0.9, 0.5, 0.1, 0.9, 0.5});
    world.Write("ll-vcab.lst", kFourCards);
    QPointer<Vcabtester> test = world.Open();
    if (random) {
      Entry(*test, "VcabRandom")->trigger();
      QVERIFY(Entry(*test, "VcabRandom")->isChecked());
      QVERIFY(!Entry(*test, "VcabSequential")->isChecked());
    }
    ClickOmit(*test);
    QVERIFY(world.exercise.run().cards[1].CardOmitted);
    const QStringList answers = {"friend", "water", "rose", "boy"};
    QStringList asked;
    QVERIFY(Answer(world, *test, "friend"));
    QVERIFY(!test->VcabTestOmit->isChecked());
    for (int i = 0; i < 8; ++i) {
      asked << Shown(*test);
      const int position = QStringList({"amicus", "aqua", "rosa", "puer"}).indexOf(Shown(*test));
      QVERIFY(Answer(world, *test, answers[position]));
    }
    QVERIFY2(!asked.contains("amicus"), qPrintable(asked.join(' ')));
    if (!random) {
      QCOMPARE(asked,
               QStringList({"aqua", "rosa", "puer", "aqua", "rosa", "puer", "aqua", "rosa"}));
    }
    for (int i = 1; i < asked.size(); ++i) QVERIFY(asked[i] != asked[i - 1] || !random);

    test->Cancel();
    QTRY_VERIFY(!test);
    test = world.Open();
    QCOMPARE(Shown(*test), QString("amicus"));
    QVERIFY(test->VcabTestOmit->isChecked());
    QVERIFY(Entry(*test, "VcabSequential")->isChecked());
    QVERIFY(Answer(world, *test, "friend"));
    QCOMPARE(Shown(*test), QString("aqua"));
    QVERIFY(!test->VcabTestOmit->isChecked());
  }

  // A missing list, and one whose every card is omitted: one sentence, OK disabled.
  void NoCardToAsk() {
    World world;
    QPointer<Vcabtester> test = world.Open();
    QCOMPARE(test->VcabStatus->text(),
             QString("The vocabulary list ll-vcab.lst could not be read."));
    QVERIFY(!test->VcabtesterOK->isEnabled());
    test->Cancel();

    world.Write("ll-vcab.lst", "amicus,friend,\r\n");
    test = world.Open();
    QVERIFY(test->VcabtesterOK->isEnabled());
    ClickOmit(*test);
    QVERIFY(!test->VcabtesterOK->isEnabled());
    QCOMPARE(test->VcabStatus->text(), QString("Every card of this list is empty or omitted."));
    ClickOmit(*test);
    QVERIFY(test->VcabtesterOK->isEnabled());
    QVERIFY(test->VcabStatus->text().isEmpty());
    // One card in random order: each right answer ends a round with its summary.
    Entry(*test, "VcabRandom")->trigger();
    QVERIFY(Answer(world, *test, "friend"));
    QCOMPARE(Shown(*test), QString("amicus"));
    QVERIFY2(test->VcabStatus->text().startsWith("Round complete: "),
             qPrintable(test->VcabStatus->text()));
  }

  // The Prompt entries: In Latin shows the translation and asks the word.
  void PromptDirections() {
    World world({0.9});
    world.Write("ll-vcab.lst", kFourCards);
    QPointer<Vcabtester> test = world.Open();
    Entry(*test, "VcabInLatin")->trigger();
    QVERIFY(Entry(*test, "VcabInLatin")->isChecked());
    QVERIFY(!Entry(*test, "VcabInEnglish")->isChecked());
    QCOMPARE(Shown(*test), QString("friend"));
    QCOMPARE(test->vcabetymology->text(), QString("from amo"));
    QVERIFY(Answer(world, *test, "amicus"));
    QCOMPARE(Shown(*test), QString("water"));
    Entry(*test, "VcabMixed")->trigger();  // 0.9: the Latin side again
    QVERIFY(Entry(*test, "VcabMixed")->isChecked());
    QCOMPARE(Shown(*test), QString("water"));
    Entry(*test, "VcabInEnglish")->trigger();
    QCOMPARE(Shown(*test), QString("aqua"));
  }

  // Open... reads the list the student picks, from any folder; its name is in the title.
  void OpenAnotherList() {
    World world;
    world.Write("ll-vcab.lst", kFourCards);
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath("verbs.lst");
    std::ofstream(other.toStdString(), std::ios::binary) << "amo,to love,\r\nvideo,to see,\r\n";
    QPointer<Vcabtester> test = world.Open();
    QVERIFY(Answer(world, *test, "friend"));
    Entry(*test, "VcabFileOpen")->trigger();
    QPointer<QFileDialog> loader = test->loader();
    QVERIFY(loader);
    QCOMPARE(loader->windowTitle(), QString("Load a Vocabulary List"));
    QCOMPARE(loader->nameFilters().size(), 7);  // all of them, every format, all files
    QVERIFY(loader->nameFilters().last().endsWith("(*)"));
    QCOMPARE(QDir(loader->directory()).canonicalPath(), QDir(world.folder.path()).canonicalPath());
    loader->selectFile(other);
    static_cast<QDialog*>(loader.data())->accept();
    QTRY_VERIFY(!loader);
    QCOMPARE(test->windowTitle(), QString("Vocabulary Test - verbs.lst"));
    QCOMPARE(Shown(*test), QString("amo"));
    QVERIFY(Answer(world, *test, "to love"));
    QCOMPARE(Shown(*test), QString("video"));
  }
};

QTEST_MAIN(VocabTest)
#include "vocab_test.moc"
