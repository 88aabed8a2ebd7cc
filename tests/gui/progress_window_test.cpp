// The Progress window over a small store: its maps, the chart, a cell as a screen reader
// reads it, the vocabulary lists, PDF, and the window's opening from the File menu.
#include "reference/progress_window.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/exercises.h"
#include "app/main_menu.h"
#include "base/app_state.h"
#include "drills/session.h"
#include "progress/store.h"
#include "reference/progress_window_chart.h"
#include "shell_test_folder.h"

using verbarium::testing::ShellFolder;
namespace progress = verbarium::progress;
namespace reference = verbarium::reference;
using reference::MapKind;

namespace {

constexpr std::int64_t kHour = 3'600'000;

void Give(progress::Store& store, progress::Item item, bool right, const char* given,
          std::int64_t at, const char* diagnosis = nullptr, const char* cells = "") {
  progress::Verdict verdict;
  verdict.item = std::move(item);
  verdict.expected = "puellis";
  verdict.given = given;
  verdict.right = right;
  verdict.at_ms = at;
  if (diagnosis != nullptr) {
    verdict.diagnosis = diagnosis;
    verdict.diagnosis_cells = cells;
  }
  QVERIFY(store.Record(verdict));
}

// The dative plural of the first declension 2 of 3 (puella) and rosa, a noun the folder's
// lexicon does not hold, 0 of 1; yesterday two cards, one right.
void WriteStore(const ShellFolder& folder) {
  std::unique_ptr<progress::Store> store = progress::Store::Open(folder.path(), nullptr);
  QVERIFY(store);
  const std::int64_t now = progress::NowMs();
  const progress::Item puella = progress::NounItem(1, "puella", 7);
  Give(*store, puella, true, "puellis", now - 3 * kHour);
  Give(*store, puella, false, "puellarum", now - 2 * kHour, "other_cell", "gen.pl");
  Give(*store, puella, true, "puellis", now - kHour);
  Give(*store, progress::NounItem(1, "rosa", 7), false, "rosae", now - kHour + 1);
  Give(*store, progress::CardItem("ll-vcab.lst", "amicus", "friend", true), false, "amicos",
       now - 24 * kHour);
  Give(*store, progress::CardItem("ll-vcab.lst", "canis", "dog", true), true, "canis",
       now - 24 * kHour + 1);
}

// A folder with the store (or none), its files read, and the window shown over it.
struct Opened {
  explicit Opened(bool with_store = true,
                  verbarium::base::Language language = verbarium::base::Language::English)
      : state(folder.path()) {
    if (with_store) WriteStore(folder);
    verbarium::base::LoadStartUpFiles(state);
    verbarium::base::SetLanguage(state.settings, language);
    window = std::make_unique<reference::ProgressWindow>(state);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    exposed = QTest::qWaitForWindowExposed(window.get());
  }
  ShellFolder folder;
  verbarium::base::AppState state;
  std::unique_ptr<reference::ProgressWindow> window;
  bool exposed = false;
};

// The dative plural's place in the first grid: row 2 in the textbook order, plural.
constexpr int kDativeRow = 2;
constexpr int kPlural = 1;

}  // namespace

class ProgressWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theFirstMapShowsTheCellsFigures() {
    Opened opened;
    QVERIFY(opened.exposed);
    reference::ProgressWindow& window = *opened.window;
    QVERIFY(window.has_store());
    QCOMPARE(window.windowTitle(), QString("Progress"));

