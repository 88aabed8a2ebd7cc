// The list formats in the windows: the test's Open takes KVTML and CSV, the editor's
// Export and Import keep the cards, a wide table asks its columns.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <memory>

#include "base/app_state.h"
#include "base/random.h"
#include "drills/session.h"
#include "vocab/list_import.h"
#include "vocab/vcab_manager.h"
#include "vocab/vcabtester.h"
#include "vocab/vocab_exercise.h"
#include "window_world.h"

using verbarium::base::AppState;
using verbarium::base::ScriptedRandom;
using verbarium::drills::Session;
using namespace verbarium::vocab;
using verbarium::testing::ChooseInFileWindow;

namespace {

// Written by hand for these tests: three languages, a comment, macrons, lessons and an
// entry without its Latin.
const char kKvtml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
    "<kvtml version=\"2.0\">\n"
    "  <information><generator>hand</generator><title>Animals</title></information>\n"
    "  <identifiers>\n"
    "    <identifier id=\"0\"><name>English</name><locale>en</locale></identifier>\n"
    "    <identifier id=\"1\"><name>Latin</name><locale>la</locale></identifier>\n"
    "    <identifier id=\"2\"><name>Deutsch</name><locale>de</locale></identifier>\n"
    "  </identifiers>\n"
    "  <entries>\n"
    "    <entry id=\"0\">\n"
    "      <translation id=\"0\"><text>wolf</text></translation>\n"
    "      <translation id=\"1\"><text>lupus</text><comment>second "
    "declension</comment></translation>\n"
    "      <translation id=\"2\"><text>Wolf</text></translation>\n"
    "    </entry>\n"
    "    <entry id=\"1\">\n"
    "      <translation id=\"0\"><text>dog</text></translation>\n"
    "      <translation id=\"2\"><text>Hund</text></translation>\n"
    "    </entry>\n"
    "    <entry id=\"2\">\n"
    "      <translation id=\"0\"><text>bird</text></translation>\n"
    "      <translation id=\"1\"><text>avis</text><comment>āla, wing</comment></translation>\n"
    "    </entry>\n"
    "  </entries>\n"
    "  <lessons><container><name>One</name><entry id=\"0\"/><entry "
    "id=\"2\"/></container></lessons>\n"
    "</kvtml>\n";

const char kFourCards[] =
    "amicus,friend,from amo\r\nro:sa,rose,\r\naqua,water> sea,aquarium\r\npuer,boy,puerile\r\n";

struct World {
  World()
      : state(folder.path().toStdString(), std::make_unique<ScriptedRandom>()),
        services(state, &main_window),
        exercise(services) {
    state.settings.DelayFactor = 0;
    state.settings.WindowMode = 0;
    main_window.setObjectName("MainMenu");
    main_window.show();
    Write("ll-vcab.lst", kFourCards);
  }
  void Write(const char* name, const std::string& text) {
    std::ofstream(state.File(name), std::ios::binary) << text;
  }
  QString File(const char* name) { return QString::fromStdString(state.File(name).string()); }
  bool Settled() { return !services.feedback().IsServing(); }

  QTemporaryDir folder;
  AppState state;
  QWidget main_window;
  Session services;
  VocabExercise exercise;
};

bool Answer(World& world, Vcabtester& test, const QString& answer) {
  test.VcabAnswer->setText(answer);
  QTest::mouseClick(test.VcabtesterOK, Qt::LeftButton);
  return QTest::qWaitFor([&] { return world.Settled(); });
}

QStringList Rows(VcabManager& editor) {
  QStringList rows;
  for (int i = 0; i < editor.VcabManMainForm->count(); ++i) {
    rows << editor.VcabManMainForm->item(i)->text();
  }
  return rows;
}

}  // namespace

class ListFormatsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QTest::failOnWarning(QRegularExpression("unserved")); }

  // Open of a KVTML list: its cards are asked, the window says which languages it took.
  void OpenAKvtmlListInTheTest() {
    World world;
    world.state.settings.InterfaceLanguage = "German";
    world.Write("animals.kvtml", kKvtml);
    world.services.Open(world.exercise);
    QPointer<Vcabtester> test = world.exercise.tester();
    QVERIFY(test);
    test->findChild<QAction*>("VcabFileOpen")->trigger();
    QCOMPARE(test->loader()->nameFilters().first(),
             QString("Alle Vokabellisten (*.lst *.kvtml *.csv *.tsv *.txt)"));
    QVERIFY(ChooseInFileWindow(test->loader(), world.File("animals.kvtml")));
    QTRY_COMPARE(test->VcabHint->text(), QString("lupus"));
    QCOMPARE(test->vcabetymology->text(), QString("second declension"));
    QCOMPARE(test->windowTitle(), QString("Vocabulary Test - animals.kvtml"));
    QCOMPARE(test->VcabStatus->text(),
             QString("Aus animals.kvtml wurden Latin (la) und Deutsch (de) genommen. Aus "
                     "animals.kvtml gelesene Karten: 1. Übersprungene Einträge ohne Wort oder "
                     "Übersetzung: 2."));
    QVERIFY(Answer(world, *test, "Wolf"));
    QCOMPARE(world.services.score().AnsweredCount, 1);

    // In English the pair is Latin and English: both cards with Latin are asked.
    world.state.settings.InterfaceLanguage = "English";
    test->findChild<QAction*>("VcabFileOpen")->trigger();
    QVERIFY(ChooseInFileWindow(test->loader(), world.File("animals.kvtml")));
    QTRY_COMPARE(test->drill().CardCount(), 2);
    QCOMPARE(test->VcabHint->text(), QString("lupus"));
    QVERIFY(Answer(world, *test, "wolf"));
    QTRY_COMPARE(test->VcabHint->text(), QString("avis"));
    QCOMPARE(test->vcabetymology->text(), QString("a:la, wing"));

    // A hostile file leaves the cards and says why, in one sentence.
    world.Write("bomb.kvtml",
                "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY a \"aaaa\"><!ENTITY b "
                "\"&a;&a;&a;&a;\">]><kvtml version=\"2.0\"><entries>&b;</entries></kvtml>");
    test->findChild<QAction*>("VcabFileOpen")->trigger();
    QVERIFY(ChooseInFileWindow(test->loader(), world.File("bomb.kvtml")));
    QTRY_COMPARE(test->VcabStatus->text(),
                 QString("bomb.kvtml declares XML entities, which no vocabulary list needs, and "
                         "was not read."));
    QCOMPARE(test->drill().CardCount(), 2);
    QCOMPARE(test->VcabHint->text(), QString("avis"));

    // Edit List takes the cards the test shows, not the KVTML file read as a list file.
    test->findChild<QAction*>("VcabFileEdit")->trigger();
    QVERIFY(world.exercise.manager());
    QCOMPARE(world.exercise.edit_list().EditList(),
             (VocabList{{"lupus", "wolf", "second declension"}, {"avis", "bird", "a:la, wing"}}));
    QVERIFY(world.exercise.edit_list().path().empty());
  }

  // Quizlet's tab export and Anki's notes export, as they write them, through File →
  // Open...: the cards the test shows are the ones written by hand here.
  void OpenQuizletAndAnkiExportsInTheTest() {
    World world;
    world.Write("quizlet.tsv",
                "am\xC5\x8D, am\xC4\x81re, am\xC4\x81v\xC4\xAB, am\xC4\x81tum\tto love\n"
                "laud\xC5\x8D, laud\xC4\x81re\t  to praise \n");
    world.Write("anki.txt",
                "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n"
                "#deck column:3\n#tags column:6\n"
                "p[9Q2\tBasic\tLatin\tam&#299;cus\tfriend<br>companion\tnoun\n"
                "z/8Ab\tBasic\tLatin\t<b>aqua</b>\twater&nbsp;&amp; sea\tnoun\n");
    world.services.Open(world.exercise);
    QPointer<Vcabtester> test = world.exercise.tester();
    QVERIFY(test);
    test->findChild<QAction*>("VcabFileOpen")->trigger();
    QVERIFY(ChooseInFileWindow(test->loader(), world.File("quizlet.tsv")));
    QTRY_COMPARE(test->VcabHint->text(), QString("amo:, ama:re, ama:vi:, ama:tum"));
    QCOMPARE(test->drill().CardCount(), 2);
    QCOMPARE(test->VcabStatus->text(), QString("Cards read from quizlet.tsv: 2."));
    QVERIFY(Answer(world, *test, "to love"));
    QTRY_COMPARE(test->VcabHint->text(), QString("laudo:, lauda:re"));
    QVERIFY(Answer(world, *test, "to praise"));
    QCOMPARE(world.services.score().AnsweredCount, 2);
    QCOMPARE(world.services.score().RightCount, 2);

    test->findChild<QAction*>("VcabFileOpen")->trigger();
    QVERIFY(ChooseInFileWindow(test->loader(), world.File("anki.txt")));
    QTRY_COMPARE(test->VcabHint->text(), QString("ami:cus"));
    QCOMPARE(test->drill().CardCount(), 2);  // no header line became a card
    QCOMPARE(test->VcabStatus->text(), QString("Cards read from anki.txt: 2."));
    QVERIFY(Answer(world, *test, "friend companion"));
    QTRY_COMPARE(test->VcabHint->text(), QString("aqua"));
    QVERIFY(Answer(world, *test, "water & sea"));
    QCOMPARE(world.services.score().RightCount, 4);
    QCOMPARE(test->windowTitle(), QString("Vocabulary Test - anki.txt"));
  }

  // A spreadsheet picked through "All files" is refused with the formats that are read.
  void ASpreadsheetIsRefusedWithTheFormatsRead() {
    World world;
    world.state.settings.InterfaceLanguage = "Italian";
    world.Write("list.ods", "PK\x03\x04");
    world.services.Open(world.exercise);
    QPointer<Vcabtester> test = world.exercise.tester();
    test->findChild<QAction*>("VcabFileOpen")->trigger();
    QCOMPARE(test->loader()->nameFilters().last(), QString("Tutti i file (*)"));
    test->loader()->selectNameFilter(test->loader()->nameFilters().last());
    QVERIFY(ChooseInFileWindow(test->loader(), world.File("list.ods")));
    QTRY_VERIFY(test->VcabStatus->text().startsWith("list.ods"));
    QVERIFY2(test->VcabStatus->text().contains("CSV") &&
                 test->VcabStatus->text().contains(".lst, .kvtml, .csv, .tsv e .txt"),
             qPrintable(test->VcabStatus->text()));
    QCOMPARE(test->VcabHint->text(), QString("amicus"));  // the cards stay
  }

  // Quizlet's " - " and ";" with a ";" inside a definition: the column window names the
  // separators and Split cuts the file at them.
  void TheColumnWindowNamesTheSeparators() {
    World world;
    world.Write("q.txt", "am\xC4\xAB" "cus - friend; companion;puella - girl;");
    world.exercise.OpenEditor(false);
    QPointer<VcabManager> editor = world.exercise.manager();
    QTest::mouseClick(editor->VcabManImport, Qt::LeftButton);
    QVERIFY(ChooseInFileWindow(editor->file_handler(), world.File("q.txt")));
    QPointer<VcabColumns> columns;
    QTRY_VERIFY((columns = editor->findChild<VcabColumns*>()) != nullptr);
    QCOMPARE(columns->VcabColumnsFieldSep->text(), QString(";"));
    QCOMPARE(columns->VcabColumnsCardSep->text(), QString("newline"));
    columns->VcabColumnsFieldSep->setText(" - ");
    columns->VcabColumnsCardSep->setText(";");
    QTest::mouseClick(columns->findChild<QPushButton*>("VcabColumnsSplit"), Qt::LeftButton);
    QCOMPARE(columns->VcabColumnsWord->count(), 2);
    QCOMPARE(columns->VcabColumnsWord->currentText(), QString::fromUtf8("Column 1: amīcus"));
    QCOMPARE(columns->VcabColumnsTrans->currentText(), QString("Column 2: friend"));
    columns->accept();
    QTRY_COMPARE(world.exercise.edit_list().EditList(),
                 (VocabList{{"ami:cus", "friend", ""}, {"puella", "girl", ""}}));
    QCOMPARE(editor->VcabManStatus->text(),
             QString("Cards read from q.txt: 2. Entries skipped for want of a word or a "
                     "translation: 1."));
  }

  // Export in each format, then Import: the same cards, colons kept.
  void ExportThenImportKeepsTheCards() {
    for (const char* name : {"out.kvtml", "out.csv", "out.tsv", "out.txt", "copy.lst"}) {
      World world;
      world.exercise.OpenEditor(false);
      QPointer<VcabManager> editor = world.exercise.manager();
      QVERIFY(editor);
      const VocabList cards = world.exercise.edit_list().EditList();
      QCOMPARE(cards.size(), std::size_t{4});
      QTest::mouseClick(editor->VcabManExport, Qt::LeftButton);
      QCOMPARE(editor->file_handler()->objectName(), QString("VcabExport"));
      QVERIFY(ChooseInFileWindow(editor->file_handler(), world.File(name)));
      QCOMPARE(editor->VcabManStatus->text(), QString("Cards exported to %1: 4.").arg(name));
      QVERIFY(!world.exercise.edit_list().dirty());

      world.exercise.edit_list().New();
      editor->ShowList();
      QTest::mouseClick(editor->VcabManImport, Qt::LeftButton);
      QVERIFY(ChooseInFileWindow(editor->file_handler(), world.File(name)));
      QTRY_COMPARE(world.exercise.edit_list().EditList(), cards);
      QCOMPARE(Rows(*editor), QStringList({"amicus", "ro:sa", "aqua", "puer"}));
    }
  }

  // A table of five columns asks which to take; a long list goes whole to the test.
  void AWideTableAsksItsColumns() {
    World world;
    std::string csv = "Lesson;English;Latin;Note;Page\r\n";
    for (int i = 1; i <= 320; ++i) {
      csv += "1;word " + std::to_string(i) + ";verbum" + std::to_string(i) + ";;" +
             std::to_string(i) + "\r\n";
    }
    world.Write("wide.csv", csv);
    world.exercise.OpenEditor(false);
    QPointer<VcabManager> editor = world.exercise.manager();
    QTest::mouseClick(editor->VcabManImport, Qt::LeftButton);
    QVERIFY(ChooseInFileWindow(editor->file_handler(), world.File("wide.csv")));
    QPointer<VcabColumns> columns;
    QTRY_VERIFY((columns = editor->findChild<VcabColumns*>()) != nullptr);
    QCOMPARE(columns->windowTitle(), QString("Choose the Columns"));
    QCOMPARE(columns->VcabColumnsWord->currentText(), QString("Column 3: Latin"));
    QCOMPARE(columns->VcabColumnsHint->currentText(), QString("Column 4: Note"));
    columns->VcabColumnsHint->setCurrentIndex(columns->VcabColumnsHint->findData(4));
    columns->accept();
    QTRY_COMPARE(world.exercise.edit_list().EditList().size(), std::size_t{320});
    QCOMPARE(world.exercise.edit_list().EditList()[319],
             (VocabRecord{"verbum320", "word 320", "320"}));

    QTest::mouseClick(editor->VcabManExit, Qt::LeftButton);
    QPointer<Vcabtester> test = world.exercise.tester();
    QTRY_VERIFY(test && test->isVisible());
    QCOMPARE(test->drill().CardCount(), 320);
  }
};

QTEST_MAIN(ListFormatsTest)
#include "list_formats_test.moc"
