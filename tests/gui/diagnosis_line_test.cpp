// The line under a wrong answer in the declension drill, what Wrong tells a screen
// reader, and Accept j and v from the Options menu to the drill's judging.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QListWidget>
#include <QtTest>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "drills/declension/declension_exercise.h"
#include "drills/declension/declination_choose.h"
#include "drills/declension/declination_window.h"
#include "drills/feedback.h"
#include "drills/session.h"
#include "shell_test_folder.h"
#include "window_world.h"

using namespace verbarium::drills;

namespace {

struct World : verbarium::testing::WindowWorld {
  explicit World(const char* stem = "puell") : exercise(services) {
    state.settings.ShowVowelLength = verbarium::base::kOn;
    state.lexicon.NounCount[1] = 1;
    state.lexicon.Nouns[1][1].Gender = "f";
    state.lexicon.Nouns[1][1].MainStem = stem;
    state.lexicon.Nouns[1][1].EnglNTrans = "girl";
  }
  // The first declension, its nominative singular asked first.
  Declination* StartDrill() {
    services.Open(exercise);
    DeclinationChoose* choose = exercise.chooser();
    if (choose == nullptr) return nullptr;
    choose->DeclinationList().setCurrentRow(0);
    choose->GotoDeclination();
    return exercise.drill();
  }
  bool Settled() { return !services.feedback().IsServing(); }

  DeclensionExercise exercise;
};

void Type(QLineEdit& box, const QString& text) {
  box.clear();
  QTest::keyClicks(&box, text);
  QTest::keyClick(&box, Qt::Key_Return);
}

}  // namespace

class DiagnosisLineTest : public QObject {
  Q_OBJECT

 private slots:
  void AWrongAnswerIsSaidUntilTheNextVerdict();
  void AcceptJAndVIsKeptBesideKeepMyProgress();
  void AcceptJAndVJudgesTheDrillAndTheShownAnswerKeepsItsSpelling();
};

void DiagnosisLineTest::AWrongAnswerIsSaidUntilTheNextVerdict() {
  World world;
  QPointer<Declination> drill = world.StartDrill();
  QVERIFY(drill);
  auto* line = drill->findChild<QLabel*>("DeclDiagnosis");
  QVERIFY(line);
  QVERIFY(line->text().isEmpty());
  QLineEdit& nominative = drill->DeclText(0);
  QTRY_COMPARE(drill->focusWidget(), &nominative);

  // The accusative where the nominative was asked: a real form in the wrong place, and
  // one letter too many as well.
  Type(nominative, "puellam");
  QTRY_VERIFY(world.Settled());
  const QString said =
      QString::fromUtf8("That is the accusative singular. \u2014 One letter off: puella");
  QCOMPARE(line->text(), said);
  QVERIFY(line->isVisible());
  const std::vector<Diagnosis>& diagnoses = drill->last_diagnoses();
  QCOMPARE(diagnoses.size(), std::size_t{2});
  QCOMPARE(diagnoses[0].kind, DiagnosisKind::kOtherCell);
  QCOMPARE(StoredCells(diagnoses[0]), std::string("acc.sg"));
  QCOMPARE(diagnoses[1].kind, DiagnosisKind::kOneLetter);
  Wrong& wrong = world.session().feedback().wrong();
  // A sentence break between the line and the score, so that they are not read as one.
  QCOMPARE(wrong.accessibleDescription(), said + ". 0%");

  // The line stays while the same box is asked again; the next wrong verdict says its
  // own (nothing, for an answer that is nothing like the form).
  QCOMPARE(line->text(), said);
  QTRY_COMPARE(drill->focusWidget(), &nominative);
  Type(nominative, "xyz");
  QTRY_VERIFY(world.Settled());
  QVERIFY(line->text().isEmpty());
  QVERIFY(drill->last_diagnoses().empty());
  QVERIFY(!wrong.accessibleDescription().contains("That"));

  // A wrong one again, then the right one clears it.
  Type(nominative, "puellae");
  QTRY_VERIFY(world.Settled());
  QVERIFY(!line->text().isEmpty());
  QTRY_COMPARE(drill->focusWidget(), &nominative);
  Type(nominative, "puella");
  QTRY_VERIFY(world.Settled());
  QVERIFY(line->text().isEmpty());
  QVERIFY(drill->last_diagnoses().empty());
}

void DiagnosisLineTest::AcceptJAndVIsKeptBesideKeepMyProgress() {
  verbarium::testing::ShellFolder folder;
  verbarium::base::AppState state(folder.path());
  verbarium::app::MainMenu menu(state);
  menu.SetProgramEnder([] {});
  menu.ApplySettings();
  auto* accept = menu.findChild<QAction*>("AcceptJAndV");
  QVERIFY(accept);
  QCOMPARE(accept->text(), QString("Accept &j and v"));
  QVERIFY(accept->isCheckable());
  QVERIFY(!accept->isChecked());
  accept->trigger();
  QVERIFY(state.preferences.accept_j_and_v);
  QVERIFY(folder.Read("verbarium.ini").find("AcceptJAndV=1\r\n") != std::string::npos);
  QVERIFY(!folder.Exists("grammix.ini"));
  accept->trigger();
  QVERIFY(!state.preferences.accept_j_and_v);
  QVERIFY(folder.Read("verbarium.ini").find("AcceptJAndV=0\r\n") != std::string::npos);
}

void DiagnosisLineTest::AcceptJAndVJudgesTheDrillAndTheShownAnswerKeepsItsSpelling() {
  for (bool accept : {true, false}) {
    World world("silv");
    world.state.preferences.accept_j_and_v = accept;
    QPointer<Declination> drill = world.StartDrill();
    QVERIFY(drill);
    QLineEdit& nominative = drill->DeclText(0);
    QTRY_COMPARE(drill->focusWidget(), &nominative);
    Type(nominative, "silua");
    QTRY_VERIFY(world.Settled());
    QCOMPARE(world.session().score().RightCount, accept ? 1 : 0);
    if (!accept) {
      // Off: judged exactly, and the line names the variant.
      QVERIFY(!drill->last_diagnoses().empty());
      QCOMPARE(drill->last_diagnoses()[0].kind, DiagnosisKind::kSpellingVariant);
      continue;
    }
    // "?" on the next box shows the word as the lexicon spells it.
    QTRY_COMPARE(drill->focusWidget(), &drill->DeclText(1));
    world.state.settings.DelayFactor = 1;
    QString shown;
    QTimer::singleShot(100, drill, [&] { shown = drill->DeclText(1).text(); });
    drill->ShowAnswer();
    QCOMPARE(shown, QString("silvae"));
  }
}

QTEST_MAIN(DiagnosisLineTest)
#include "diagnosis_line_test.moc"
