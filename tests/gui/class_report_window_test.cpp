// The Class Report window: inputs picked (also through the file window), the report read
// off the window's thread and shown, saved as HTML and PDF; its access keys in every
// language; its opening from the File menu.
#include "reference/class_report_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "app/exercises.h"
#include "app/main_menu.h"
#include "base/app_state.h"
#include "drills/session.h"
#include "progress/item.h"
#include "progress/store.h"
#include "reference/class_report_captions.h"
#include "window_world.h"

namespace {

namespace fs = std::filesystem;
using verbarium::reference::ClassReportWindow;

// A student's folder with `right` right and `wrong` wrong answers to the genitive plural
// of puella.
void WriteStudent(const fs::path& folder, int right, int wrong) {
  fs::create_directories(folder);
  auto store = verbarium::progress::Store::Open(folder, nullptr);
  QVERIFY(store != nullptr);
  for (int i = 0; i < right + wrong; ++i) {
    verbarium::progress::Verdict v;
    v.item = verbarium::progress::NounItem(1, "puella", 6);
    v.right = i < right;
    v.expected = "puella:rum";
    v.given = v.right ? "puella:rum" : "puellis";
    v.at_ms = 1'799'020'800'000 + i;
    QVERIFY(store->Record(v));
  }
}

class ClassReportWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheInputsOffItsThreadAndSavesThePage() {
    verbarium::testing::WindowWorld world;
    const fs::path root = verbarium::testing::FolderPath(world.folder);
    WriteStudent(root / "anna", 1, 3);
    WriteStudent(root / "bruno", 3, 1);
    std::ofstream(root / "marks.csv") << "student,mark\r\nanna,8\r\n";
    ClassReportWindow window(world.state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.findChild<QPushButton*>("ClassReportHtml")->isEnabled());

    window.AddInputs({root / "anna", root / "bruno", root / "marks.csv"});
    QTRY_VERIFY(!window.reading());
    QCOMPARE(window.inputs()->count(), 3);
    QVERIFY(window.report().has_value());
    QCOMPARE(window.report()->students.size(), std::size_t{2});
    QCOMPARE(window.report()->refused.size(), std::size_t{1});
    // 4 right of 8, one of the two students below half right.
    const QString text = window.view()->toPlainText();
    QVERIFY2(text.contains("genitive plural, first declension (puella)"), qPrintable(text));
    QVERIFY(text.contains("marks.csv is no progress export"));
    QVERIFY(window.html().find("50%<br><span class=\"of\">4/8</span>") != std::string::npos);

    const QString html = QString::fromStdString((root / "class.html").string());
    QVERIFY(window.SaveHtml(html));
    std::ifstream saved(html.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
    QCOMPARE(bytes, window.html());
    const QString pdf = QString::fromStdString((root / "class.pdf").string());
    QVERIFY(window.SavePdf(pdf));
    std::ifstream printed(pdf.toStdString(), std::ios::binary);
    std::string head(4, '\0');
    printed.read(head.data(), 4);
    QCOMPARE(head, std::string("%PDF"));

    // An input is never written over.
    QVERIFY(!window.SaveHtml(QString::fromStdString((root / "marks.csv").string())));
    QVERIFY(!window.SavePdf(QString::fromStdString((root / "anna" / "progress.sqlite").string())));
    QVERIFY(fs::file_size(root / "marks.csv") == std::string("student,mark\r\nanna,8\r\n").size());

    // Removing an input reads the rest again.
    window.RemoveInput(2);
    QTRY_VERIFY(!window.reading());
    QVERIFY(window.report()->refused.empty());
  }

