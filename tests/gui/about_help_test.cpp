// The help viewer and the About window on their real widgets.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/about.h"
#include "base/app_state.h"
#include "app/main_menu.h"
#include "shell_test_folder.h"
#include "ui/artwork.h"
#include "ui/help.h"
#include "ui/pointer.h"

using verbarium::app::About;
using verbarium::base::AppState;
using verbarium::app::MainMenu;
using verbarium::testing::ShellFolder;

namespace {

struct Shell {
  explicit Shell(bool with_help = true) {
    if (with_help) {
      std::filesystem::copy_file(std::filesystem::path(VERBARIUM_SOURCE_DATA_DIR) / "grammix.html",
                                 folder.File("grammix.html"));
    }
    state = std::make_unique<AppState>(folder.path());
    menu = std::make_unique<MainMenu>(*state);
    menu->SetProgramEnder([] {});
    menu->show();
  }
  ShellFolder folder;
  std::unique_ptr<AppState> state;
  std::unique_ptr<MainMenu> menu;
};

void CloseHelp() {
  if (QTextBrowser* viewer = verbarium::ui::HelpViewerWindow()) {
    viewer->close();
    QTRY_VERIFY(verbarium::ui::HelpViewerWindow() == nullptr);
  }
}

// Whether the viewer shows the anchor's heading at the top of its page.
bool ShowsAnchorAtTop(QTextBrowser& viewer, const QString& anchor) {
  const int before = viewer.verticalScrollBar()->value();
  viewer.scrollToAnchor(anchor);
  return viewer.verticalScrollBar()->value() == before;
}

}  // namespace

class AboutHelpTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    CloseHelp();
    verbarium::ui::ShowArrow();
  }

  void artworkIsCompiledIn() {
    for (const char* name : {"title.svg", "verbarium_icon.svg", "banner_conjugation.svg",
                             "banner_quiz.svg", "banner_vocabulary.svg"}) {
      const QImage image = verbarium::ui::RenderArtwork(name, QSize(60, 60)).toImage();
      QCOMPARE(image.size(), QSize(60, 60));
      QVERIFY2(qAlpha(image.pixel(30, 30)) > 0, name);
    }
    const QImage missing = verbarium::ui::RenderArtwork("no_such.svg", QSize(8, 8)).toImage();
    QCOMPARE(qAlpha(missing.pixel(4, 4)), 0);
  }

  void theHelpDocumentHasEveryTopic() {
    QFile file(QString(VERBARIUM_SOURCE_DATA_DIR) + "/grammix.html");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains("<a name=\"contents\"></a>"));
    for (int topic = 1; topic <= 21; ++topic) {
      const QString anchor = QString("<a name=\"topic%1\"></a>").arg(topic);
      QVERIFY2(html.contains(anchor), qPrintable(anchor));
      QVERIFY2(html.contains(QString("href=\"#topic%1\"").arg(topic)), "listed in the contents");
    }
    QVERIFY(html.contains("<a name=\"topic20\"></a>20. About Verbarium</h2>"));
  }

  void helpEntryOpensTheViewerAtTheContents() {
    Shell shell;
    shell.menu->findChild<QAction*>("HELPME")->trigger();
    QTextBrowser* viewer = verbarium::ui::HelpViewerWindow();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->isMinimized());
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->toPlainText().contains("Verbarium Help"));
    QCOMPARE(viewer->verticalScrollBar()->value(), 0);  // the contents start the page

    // Minimized by the student, the next help request brings it back as a normal window.
    viewer->showMinimized();
    QTRY_VERIFY(viewer->isMinimized());
    verbarium::ui::OpenHelp(shell.folder.path(), 0);
    QVERIFY(!viewer->isMinimized());
    QVERIFY(viewer->isVisible());
  }

  void f1InTheMainWindowAsksForTheContents() {
    Shell shell;
    QVERIFY(QTest::qWaitForWindowActive(shell.menu.get()));
    QTest::keyClick(shell.menu.get(), Qt::Key_F1);
    QTextBrowser* viewer = verbarium::ui::HelpViewerWindow();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->verticalScrollBar()->value(), 0);
  }

  void f1InAboutAsksForTopic20() {
    Shell shell;
    shell.menu->findChild<QAction*>("MainABout")->trigger();
    About* about = shell.menu->about();
    QVERIFY(about != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key_F1);
    QTextBrowser* viewer = verbarium::ui::HelpViewerWindow();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->verticalScrollBar()->value() > 0);
    QVERIFY(ShowsAnchorAtTop(*viewer, "topic20"));
  }

  void aMissingHelpFileShowsNothing() {
    Shell shell(false);
    shell.menu->findChild<QAction*>("HELPME")->trigger();
    QVERIFY(verbarium::ui::HelpViewerWindow() == nullptr);
    QVERIFY(QTest::qWaitForWindowActive(shell.menu.get()));
    QTest::keyClick(shell.menu.get(), Qt::Key_F1);
    QVERIFY(verbarium::ui::HelpViewerWindow() == nullptr);
  }

  void aboutAsDesigned() {
    Shell shell;
    shell.menu->findChild<QAction*>("MainABout")->trigger();
    About& about = *shell.menu->about();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.size(), QSize(304, 370));  // 4560 x 5550 twips
    QCOMPARE(about.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    auto* name = about.findChild<QLabel*>("Label1");
    QCOMPARE(name->text(), QString("Verbarium"));
    QCOMPARE(name->font().pointSize(), 24);
    QVERIFY(name->font().bold());
    QCOMPARE(name->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(about.findChild<QLabel*>("Image1")->pixmap().size(), QSize(32, 32));
    QCOMPARE(about.findChild<QLabel*>("Label2")->text(), QString("Version VI"));
    QCOMPARE(about.findChild<QPushButton*>("Command1")->text(), QString("&OK"));
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(shell.menu->isVisible());
    QVERIFY(!verbarium::ui::IsHourglassShown());
  }

  void aboutComesBackUnchangedWhereItWasFirstPlaced() {
    Shell shell;
    shell.menu->findChild<QAction*>("MainABout")->trigger();
    About& about = *shell.menu->about();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QSize screen = about.screen()->geometry().size();
    const QPoint first = about.pos();
    // Centred as the window was loaded, before the window system had given it a frame.
    QVERIFY(qAbs(first.x() - (screen.width() - about.frameGeometry().width()) / 2) <= 4);
    QVERIFY(qAbs(first.y() - (screen.height() - about.frameGeometry().height()) / 2) <= 4);

    QTest::mouseClick(about.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!about.isVisible());
    shell.menu->findChild<QAction*>("MainABout")->trigger();
    QCOMPARE(shell.menu->about(), &about);
    QVERIFY(about.isVisible());
    QCOMPARE(about.pos(), first);
    // Asked for again while it is still open, it leaves no hourglass behind.
    shell.menu->findChild<QAction*>("MainABout")->trigger();
    QVERIFY(about.isVisible());
    QVERIFY(!verbarium::ui::IsHourglassShown());
    // Minimized by the student, it comes back as a normal window, still where it was.
    about.showMinimized();
    QTRY_VERIFY(about.isMinimized());
    shell.menu->findChild<QAction*>("MainABout")->trigger();
    QVERIFY(!about.isMinimized());
    QVERIFY(about.isVisible());
    QCOMPARE(about.pos(), first);

    // The title bar's close (or Escape) does what OK does.
    about.close();
    QVERIFY(!about.isVisible());
    QCOMPARE(shell.menu->about(), &about);
  }
};

QTEST_MAIN(AboutHelpTest)
#include "about_help_test.moc"