    reference::ProgressMapModel* model = window.map_model(MapKind::kNouns);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(kDativeRow, Qt::Vertical, Qt::DisplayRole).toString(),
             QString("Dative"));
    QCOMPARE(model->headerData(kPlural, Qt::Horizontal, Qt::DisplayRole).toString(),
             QString("Plural"));
    const QModelIndex dative = model->index(kDativeRow, kPlural);
    // The last answers of both nouns: 2 of 4.
    QCOMPARE(dative.data(Qt::DisplayRole).toString(), QString("2/4"));
    QCOMPARE(dative.data(Qt::ToolTipRole).toString(),
             QString("dative plural, first declension (puella): 2 of 4 right; last wrong: rosae, "
                     "puellarum"));
    // Half right sits in the scale's pale middle; never asked is hatched grey.
    const auto brush = dative.data(Qt::BackgroundRole).value<QBrush>();
    QCOMPARE(brush.color(), QColor(247, 247, 247));
    const QModelIndex nominative = model->index(0, 0);
    QCOMPARE(nominative.data(Qt::DisplayRole).toString(), QString("\u2013"));
    QCOMPARE(nominative.data(Qt::BackgroundRole).value<QBrush>().style(), Qt::BDiagPattern);

    // The first of nine grids of the lexicon's classes, then the word files' nouns and
    // their adjectives in three degrees; the list says each grid's figure.
    QCOMPARE(window.grid_list(MapKind::kNouns)->count(), 13);
    QVERIFY(window.grid_list(MapKind::kNouns)->item(9)->text().startsWith("My Words: nouns"));
    QVERIFY(window.grid_list(MapKind::kNouns)->item(0)->text().endsWith("2/4"));
    QVERIFY(window.grid_list(MapKind::kNouns)->item(4)->text().startsWith("third declension"));

    // rosa is no longer in the lexicon and is listed under its own name; the words and
    // the confusions follow the map.
    const QListWidget* words = window.word_list(MapKind::kNouns);
    QTRY_VERIFY(words->count() > 0);
    QStringList lines;
    for (int i = 0; i < words->count(); ++i) lines << words->item(i)->text();
    QVERIFY2(lines.contains("puella  2/3"), qPrintable(lines.join(" | ")));
    QVERIFY2(lines.contains("rosa  0/1  (no longer in the lexicon)"),
             qPrintable(lines.join(" | ")));
    QVERIFY(window.confusions(MapKind::kNouns)
                ->text()
                .contains("dative plural and genitive plural confused once"));
  }

  void aScreenReaderReadsEachCellWithItsHeaders() {
    Opened opened;
    QVERIFY(opened.exposed);
    reference::ProgressWindow& window = *opened.window;
    QAccessibleInterface* view =
        QAccessible::queryAccessibleInterface(window.map_view(MapKind::kNouns));
    QVERIFY(view != nullptr);
    QAccessibleTableInterface* table = view->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 5);
    QAccessibleInterface* cell = table->cellAt(kDativeRow, kPlural);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name),
             QString("dative plural, first declension (puella), 2 of 4 right"));
    QAccessibleTableCellInterface* cell_table = cell->tableCellInterface();
    QVERIFY(cell_table != nullptr);
    QCOMPARE(cell_table->rowHeaderCells().value(0)->text(QAccessible::Name), QString("Dative"));
    QCOMPARE(cell_table->columnHeaderCells().value(0)->text(QAccessible::Name), QString("Plural"));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
             QString("nominative singular, first declension (puella), never asked"));
  }

  void theChartAndTheListsAreReadWhenTheirTabsOpen() {
    Opened opened;
    QVERIFY(opened.exposed);
    reference::ProgressWindow& window = *opened.window;
    window.tabs()->setCurrentIndex(reference::ProgressWindow::kDaysTab);
    const std::vector<progress::DayFigure>& days = window.chart()->days();
    QCOMPARE(days.size(), std::size_t{60});
    std::int64_t answers = 0;
    for (const progress::DayFigure& day : days) answers += day.answers;
    QCOMPARE(answers, std::int64_t{6});
    QCOMPARE(window.chart()->accessibleDescription(), QString("6 answers in 60 days, 50% right"));
    QVERIFY(!window.chart()->grab().isNull());
    // One exercise: the two cards, one right.
    auto* exercise = window.findChild<QComboBox*>("ProgressExercise");
    QCOMPARE(exercise->count(), 1 + 6);
    exercise->setCurrentIndex(static_cast<int>(progress::Exercise::kVocabulary));
    QCOMPARE(exercise->currentText(), QString("Vocabulary"));
    QCOMPARE(window.chart()->accessibleDescription(), QString("2 answers in 60 days, 50% right"));
    exercise->setCurrentIndex(static_cast<int>(progress::Exercise::kConjugation));
    QCOMPARE(window.chart()->accessibleDescription(), QString("0 answers in 60 days, 0% right"));

    window.tabs()->setCurrentIndex(reference::ProgressWindow::kVocabularyTab);
    QVERIFY(window.cards()->text().startsWith("ll-vcab.lst: 2 new, 0 learning, 0 known"));
    QCOMPARE(window.missed_model()->rowCount(), 1);
    QCOMPARE(window.missed_model()->item(0, 0)->text(), QString("amicus"));
  }

  // The chart from the keyboard: Left, Right, Home and End walk its days, each said as
  // "12 December: 40 answers, 55% right" (40 answers of which 22 right: 55%).
  void theChartsDaysAreWalkedByTheArrows() {
    reference::ProgressChart chart;
    progress::DayFigures figures;
    constexpr std::int64_t kDecember11 = 20798;  // 2026-12-11
    figures.first_day = kDecember11;
    figures.by_exercise.assign(7, {});
    figures.by_exercise[0] = {{kDecember11, 0, 0}, {kDecember11 + 1, 40, 22},
                              {kDecember11 + 2, 3, 3}};
    chart.SetFigures(figures, std::nullopt, verbarium::base::Language::English);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.setFocus();
    QVERIFY(!chart.current_day().has_value());
    struct Step {
      Qt::Key key;
      std::size_t day;
    };
    // The first key lands on the latest day; the ends stay where they are.
    for (const Step& step : {Step{Qt::Key_Left, 2}, Step{Qt::Key_Left, 1}, Step{Qt::Key_Home, 0},
                             Step{Qt::Key_Left, 0}, Step{Qt::Key_End, 2}, Step{Qt::Key_Right, 2}}) {
      QTest::keyClick(&chart, step.key);
      QVERIFY(chart.current_day().has_value());
      QCOMPARE(*chart.current_day(), step.day);
    }
    QCOMPARE(chart.DaySentence(1), QString("12 December: 40 answers, 55% right"));
    QCOMPARE(chart.DaySentence(0), QString("11 December: 0 answers, 0% right"));
    // What a screen reader is told as the keyboard reaches a day.
    QTest::keyClick(&chart, Qt::Key_Left);
    auto* announcer = chart.findChild<QWidget*>("verbariumAnnouncer");
    QVERIFY(announcer != nullptr);
    QCOMPARE(announcer->accessibleName(), QString("12 December: 40 answers, 55% right"));
  }

  // The words' heading is a label of the list, not an item in it; a table is one Tab stop.
  void theWordsHaveAHeadingAndTheMapsLetTabGo() {
    Opened opened;
    QVERIFY(opened.exposed);
    reference::ProgressWindow& window = *opened.window;
    const QListWidget* words = window.word_list(MapKind::kNouns);
    QTRY_VERIFY(words->count() > 0);
    for (int i = 0; i < words->count(); ++i) QVERIFY(words->item(i)->text() != "Words asked:");
    auto* heading = window.findChild<QLabel*>("ProgressWordsHeadingNouns");
    QVERIFY(heading != nullptr);
    QCOMPARE(heading->text(), QString("Words asked:"));
    QCOMPARE(heading->buddy(), static_cast<QWidget*>(const_cast<QListWidget*>(words)));
    QCOMPARE(words->currentRow(), 0);
    for (MapKind kind : reference::kMapKinds) QVERIFY(!window.map_view(kind)->tabKeyNavigation());
  }

  // The word files' words, kept under "words noun" and "words verb" by their entries: their
  // own grids, named by the grammar terms, and each word with its share in the list.
  void theWordFilesWordsHaveTheirGridsAndLines() {
    ShellFolder folder;
    {
      std::unique_ptr<progress::Store> store = progress::Store::Open(folder.path(), nullptr);
      QVERIFY(store);
      const auto item = [](progress::Exercise exercise, const char* paradigm, const char* word,
                           const char* cell) {
        progress::Item made;
        made.exercise = exercise;
        made.paradigm = paradigm;
        made.word = word;
        made.cell = cell;
        return made;
      };
      const std::int64_t now = progress::NowMs();
      const progress::Item regum =
          item(progress::Exercise::kDeclension, "words noun", "rex, regis m.", "gen.pl");
      Give(*store, regum, true, "regum", now - 3 * kHour);
      Give(*store, regum, false, "regium", now - 2 * kHour);
      Give(*store,
           item(progress::Exercise::kConjugation, "words verb", "amo, amare, amavi, amatum",
                "t02.3sg"),
           true, "amabat", now - kHour);
    }
    verbarium::base::AppState state(folder.path());
    verbarium::base::LoadStartUpFiles(state);
    reference::ProgressWindow window(state);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QListWidget* grids = window.grid_list(MapKind::kNouns);
    QVERIFY2(grids->item(9)->text() == "My Words: nouns  1/2", qPrintable(grids->item(9)->text()));
    grids->setCurrentRow(9);
    const reference::ProgressMapModel* model = window.map_model(MapKind::kNouns);
    // Genitive plural in the textbook order (A&G 49): row 1, plural.
    QCOMPARE(model->index(1, kPlural).data().toString(), QString("1/2"));
    QCOMPARE(model->headerData(5, Qt::Vertical, Qt::DisplayRole).toString(), QString("Vocative"));
    QVERIFY2(model->index(1, kPlural).data(Qt::ToolTipRole).toString().startsWith(
                 "genitive plural, My Words: nouns"),
             qPrintable(model->index(1, kPlural).data(Qt::ToolTipRole).toString()));
    const QListWidget* words = window.word_list(MapKind::kNouns);
    QTRY_VERIFY(words->count() > 0);
    QCOMPARE(words->item(0)->text(), QString("rex, regis m.  1/2"));

    window.tabs()->setCurrentIndex(1);
    QListWidget* verb_grids = window.grid_list(MapKind::kVerbs);
    QTRY_VERIFY(verb_grids->count() > 0);
    const int last = verb_grids->count() - 1;
    QVERIFY2(verb_grids->item(last)->text() == "My Words: verbs  1/1",
             qPrintable(verb_grids->item(last)->text()));
    const QListWidget* verb_words = window.word_list(MapKind::kVerbs);
    QTRY_VERIFY(verb_words->count() > 0);
    QCOMPARE(verb_words->item(0)->text(), QString("amo, amare, amavi, amatum  1/1"));
    window.close();
  }

  void germanCaptionsAndPdf() {
    Opened opened(true, verbarium::base::Language::German);
    QVERIFY(opened.exposed);
    reference::ProgressWindow& window = *opened.window;
    QCOMPARE(window.windowTitle(), QString("Lernstand"));
    QCOMPARE(window.tabs()->tabText(0), QString("Substantive"));
    QCOMPARE(window.map_model(MapKind::kNouns)
                 ->index(kDativeRow, kPlural)
                 .data(Qt::AccessibleTextRole)
                 .toString(),
             QString("Dativ Plural, 1. Deklination (puella), 2 von 4 richtig"));
    QTemporaryDir out;
    const QString pdf = out.filePath("progress.pdf");
    QVERIFY(window.SavePdf(pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 2000);
  }

  void withoutAStoreEveryCellIsNeverAsked() {
    Opened opened(false);
    QVERIFY(opened.exposed);
    reference::ProgressWindow& window = *opened.window;
    QVERIFY(!window.has_store());
    QVERIFY(window.findChild<QLabel*>("ProgressNoStore")->isVisible());
    QCOMPARE(window.map_model(MapKind::kNouns)->index(kDativeRow, kPlural).data().toString(),
             QString("\u2013"));
    window.tabs()->setCurrentIndex(reference::ProgressWindow::kDaysTab);
    QCOMPARE(window.chart()->days().size(), std::size_t{0});
  }

  void fileProgressOpensTheWindowBesideTheMainWindow() {
    ShellFolder folder;
    WriteStore(folder);
    verbarium::base::AppState state(folder.path());
    verbarium::drills::Session session(state);
    verbarium::app::MainMenu menu(state);
    session.SetMainWindow(menu);
    menu.SetProgramEnder([] {});
    verbarium::app::Exercises exercises(session, menu);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto* action = menu.findChild<QAction*>("FileProgress");
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), QString("P&rogress..."));
    action->trigger();
    reference::ProgressWindow* window = nullptr;
    QTRY_VERIFY((window = qobject_cast<reference::ProgressWindow*>([] {
                   for (QWidget* w : QApplication::topLevelWidgets()) {
                     if (w->objectName() == "ProgressWindow" && w->isVisible()) return w;
                   }
                   return static_cast<QWidget*>(nullptr);
                 }())) != nullptr);
    QVERIFY(menu.isVisible());
    QCOMPARE(window->map_model(MapKind::kNouns)->index(kDativeRow, kPlural).data().toString(),
             QString("2/4"));
    QVERIFY(menu.findChild<QAction*>("FileExportProgress") != nullptr);
    window->close();
  }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