  void addFilesAndFolderPickInTheFileWindows() {
    verbarium::testing::WindowWorld world;
    const fs::path root = verbarium::testing::FolderPath(world.folder);
    WriteStudent(root / "carla", 2, 0);
    fs::rename(root / "carla" / "progress.sqlite", root / "carla.sqlite");
    ClassReportWindow window(world.state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QPushButton*>("ClassReportAddFiles")->click();
    QVERIFY(verbarium::testing::ChooseInFileWindow(
        window.file_window(), QString::fromStdString((root / "carla.sqlite").string())));
    QTRY_VERIFY(window.report().has_value());
    QCOMPARE(window.report()->students.at(0).name, std::string("carla"));
    QCOMPARE(window.report()->students.at(0).tally.answers, std::int64_t{2});
    // A folder: the student's working folder.
    WriteStudent(root / "dora", 0, 1);
    window.findChild<QPushButton*>("ClassReportAddFolder")->click();
    QVERIFY(verbarium::testing::ChooseInFileWindow(window.folder_window(),
                                                   QString::fromStdString((root / "dora").string())));
    QTRY_VERIFY(!window.reading() && window.report()->students.size() == 2);
    QCOMPARE(window.report()->students.at(1).name, std::string("dora"));
  }

  // Tab goes through every control once, the page included, and back to the start.
  void tabVisitsEveryControlInTurn() {
    verbarium::testing::WindowWorld world;
    const fs::path root = verbarium::testing::FolderPath(world.folder);
    WriteStudent(root / "anna", 1, 1);
    ClassReportWindow window(world.state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.AddInputs({root / "anna"});
    QTRY_VERIFY(!window.reading());
    window.activateWindow();
    window.inputs()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.inputs()));
    QStringList visited;
    for (int i = 0; i < 9; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"ClassReportAddFiles", "ClassReportAddFolder",
                                   "ClassReportRemove", "ClassReportView", "ClassReportPrint",
                                   "ClassReportPdf", "ClassReportHtml", "ClassReportClose",
                                   "ClassReportInputs"}));
  }

  // Within the window, no two buttons share an access key, in any language.
  void accessKeysAreDistinctInEveryLanguage() {
    const char* buttons[] = {"ClassReportAddFiles", "ClassReportAddFolder", "ClassReportRemove",
                             "ClassReportPrint",    "ClassReportPdf",       "ClassReportHtml",
                             "ClassReportClose"};
    using verbarium::base::Language;
    for (Language language : {Language::English, Language::Spanish, Language::German,
                              Language::French, Language::Latin, Language::Italian}) {
      std::set<QChar> keys;
      for (const char* name : buttons) {
        const QString text = QString::fromUtf8(
            verbarium::ui::CaptionText(verbarium::reference::kClassReportCaptions, name, language)
                .value_or("")
                .data());
        const qsizetype at = text.indexOf('&');
        QVERIFY2(at >= 0 && at + 1 < text.size(), name);
        QVERIFY2(keys.insert(text.at(at + 1).toLower()).second,
                 qPrintable(QString("%1 in language %2").arg(text).arg(int(language))));
      }
    }
  }

  void fileClassReportOpensTheWindowBesideTheMainWindow() {
    QTemporaryDir folder;
    verbarium::base::AppState state(folder.path().toStdString());
    verbarium::drills::Session session(state);
    verbarium::app::MainMenu menu(state);
    session.SetMainWindow(menu);
    menu.SetProgramEnder([] {});
    verbarium::app::Exercises exercises(session, menu);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto* action = menu.findChild<QAction*>("FileClassReport");
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), QString("&Class Report..."));
    action->trigger();
    QWidget* window = nullptr;
    QTRY_VERIFY((window = [] {
                   for (QWidget* w : QApplication::topLevelWidgets()) {
                     if (w->objectName() == "ClassReportWindow" && w->isVisible()) return w;
                   }
                   return static_cast<QWidget*>(nullptr);
                 }()) != nullptr);
    QVERIFY(menu.isVisible());
    QCOMPARE(window->windowTitle(), QString("Class Report"));
    window->close();
  }
};

}  // namespace

QTEST_MAIN(ClassReportWindowTest)
#include "class_report_window_test.moc"
