// What a screen reader is given by the drill windows, the feedback windows and the help
// viewer, read through Qt's accessibility interfaces (the same the AT-SPI bridge reads;
// tests/a11y takes the drills through the bus itself).
#include "ui/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "base/app_state.h"
#include "base/random.h"
#include "drills/declension/declension_exercise.h"
#include "drills/declension/declination_choose.h"
#include "drills/declension/declination_window.h"
#include "drills/drill_resources.h"
#include "drills/feedback.h"
#include "drills/feedback_captions.h"
#include "drills/pronouns/pronoun_chooser.h"
#include "drills/pronouns/pronoun_exercise.h"
#include "drills/pronouns/pronoun_singular.h"
#include "drills/noun_quiz/noun_quiz_exercise.h"
#include "drills/noun_quiz/noun_quiz_window.h"
#include "drills/session.h"
#include "drills/verb_quiz/probatio.h"
#include "drills/verb_quiz/verb_quiz_exercise.h"
#include "shell_test_folder.h"
#include "vocab/vcabtester.h"
#include "vocab/vocab_exercise.h"
#include "ui/captions.h"
#include "ui/help.h"
#include "window_world.h"

using verbarium::base::AppState;
using verbarium::base::ScriptedRandom;
using namespace verbarium::drills;

namespace {

struct World : verbarium::testing::WindowWorld {
  explicit World(const char* language = "English", const char* case_order = "NGDAAb")
      : declension(services),
        pronouns(services) {
    state.settings.InterfaceLanguage = language;
    state.settings.CaseOrder = case_order;
  }
  Declination& StartDeclension() {
    services.Open(declension);
    declension.chooser()->DeclinationList().setCurrentRow(0);
    declension.chooser()->GotoDeclination();
    return *declension.drill();
  }
  PronounSingular& StartPronouns(int row) {
    services.Open(pronouns);
    pronouns.chooser()->PronounChooseList().setCurrentRow(row);
    QTest::mouseClick(pronouns.chooser()->findChild<QPushButton*>("PronounChooseOK"),
                      Qt::LeftButton);
    return *pronouns.drill();
  }

  DeclensionExercise declension;
  PronounExercise pronouns;
};

QAccessibleInterface& Interface(QObject& object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
  Q_ASSERT(iface != nullptr);
  return *iface;
}

// The objects the accessibility tree lists under `object`, all the way down.
QList<QObject*> TreeBelow(QObject& object) {
  QList<QObject*> found;
  QAccessibleInterface& iface = Interface(object);
  for (int i = 0; i < iface.childCount(); ++i) {
    QAccessibleInterface* child = iface.child(i);
    if (child == nullptr || child->object() == nullptr) continue;
    found << child->object() << TreeBelow(*child->object());
  }
  return found;
}

QString NameOf(QObject& object) { return Interface(object).text(QAccessible::Name); }

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // In the quizzes and the vocabulary test as in the drills: "?" is a button a screen
  // reader presses, and the score is read by its text.
  void answerWindowsShareTheirButtonAndScore() {
    verbarium::testing::BasicWindowWorld<verbarium::testing::ShellFolder> world;
    world.LoadStartUpFiles();
    world.folder.Write("ll-vcab.lst", "amicus,friend,from amo\r\n");
    NounQuizExercise noun_quiz(world.services);
    VerbQuizExercise verb_quiz(world.services);
    verbarium::vocab::VocabExercise vocabulary(world.services);
    verb_quiz.Open();
    vocabulary.Open();
    noun_quiz.LoadQuiz().show();
    struct Row {
      QWidget* window;
      const char* question;
      const char* score;
    };
    for (const Row& row : {Row{noun_quiz.quiz(), "NQQuestion", "NQScore"},
                           Row{verb_quiz.probatio(), "QuizQuestion", nullptr},
                           Row{vocabulary.tester(), "VQuestion", "VcabScore"}}) {
      QAccessibleInterface& button = Interface(*row.window->findChild<QLabel*>(row.question));
      QCOMPARE(button.role(), QAccessible::Button);
      QCOMPARE(button.text(QAccessible::Name), QString("Show the answer"));
      QVERIFY(button.actionInterface()->actionNames().contains(
          QAccessibleActionInterface::pressAction()));
      if (row.score == nullptr) continue;
      auto* score = row.window->findChild<QLabel*>(row.score);
      score->setText(" 50% ");
      QCOMPARE(NameOf(*score).trimmed(), QString("50%"));
    }
  }

