// The Tables window on its real widgets, over a copy of the shipped lexicon. Expected
// cells come from the builders the drills use, run here.
#include "reference/tables_window.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/app_state.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/grammar_labels.h"
#include "shell_test_folder.h"

using verbarium::base::AppState;
using verbarium::base::Language;
using verbarium::reference::TablesWindow;
using verbarium::testing::ShellFolder;
namespace pd = verbarium::paradigm;

namespace {

// A working folder with the shipped lexicon, read as the program starts.
struct Folder {
  explicit Folder(const char* language = "English") {
    for (const char* name : {"verbs.cfg", "nouns.cfg"}) {
      std::ifstream in(std::filesystem::path(VERBARIUM_SOURCE_DATA_DIR) / name, std::ios::binary);
      folder.Write(name, std::string((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>()));
    }
    state = std::make_unique<AppState>(folder.path());
    verbarium::base::LoadStartUpFiles(*state);
    state->settings.InterfaceLanguage = language;
    state->settings.ShowVowelLength = 0;
    verbarium::base::SetVowelLength(*state, false);
  }
  // The lexicon as the builders read it, with or without its colons.
  verbarium::base::Lexicon Lexicon(bool marked) const {
    verbarium::base::Lexicon lexicon;
    verbarium::base::ReadVerbLexicon(folder.File("verbs.cfg"), marked, lexicon);
    verbarium::base::ReadNounLexicon(folder.File("nouns.cfg"), marked, lexicon);
    return lexicon;
  }
  ShellFolder folder;
  std::unique_ptr<AppState> state;
};

template <typename T>
T& Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(name);
  if (child == nullptr) qFatal("no %s", name);
  return *child;
}

QStringList VisibleWords(QListWidget& list) {
  QStringList words;
  for (int i = 0; i < list.count(); ++i) {
    if (!list.item(i)->isHidden()) words << list.item(i)->text();
  }
  return words;
}

// Types `filter` and Enter, which chooses the first word the filter leaves.
void Choose(TablesWindow& window, const QString& filter) {
  auto& search = Child<QLineEdit>(window, "TablesSearch");
  search.clear();
  QTest::keyClicks(&search, filter);
  QTest::keyClick(&search, Qt::Key_Return);
}

// What a screen reader reads of the table: a cell with its row and column headers.
struct ReadCell {
  QString row;
  QString column;
  QString text;
};

ReadCell ReadAt(QTableView& view, int row, int column) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
  if (table == nullptr || table->tableInterface() == nullptr) return {};
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  if (cell == nullptr || cell->tableCellInterface() == nullptr) return {};
  ReadCell read{{}, {}, cell->text(QAccessible::Name)};
  const auto rows = cell->tableCellInterface()->rowHeaderCells();
  const auto columns = cell->tableCellInterface()->columnHeaderCells();
  if (!rows.isEmpty()) read.row = rows[0]->text(QAccessible::Name);
  if (!columns.isEmpty()) read.column = columns[0]->text(QAccessible::Name);
  // Offscreen there is no accessibility bridge, so a view never tells its accessible table
  // that the model changed and the table's cells would go stale; with a screen reader
  // they do not (tests/a11y reads a second word through AT-SPI). Each read starts afresh.
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(table));
  return read;
}

}  // namespace

class TablesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void filterTakesFormsWithOrWithoutColons() {
    Folder folder;
    TablesWindow window(*folder.state);
    window.show();
    auto& search = Child<QLineEdit>(window, "TablesSearch");
    auto& list = Child<QListWidget>(window, "TablesWordList");
    QTest::keyClicks(&search, "puell");
    QCOMPARE(VisibleWords(list), QStringList{"puella"});
    search.clear();
    QTest::keyClicks(&search, "re:x");
    QVERIFY(VisibleWords(list).contains("rex"));
    search.clear();
    QTest::keyClicks(&search, "ferre");
    QCOMPARE(VisibleWords(list), QStringList{"fero, ferre"});
    search.clear();
    QTest::keyClicks(&search, "hic");
    QCOMPARE(VisibleWords(list), QStringList{"hic, haec, hoc"});
  }

  void chosenNounReadsAsATableWithHeaders() {
    Folder folder;
    TablesWindow window(*folder.state);
    window.show();
    Choose(window, "puella");
    const verbarium::base::Lexicon bare = folder.Lexicon(false);
    const pd::DeclinedNoun noun = pd::DeclineNoun(&bare.Nouns[1][1], 1, 1, Language::English, "");
    auto& view = Child<QTableView>(window, "TablesView");
    QCOMPARE(view.model()->rowCount(), 5);
    QCOMPARE(view.model()->columnCount(), 2);
    const ReadCell dative = ReadAt(view, 2, 1);
    QCOMPARE(dative.text, QString::fromStdString(noun.forms[pd::CaseSlot(2, true)]));
    QCOMPARE(dative.row, QString("Dative"));
    QCOMPARE(dative.column, QString("Plural"));
    QVERIFY(view.accessibleName().endsWith("puella"));
    QVERIFY(Child<QLabel>(window, "TablesGloss")
                .text()
                .contains(QString::fromStdString(*noun.gloss_line)));

    // The toggle shows the marked view without touching the setting.
    const verbarium::base::Lexicon marked = folder.Lexicon(true);
    const pd::DeclinedNoun long_vowels =
        pd::DeclineNoun(&marked.Nouns[1][1], 1, 1, Language::English, ":");
    Child<QCheckBox>(window, "TablesVowelLength").click();
    QCOMPARE(ReadAt(view, 4, 1).text,
             QString::fromStdString(long_vowels.forms[pd::CaseSlot(4, true)]));
    QCOMPARE(folder.state->settings.ShowVowelLength, std::int16_t{0});

    // A change of the setting itself, seen when the window shows again, is followed.
    folder.state->settings.ShowVowelLength = -1;
    window.hide();
    window.show();
    folder.state->settings.ShowVowelLength = 0;
    window.hide();
    window.show();
    QVERIFY(!Child<QCheckBox>(window, "TablesVowelLength").isChecked());
    QCOMPARE(ReadAt(view, 4, 1).text, QString::fromStdString(noun.forms[pd::CaseSlot(4, true)]));
  }

  void chosenVerbShowsItsTensesByPerson() {
    Folder folder("Latin");
    TablesWindow window(*folder.state);
    window.show();
    QCOMPARE(window.windowTitle(), QString("Tabulae"));
    Choose(window, "ama:re");
    const verbarium::base::Lexicon bare = folder.Lexicon(false);
    const pd::ConjugatedVerb verb =
        pd::ConjugateVerb(bare.Verb(verbarium::base::VerbClass::First, 1), 1, "");
    auto& view = Child<QTableView>(window, "TablesView");
    QCOMPARE(view.model()->columnCount(), 6);
    // Row 0 heads the active indicative; the present follows.
    const ReadCell present = ReadAt(view, 1, 3);
    QCOMPARE(present.text, QString::fromStdString(verb.forms[pd::VerbSlot(1, 4)]));
    QCOMPARE(present.row, QString::fromStdString(pd::TenseNameFor(Language::Latin, 1)));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    QCOMPARE(table->tableInterface()->cellAt(1, 3)->text(QAccessible::Description),
             QString("praesens indicativum, prima persona pluralis"));
  }

  void finderListsEveryCellAndChoosesOne() {
    Folder folder;
    TablesWindow window(*folder.state);
    window.show();
    auto& find = Child<QLineEdit>(window, "TablesFind");
    auto& hits = Child<QListWidget>(window, "TablesHits");
    QTest::keyClicks(&find, "puellis");
    QCOMPARE(hits.count(), 2);
    QCOMPARE(hits.item(0)->text(), QString("puellis: puella, dative plural"));
    QCOMPARE(hits.item(1)->text(), QString("puellis: puella, ablative plural"));
    hits.setCurrentRow(1);
    emit hits.itemActivated(hits.item(1));
    auto& view = Child<QTableView>(window, "TablesView");
    QCOMPARE(window.shown()->group, 1);
    QCOMPARE(view.currentIndex().row(), 4);
    QCOMPARE(view.currentIndex().column(), 1);

    find.clear();
    QTest::keyClicks(&find, "puellus");
    QCOMPARE(hits.count(), 1);
    QCOMPARE(hits.item(0)->text(), QString("No word of the lexicon makes this form."));
  }

  // What the finder found is said once typing pauses: how many and the first; a table is
  // one stop in the Tab order.
  void theFinderSaysWhatItFound() {
    Folder folder;
    TablesWindow window(*folder.state);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!Child<QTableView>(window, "TablesView").tabKeyNavigation());
    auto& find = Child<QLineEdit>(window, "TablesFind");
    find.setFocus();
    auto* announcer = window.findChild<QWidget*>("verbariumAnnouncer");
    QVERIFY(announcer != nullptr);
    const struct {
      const char* typed;
      const char* said;
    } cases[] = {
        {"puellis", "2 found. The first: puella, dative plural"},
        {"puellus", "No word of the lexicon makes this form."},
    };
    for (const auto& c : cases) {
      find.clear();
      QTest::keyClicks(&find, c.typed);
      QTRY_COMPARE(announcer->accessibleName(), QString(c.said));
    }
  }

  // A word file's words come after the lexicon's under their file and lesson: headings
  // that are read but not chosen, kept while a word under them is shown, and passed over
  // by Enter in the filter; Tab leaves the list.
  void wordFilesWordsAreListedByLesson() {
    Folder folder;
    folder.folder.Write("chapters.words",
                        "# Chapter 1\nclamor, clamo:ris m. = shout\nmonstrum, -i: n. = portent\n"
                        "# Chapter 2\nhortor, horta:ri:, horta:tus sum = urge\n");
    folder.folder.Write("extra.words", "fulgur, fulguris n. = lightning\n");
    TablesWindow window(*folder.state);
    window.show();
    auto& list = Child<QListWidget>(window, "TablesWordList");
    auto& headword = Child<QLabel>(window, "TablesHeadword");
    QStringList tail;
    for (int i = list.count() - 7; i < list.count(); ++i) tail << list.item(i)->text();
    QCOMPARE(tail, (QStringList{"chapters: Chapter 1", "clamor", "monstrum", "chapters: Chapter 2",
                                "hortor, hortari", "extra", "fulgur"}));
    QListWidgetItem* heading = list.item(list.count() - 7);
    QVERIFY(!(heading->flags() & Qt::ItemIsSelectable));
    QVERIFY(heading->flags() & Qt::ItemIsEnabled);
    QVERIFY(heading->font().bold());
    QVERIFY(list.item(list.count() - 6)->flags() & Qt::ItemIsSelectable);

    // The arrows pass a heading: it is current (and read), the table stays the word's.
    list.setFocus();
    list.setCurrentRow(list.count() - 5);
    QCOMPARE(headword.text(), QString("monstrum"));
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentRow(), list.count() - 4);
    QCOMPARE(headword.text(), QString("monstrum"));
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(headword.text(), QString("hortor"));
    QTest::keyClick(&list, Qt::Key_Tab);
    QVERIFY(!list.hasFocus());

    // The filter keeps the headings of what it shows, and Enter takes the word.
    Choose(window, "monstr");
    QCOMPARE(VisibleWords(list), (QStringList{"chapters: Chapter 1", "monstrum"}));
    QCOMPARE(headword.text(), QString("monstrum"));
    Choose(window, "fulg");
    QCOMPARE(VisibleWords(list), (QStringList{"extra", "fulgur"}));
    QCOMPARE(headword.text(), QString("fulgur"));

    // The finder reaches a word under a heading the filter hides.
    auto& find = Child<QLineEdit>(window, "TablesFind");
    auto& hits = Child<QListWidget>(window, "TablesHits");
    find.setText("clamo:ri:");
    QVERIFY(hits.count() > 0);
    QVERIFY2(hits.item(0)->text().contains("clamor"), qPrintable(hits.item(0)->text()));
    emit hits.itemActivated(hits.item(0));
    QCOMPARE(headword.text(), QString("clamor"));
    QCOMPARE(list.currentItem()->text(), QString("clamor"));
  }

  void savesThePdfAndTheHtml() {
    Folder folder("Italian");
    TablesWindow window(*folder.state);
    window.show();
    QCOMPARE(window.windowTitle(), QString("Tabelle"));
    QVERIFY(!Child<QPushButton>(window, "TablesPdf").isEnabled());
    Choose(window, "amo");
    QVERIFY(Child<QPushButton>(window, "TablesPdf").isEnabled());
    const std::filesystem::path pdf = folder.folder.File("amo.pdf");
    QVERIFY(window.SavePdf(QString::fromStdString(pdf.string())));
    QVERIFY(std::filesystem::file_size(pdf) > 1000);
    QVERIFY(folder.folder.Read("amo.pdf").starts_with("%PDF"));
    QVERIFY(window.SaveHtml(QString::fromStdString(folder.folder.File("amo.html").string())));
    const std::string html = folder.folder.Read("amo.html");
    QVERIFY(html.find("<html lang=\"it\">") != std::string::npos);
    QVERIFY(html.find("<th scope=\"col\">1ª plur.</th>") != std::string::npos);
    // A folder that is not there: refused, with the message.
    QVERIFY(
        !window.SavePdf(QString::fromStdString((folder.folder.File("none") / "x.pdf").string())));
    QVERIFY(window.findChild<QWidget*>("TablesNotSavedBox") != nullptr);
  }
};

QTEST_MAIN(TablesWindowTest)
#include "tables_window_test.moc"
