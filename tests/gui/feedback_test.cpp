#include "drills/feedback.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <ctime>
#include <memory>

#include "base/app_state.h"
#include "base/random.h"
#include "drills/declension/declension_exercise.h"
#include "drills/declension/declination_choose.h"
#include "drills/declension/declination_window.h"
#include "drills/pronouns/pronoun_chooser.h"
#include "drills/pronouns/pronoun_exercise.h"
#include "drills/pronouns/pronoun_singular.h"
#include "drills/score.h"
#include "drills/session.h"
#include "ui/sound_device.h"
#include "ui/wait_delay.h"

using verbarium::base::AppState;
using verbarium::base::ScriptedRandom;
using namespace verbarium::drills;
using verbarium::ui::WaitDelay;

namespace {

// An exercise as the feedback windows see it, counting what is done to it.
class FakeExercise : public QWidget, public FeedbackClient {
 public:
  FakeExercise() : score_label(this), box(this) {}
  QLabel* ScoreLabel() override { return &score_label; }
  QLineEdit* AskedBox() override { return &box; }
  std::uint64_t AskedItem() const override { return item; }
  void BeforeRightPause() override { ++before_right; }
  void AfterRightPause() override { ++after_right; }
  void AfterWrongPause() override {
    ++after_wrong;
    FeedbackClient::AfterWrongPause();
  }

  QLabel score_label;
  QLineEdit box;
  std::uint64_t item = 1;
  int before_right = 0;
  int after_right = 0;
  int after_wrong = 0;
};

struct Stage {
  Stage() : state(folder.path().toStdString(), std::make_unique<ScriptedRandom>()) {
    state.settings.DelayFactor = 0;
    feedback = std::make_unique<Feedback>(state, score);
    feedback->SetExerciseKind(ExerciseKind::Declination);
    exercise = std::make_unique<FakeExercise>();
    feedback->Register(ExerciseKind::Declination, *exercise, *exercise);
  }
  void WithSounds() {
    for (const char* name : {"right.wav", "wrong.wav"}) {
      QFile::copy(QString(VERBARIUM_STAGED_DATA_DIR "/") + name, folder.filePath(name));
    }
  }

  QTemporaryDir folder;
  AppState state;
  Score score;
  std::unique_ptr<Feedback> feedback;
  std::unique_ptr<FakeExercise> exercise;
};

}  // namespace

class FeedbackTest : public QObject {
  Q_OBJECT

 private slots:
  void CaptionsInEveryLanguage_data();
  void CaptionsInEveryLanguage();
  void LooksAndPlaces();
  void StepsRunWithoutTheFocusAndInOrder();
  void ScoreAndSoundBeforeThePause();
  void NoSoundWhenSoundEffectsAreOff();
  void ServesTheExerciseNamedByExerciseKind();
  void UnservedVerdictWarnsByDefault();
  void NoStepForAnExerciseGoneOrMovedOn();
  void WaitDelayReturnsAtOnceForZero();
  void WaitDelayKeepsEventsFlowingWithoutCpu();
  void ScoreTextAcrossTwoDrills();
};

void FeedbackTest::CaptionsInEveryLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("right");
  QTest::addColumn<QString>("wrong");
  QTest::newRow("English") << "English"
                           << "Right!"
                           << "Wrong!";
  QTest::newRow("Italian") << "Italian"
                           << "Right!"
                           << "Wrong!";
  QTest::newRow("Spanish") << "Spanish"
                           << "¡Bien!"
                           << "¡Mal!";
  QTest::newRow("German") << "German"
                          << "Richtig!"
                          << "Falsch!";
  QTest::newRow("Latin") << "Latin"
                         << "Verum"
                         << "Falsum";
  QTest::newRow("French") << "French"
                          << "Bon!"
                          << "Non!";
}

void FeedbackTest::CaptionsInEveryLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, right);
  QFETCH(QString, wrong);
  Stage stage;
  stage.state.settings.InterfaceLanguage = language.toStdString();
  stage.feedback->ShowRight();
  QCOMPARE(stage.feedback->bravo().findChild<QLabel*>("RightCaption")->text(), right);
  QTRY_VERIFY(!stage.feedback->IsServing());
  stage.feedback->ShowWrong();
  QCOMPARE(stage.feedback->wrong().findChild<QLabel*>("WrongCaption")->text(), wrong);
  QTRY_VERIFY(!stage.feedback->IsServing());
}