  // Each box says the case and number it asks, in the language of the window's captions;
  // the case order moves the rows, never the names.
  void declensionBoxesSayWhatTheyAsk_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("names");
    const QStringList english = {"nominative singular", "genitive singular", "dative singular",
                                 "accusative singular", "ablative singular", "nominative plural",
                                 "genitive plural",     "dative plural",     "accusative plural",
                                 "ablative plural"};
    QTest::newRow("English") << "English"
                             << "NGDAAb" << english;
    QTest::newRow("English, NAGDAb") << "English"
                                     << "NAGDAb" << english;
    QTest::newRow("Italian reads English") << "Italian"
                                           << "NGDAAb" << english;
    QTest::newRow("German") << "German"
                            << "NGDAAb" << QStringList{"Nominativ Singular", "Genitiv Singular",
                                                       "Dativ Singular",     "Akkusativ Singular",
                                                       "Ablativ Singular",   "Nominativ Plural",
                                                       "Genitiv Plural",     "Dativ Plural",
                                                       "Akkusativ Plural",   "Ablativ Plural"};
  }
  void declensionBoxesSayWhatTheyAsk() {
    QFETCH(QString, language);
    QFETCH(QString, order);
    QFETCH(QStringList, names);
    World world(qPrintable(language), qPrintable(order));
    Declination& drill = world.StartDeclension();
    QCOMPARE(NameOf(world.declension.chooser()->DeclinationList()),
             world.declension.chooser()->windowTitle());
    for (int slot = 0; slot < 10; ++slot) {
      QCOMPARE(NameOf(drill.DeclText(slot)), names[slot]);
      QVERIFY(!Interface(drill.DeclText(slot)).text(QAccessible::Description).isEmpty());
    }
  }

  // The frames' captions name the columns; the boxes add the case and the page's number,
  // and are named anew when the plural page begins.
  void pronounBoxesSayCaseNumberAndColumn() {
    World world;
    PronounSingular& drill = world.StartPronouns(0);
    QCOMPARE(NameOf(drill.Pronoun(1)), QString("nominative singular, first person"));
    QCOMPARE(NameOf(drill.Pronoun(5)), QString("genitive singular, second person"));
    QCOMPARE(NameOf(drill.Pronoun(15)), QString("ablative singular, third person"));
    QPointer<PronounSingular> window = &drill;
    for (int answered = 0; answered < 15 && window; ++answered) {
      QLineEdit& box = *drill.AskedBox();
      box.setText(QString::fromStdString(drill.drill().AskedAnswer()));
      QTest::keyClick(&box, Qt::Key_Return);
      QTRY_VERIFY(!world.services.feedback().IsServing());
    }
    QVERIFY(window);
    QCOMPARE(drill.drill().PronounPage(), 1);
    QCOMPARE(NameOf(drill.Pronoun(1)), QString("nominative plural, first person"));
    QCOMPARE(NameOf(drill.Pronoun(11)), QString("accusative plural, second person"));
  }

  void pronounGendersAndLanguages() {
    World world("French");
    PronounSingular& drill = world.StartPronouns(4);
    // The pronoun window keeps its own captions in French, so its names are English.
    QCOMPARE(NameOf(drill.Pronoun(2)), QString("nominative singular, feminine"));
    QCOMPARE(NameOf(drill.Pronoun(9)), QString("dative singular, neuter"));
  }

  // " &?" is a button that a screen reader presses; the spare focus box and the pictures
  // are not in the tree; nothing in it is a nameless box.
  void questionPressesAndNothingNamelessIsListed() {
    World world;
    world.state.settings.DelayFactor = 1;
    Declination& drill = world.StartDeclension();
    QVERIFY(QTest::qWaitForWindowExposed(&drill));
    auto* question = drill.findChild<QLabel*>("DeclQuestion");
    QAccessibleInterface& button = Interface(*question);
    QCOMPARE(button.role(), QAccessible::Button);
    QCOMPARE(button.text(QAccessible::Name), QString("Show the answer"));
    QAccessibleActionInterface* actions = button.actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    const QList<QObject*> tree = TreeBelow(drill);
    QVERIFY(!tree.contains(drill.findChild<QLineEdit*>("DDummy")));
    QVERIFY(!tree.contains(drill.findChild<QLabel*>("DeclBanner")));
    QVERIFY(tree.contains(question));
    int boxes = 0;
    for (QObject* object : tree) {
      if (Interface(*object).role() == QAccessible::EditableText) {
        ++boxes;
        QVERIFY2(!NameOf(*object).isEmpty(), qPrintable(object->objectName()));
      }
    }
    QCOMPARE(boxes, 10);

    // Pressed through its interface, it shows the answer for the pause.
    // The pause runs its own event loop; a timer looks in while it runs.
    QString shown;
    QTimer::singleShot(400, &drill, [&] { shown = drill.DeclText(0).text(); });
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 3000);
    QCOMPARE(shown, QString::fromStdString(drill.drill().AskedAnswer()));
    QTRY_VERIFY_WITH_TIMEOUT(drill.DeclText(0).text().isEmpty(), 3000);
  }

  void pronounPicturesAreDecorative() {
    World world;
    PronounSingular& drill = world.StartPronouns(1);
    const QList<QObject*> tree = TreeBelow(drill);
    for (const char* name : {"SingularPicture", "PluralPicture", "Pdummy"}) {
      QVERIFY2(!tree.contains(drill.findChild<QWidget*>(name)), name);
    }
    QVERIFY(tree.contains(drill.findChild<QLabel*>("PQuestion")));
  }

  // A plain frame passes over a label that only shows a picture, as the windows' banners
  // in frames of their own; a picture with a name, and text, stay.
  void plainFramesPassOverBarePictures() {
    verbarium::ui::PassOverBarePictures();
    QFrame frame;
    auto* bare = new QLabel(&frame);
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::blue);
    bare->setPixmap(pixmap);
    auto* named = new QLabel(&frame);
    named->setPixmap(pixmap);
    named->setAccessibleName("the program's icon");
    auto* text = new QLabel("Help = F1", &frame);
    const QList<QObject*> tree = TreeBelow(frame);
    QVERIFY(!tree.contains(bare));
    QVERIFY(tree.contains(named));
    QVERIFY(tree.contains(text));
    QCOMPARE(Interface(frame).childCount(), 2);
  }

  // The feedback windows are alerts named by their caption, in the interface language.
  void feedbackWindowsAreNotifications_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("score");
    QTest::newRow("right") << "English" << true << "Right!" << "100%";
    QTest::newRow("wrong") << "English" << false << "Wrong!" << "One letter off: a. 0%";
    QTest::newRow("richtig") << "German" << true << "Richtig!" << "100%";
    QTest::newRow("falsum") << "Latin" << false << "Falsum" << "Una littera errat: a. 0%";
  }
  // A screen reader speaks a notification as it shows: the verdict, then what a wrong
  // answer was (here a letter too many), then the score it makes (the first verdict of
  // the run: all or nothing).
  void feedbackWindowsAreNotifications() {
    QFETCH(QString, language);
    QFETCH(bool, right);
    QFETCH(QString, name);
    QFETCH(QString, score);
    World world(qPrintable(language));
    world.state.settings.DelayFactor = 1;
    Declination& drill = world.StartDeclension();
    const QString answer = QString::fromStdString(drill.drill().AskedAnswer());
    drill.DeclText(0).setText(right ? answer : answer + "x");
    QTest::keyClick(&drill.DeclText(0), Qt::Key_Return);
    Feedback& feedback = world.services.feedback();
    QWidget& window = right ? static_cast<QWidget&>(feedback.bravo()) : feedback.wrong();
    QVERIFY(window.isVisible());
    QCOMPARE(Interface(window).role(), QAccessible::Notification);
    QCOMPARE(NameOf(window), name);
    QCOMPARE(Interface(window).text(QAccessible::Description), score);
    QTRY_VERIFY_WITH_TIMEOUT(!feedback.IsServing(), 4000);
  }

  // Every verdict word fits its window, as every window keeps its proportions at any
  // scale factor.
  void feedbackCaptionsFit() {
    World world;
    Feedback& feedback = world.services.feedback();
    for (const char* language : {"English", "Spanish", "German", "French", "Latin"}) {
      world.state.settings.InterfaceLanguage = language;
      for (QWidget* window :
           {static_cast<QWidget*>(&feedback.bravo()), static_cast<QWidget*>(&feedback.wrong())}) {
        verbarium::ui::ApplyCaptions(window == &feedback.bravo() ? kBravoCaptions : kWrongCaptions,
                                     verbarium::base::LanguageOf(world.state.settings), *window);
        QLabel& caption = *window->findChild<QLabel*>();
        const int needed = caption.fontMetrics().horizontalAdvance(caption.text());
        QVERIFY2(needed <= window->width(), qPrintable(QString("%1: %2 needs %3 of %4")
                                                           .arg(language, caption.text())
                                                           .arg(needed)
                                                           .arg(window->width())));
      }
    }
  }

  // The declension banner names no case order.
  void theBannerIsNeutral() {
    QFile banner(DeclensionBannerPath());
    QVERIFY(banner.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(banner.readAll());
    QVERIFY(!svg.contains(QRegularExpression("N\\s*·\\s*[GA]\\s*·")));
    QVERIFY(!svg.contains(QRegularExpression("[GA]\\s*·\\s*[DG]\\s*·\\s*[AD]")));
  }

  // The help viewer closes with its Close button, Escape and Ctrl+W.
  void helpViewerCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Ctrl+W") << "ctrl+w";
  }
  void helpViewerCloses() {
    QFETCH(QString, how);
    QTemporaryDir folder;
    QFile help(folder.filePath("grammix.html"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("<html><body><a name=\"contents\"></a>Help</body></html>");
    help.close();
    verbarium::ui::OpenHelp(folder.path().toStdString());
    QPointer<QTextBrowser> viewer = verbarium::ui::HelpViewerWindow();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    auto* close = viewer->findChild<QPushButton*>("HelpClose");
    QVERIFY(close != nullptr);
    QVERIFY(close->isVisible());
    QCOMPARE(close->text(), QString("&Close"));
    if (how == "button") {
      QTest::mouseClick(close, Qt::LeftButton);
    } else if (how == "escape") {
      QTest::keyClick(viewer, Qt::Key_Escape);
    } else {
      QTest::keyClick(viewer, Qt::Key_W, Qt::ControlModifier);
    }
    QTRY_VERIFY(viewer.isNull());
    QVERIFY(verbarium::ui::HelpViewerWindow() == nullptr);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