void FeedbackTest::LooksAndPlaces() {
  Stage stage;
  Bravo& bravo = stage.feedback->bravo();
  Wrong& wrong = stage.feedback->wrong();
  stage.feedback->ShowRight();
  stage.feedback->ShowWrong();
  QCOMPARE(bravo.size(), QSize(2280 / 15, 795 / 15));
  QCOMPARE(wrong.size(), QSize(2160 / 15, 795 / 15));
  QCOMPARE(bravo.palette().color(QPalette::Window), QColor(0, 255, 0));
  QCOMPARE(wrong.palette().color(QPalette::Window), QColor(255, 0, 0));
  QLabel* right_caption = bravo.findChild<QLabel*>("RightCaption");
  QLabel* wrong_caption = wrong.findChild<QLabel*>("WrongCaption");
  QCOMPARE(right_caption->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  QCOMPARE(wrong_caption->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  QVERIFY(right_caption->font().bold());
  QCOMPARE(right_caption->font().pointSize(), 30);
  QVERIFY(bravo.windowFlags() & Qt::FramelessWindowHint);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const int top = static_cast<int>(std::lround(screen.height() / 1.5));
  QCOMPARE(bravo.pos(), QPoint(screen.width() - bravo.width() -
                                   static_cast<int>(std::lround(bravo.width() / 10.0)),
                               top));
  QCOMPARE(wrong.pos(), QPoint(static_cast<int>(std::lround(wrong.width() / 10.0)), top));
  QTRY_VERIFY(!stage.feedback->IsServing());
  QVERIFY(!bravo.isVisible());
  QVERIFY(!wrong.isVisible());
}

void FeedbackTest::StepsRunWithoutTheFocusAndInOrder() {
  Stage stage;
  stage.exercise->show();
  stage.exercise->box.setFocus();
  stage.exercise->box.setText("puela");
  stage.feedback->ShowWrong();
  QTRY_VERIFY(!stage.feedback->IsServing());
  // The window never took the focus, yet its steps ran.
  QVERIFY(!stage.feedback->wrong().hasFocus());
  QCOMPARE(stage.exercise->after_wrong, 1);
  QCOMPARE(stage.exercise->box.text(), QString());
  QCOMPARE(stage.score.AnsweredCount, 1);
  QCOMPARE(stage.score.RightCount, 0);
  QCOMPARE(stage.exercise->score_label.text(), QString(" 0% "));
  stage.feedback->ShowRight();
  QTRY_VERIFY(!stage.feedback->IsServing());
  QCOMPARE(stage.exercise->before_right, 1);
  QCOMPARE(stage.exercise->after_right, 1);
  QCOMPARE(stage.exercise->after_wrong, 1);
  QCOMPARE(stage.exercise->score_label.text(), QString(" 50% "));
}

void FeedbackTest::ScoreAndSoundBeforeThePause() {
  Stage stage;
  stage.WithSounds();
  stage.state.settings.SoundEffects = verbarium::base::kOn;
  stage.state.settings.DelayFactor = 1;
  Bravo& bravo = stage.feedback->bravo();
  struct Seen {
    bool visible = false;
    int plays = -1;
    QString score;
    int before_right = -1;
    int after_right = -1;
  } seen;
  QTimer::singleShot(400, [&] {
    seen.visible = bravo.isVisible();
    seen.plays = bravo.sound().PlayRequests();
    seen.score = stage.exercise->score_label.text();
    seen.before_right = stage.exercise->before_right;
    seen.after_right = stage.exercise->after_right;
  });
  stage.feedback->ShowRight();
  QCOMPARE(bravo.sound().PlayRequests(), 1);  // as the window shows, before any pause
  QTRY_VERIFY_WITH_TIMEOUT(!stage.feedback->IsServing(), 3000);
  QVERIFY(seen.visible);
  QCOMPARE(seen.plays, 1);
  QCOMPARE(seen.score, QString(" 100% "));
  QCOMPARE(seen.before_right, 1);
  QCOMPARE(seen.after_right, 0);
  QCOMPARE(stage.exercise->after_right, 1);
  QVERIFY(!bravo.isVisible());
}

void FeedbackTest::NoSoundWhenSoundEffectsAreOff() {
  Stage stage;
  stage.WithSounds();
  stage.state.settings.SoundEffects = verbarium::base::kOff;
  stage.feedback->ShowRight();
  stage.feedback->ShowWrong();
  QTRY_VERIFY(!stage.feedback->IsServing());
  QCOMPARE(stage.feedback->bravo().sound().PlayRequests(), 0);
  QCOMPARE(stage.feedback->wrong().sound().PlayRequests(), 0);
  stage.state.settings.SoundEffects = verbarium::base::kOn;
  stage.feedback->ShowWrong();
  QTRY_VERIFY(!stage.feedback->IsServing());
  QCOMPARE(stage.feedback->wrong().sound().PlayRequests(), 1);
  QCOMPARE(stage.feedback->bravo().sound().PlayRequests(), 0);
}

void FeedbackTest::ServesTheExerciseNamedByExerciseKind() {
  Stage stage;
  FakeExercise pronouns;
  stage.feedback->Register(ExerciseKind::Pronouns, pronouns, pronouns);
  stage.feedback->SetExerciseKind(ExerciseKind::Pronouns);
  QVERIFY(stage.feedback->ShowRight());
  QTRY_VERIFY(!stage.feedback->IsServing());
  QCOMPARE(pronouns.after_right, 1);
  QCOMPARE(stage.exercise->after_right, 0);
  QCOMPARE(pronouns.score_label.text(), QString(" 100% "));
  QCOMPARE(stage.exercise->score_label.text(), QString());
  // A kind nobody serves is a programming error: it is reported, and nothing is shown
  // or counted.
  std::vector<std::optional<ExerciseKind>> unserved;
  stage.feedback->SetUnservedHandler(
      [&](std::optional<ExerciseKind> kind) { unserved.push_back(kind); });
  stage.state.settings.DelayFactor = 0;
  stage.feedback->SetExerciseKind(ExerciseKind::Quiz);
  QVERIFY(!stage.feedback->ShowWrong());
  QVERIFY(!stage.feedback->IsServing());
  QVERIFY(!stage.feedback->wrong().isVisible());
  QCOMPARE(unserved, (std::vector<std::optional<ExerciseKind>>{ExerciseKind::Quiz}));
  QCOMPARE(stage.score.AnsweredCount, 1);
  QCOMPARE(pronouns.after_wrong + stage.exercise->after_wrong, 0);
  // So is a verdict of an exercise that is gone, and one before any kind was set.
  Feedback fresh(stage.state, stage.score);
  fresh.SetUnservedHandler([&](std::optional<ExerciseKind> kind) { unserved.push_back(kind); });
  QVERIFY(!fresh.ShowRight());
  {
    FakeExercise gone;
    fresh.Register(ExerciseKind::Quiz, gone, gone);
  }
  fresh.SetExerciseKind(ExerciseKind::Quiz);
  QVERIFY(!fresh.ShowRight());
  QCOMPARE(unserved.size(), 3u);
  QCOMPARE(unserved[1], std::optional<ExerciseKind>());
  QCOMPARE(stage.score.AnsweredCount, 1);
}

// Left to itself the feedback warns of the unserved verdict (and asserts in a debug
// build), so a test of any exercise that judged without registering fails.
void FeedbackTest::UnservedVerdictWarnsByDefault() {
#ifdef QT_NO_DEBUG
  Stage stage;
  stage.feedback->SetExerciseKind(ExerciseKind::NounQuiz);
  QTest::ignoreMessage(QtWarningMsg, "Feedback: a verdict for the unserved kind NounQuiz");
  QVERIFY(!stage.feedback->ShowRight());
  QCOMPARE(stage.score.AnsweredCount, 0);
#else
  QSKIP("a debug build asserts instead");
#endif
}

void FeedbackTest::NoStepForAnExerciseGoneOrMovedOn() {
  for (const char* how : {"moved on", "gone", "unregistered"}) {
    Stage stage;
    stage.state.settings.DelayFactor = 1;
    const QString what(how);
    QTimer::singleShot(300, [&] {
      if (what == "moved on") ++stage.exercise->item;
      if (what == "gone") stage.exercise.reset();
      if (what == "unregistered") stage.feedback->Unregister(*stage.exercise);
    });
    stage.feedback->ShowWrong();
    QTRY_VERIFY_WITH_TIMEOUT(!stage.feedback->IsServing(), 3000);
    QVERIFY(!stage.feedback->wrong().isVisible());
    if (stage.exercise && what == "moved on") QCOMPARE(stage.exercise->after_wrong, 0);
    // "unregistered" still serves the verdict already given: the exercise exists and
    // asks the same item.
    if (stage.exercise && what == "unregistered") QCOMPARE(stage.exercise->after_wrong, 1);
    QCOMPARE(stage.score.AnsweredCount, 1);
  }
}

void FeedbackTest::WaitDelayReturnsAtOnceForZero() {
  QElapsedTimer clock;
  clock.start();
  WaitDelay(0);
  WaitDelay(-5);
  QVERIFY(clock.elapsed() < 50);
}

// The pause sleeps in the event loop: events are served meanwhile and the process
// spends next to no processor time.
void FeedbackTest::WaitDelayKeepsEventsFlowingWithoutCpu() {
  int ticks = 0;
  QTimer ticker;
  connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(100);
  QElapsedTimer clock;
  clock.start();
  const std::clock_t cpu_before = std::clock();
  WaitDelay(2);
  const double cpu_seconds = static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC;
  const qint64 elapsed = clock.elapsed();
  QVERIFY2(elapsed >= 1990 && elapsed < 2600, qPrintable(QString::number(elapsed)));
  QVERIFY(ticks >= 15);
  QVERIFY2(cpu_seconds < 0.1, qPrintable(QString::number(cpu_seconds)));
}

// One score for the whole run: a right answer in the declension drill, then a wrong
// and a right one in the pronoun drill.
void FeedbackTest::ScoreTextAcrossTwoDrills() {
  QTemporaryDir folder;
  AppState state(folder.path().toStdString(), std::make_unique<ScriptedRandom>());
  state.settings.DelayFactor = 0;
  state.settings.ShowVowelLength = verbarium::base::kOn;
  state.lexicon.NounCount[1] = 1;
  state.lexicon.Nouns[1][1].MainStem = "puell";
  QWidget main_window;
  main_window.show();
  Session session(state, &main_window);
  DeclensionExercise nouns(session);
  PronounExercise pronoun_exercise(session);
  QStringList texts;

  session.Open(nouns);
  nouns.chooser()->GotoDeclination();
  QPointer<Declination> declination = nouns.drill();
  QTRY_COMPARE(declination->focusWidget(), &declination->DeclText(0));
  QTest::keyClicks(&declination->DeclText(0), "puella");
  QTest::keyClick(&declination->DeclText(0), Qt::Key_Return);
  QTRY_VERIFY(!session.feedback().IsServing());
  texts << declination->NScore().text();
  QTest::mouseClick(declination->findChild<QPushButton*>("DeclQuitButton"), Qt::LeftButton);
  QTest::mouseClick(nouns.chooser()->findChild<QPushButton*>("Command2"), Qt::LeftButton);
  QVERIFY(main_window.isVisible());

  session.Open(pronoun_exercise);
  QTest::mouseClick(pronoun_exercise.chooser()->findChild<QPushButton*>("PronounChooseOK"),
                    Qt::LeftButton);
  QPointer<PronounSingular> pronouns = pronoun_exercise.drill();
  QVERIFY(pronouns);
  QCOMPARE(pronouns->PScore().text(), QString());
  QTRY_COMPARE(pronouns->focusWidget(), &pronouns->Pronoun(1));
  for (const char* entry : {"Ego", "ego"}) {
    QTest::keyClicks(&pronouns->Pronoun(1), entry);
    QTest::keyClick(&pronouns->Pronoun(1), Qt::Key_Return);
    QTRY_VERIFY(!session.feedback().IsServing());
    texts << pronouns->PScore().text();
  }
  QCOMPARE(texts, (QStringList{" 100% ", " 50% ", " 67% "}));
  QCOMPARE(session.exercise_kind(), std::optional(ExerciseKind::Pronouns));
}

QTEST_MAIN(FeedbackTest)
#include "feedback_test.moc"
