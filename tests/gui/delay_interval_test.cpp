// The delay dialog and its pause window on their real widgets.
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "base/app_state.h"
#include "app/delay_interval.h"
#include "app/main_menu.h"
#include "shell_test_folder.h"
#include "ui/window_layout.h"

using verbarium::base::AppState;
using verbarium::app::DelayInterval;
using verbarium::app::MainMenu;
using verbarium::base::Settings;
using verbarium::testing::ShellFolder;

namespace {

struct Shell {
  explicit Shell(int delay_factor = 2, const char* language = "English", int window_mode = 0) {
    Settings settings;
    settings.DelayFactor = delay_factor;
    settings.InterfaceLanguage = language;
    settings.WindowMode = static_cast<std::int16_t>(window_mode);
    folder.WriteSettings(settings);
    state = std::make_unique<AppState>(folder.path());
    menu = std::make_unique<MainMenu>(*state);
    menu->SetProgramEnder([] {});
    menu->show();
  }
  DelayInterval& OpenDialog() {
    menu->findChild<QAction*>("SetDelay")->trigger();
    return *menu->delay_interval();
  }
  ShellFolder folder;
  std::unique_ptr<AppState> state;
  std::unique_ptr<MainMenu> menu;
};

QScrollBar& Bar(DelayInterval& dialog) { return *dialog.findChild<QScrollBar*>("DelayScroll"); }
QString ShownDelay(DelayInterval& dialog) {
  return dialog.findChild<QLabel*>("DelayDisplay")->text();
}
void Click(DelayInterval& dialog, const char* button) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

}  // namespace

class DelayIntervalTest : public QObject {
  Q_OBJECT

 private slots:
  void opensBesideTheMainWindowWithTheBarAtTheDelay() {
    Shell shell(3);
    DelayInterval& dialog = shell.OpenDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(shell.menu->isVisible());
    QCOMPARE(dialog.windowTitle(), QString("Set Delay Factor"));
    QScrollBar& bar = Bar(dialog);
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    QCOMPARE(bar.minimum(), 1);
    QCOMPARE(bar.maximum(), 100);
    QCOMPARE(bar.pageStep(), 5);
    QCOMPARE(bar.value(), 30);
    QCOMPARE(ShownDelay(dialog), QString("3 seconds"));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!dialog.dummy().isVisible());

    // Minimized by the student, the dialog comes back with the next command.
    dialog.showMinimized();
    QTRY_VERIFY(dialog.isMinimized());
    shell.OpenDialog();
    QVERIFY(!dialog.isMinimized());
    QVERIFY(dialog.isVisible());
    QCOMPARE(shell.state->settings.WindowMode, std::int16_t{0});
  }

  void aLongDelayShowsAtTheBarsEnd() {
    Shell shell(50);
    DelayInterval& dialog = shell.OpenDialog();
    QCOMPARE(Bar(dialog).value(), 100);
    QCOMPARE(ShownDelay(dialog), QString("10 seconds"));
    Click(dialog, "DelayCancel");
    QCOMPARE(shell.state->settings.DelayFactor, 50);
  }

  void okRoundsHalvesToEven_data() {
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("seconds");
    QTest::newRow("5") << 5 << "0.5 seconds" << 0;
    QTest::newRow("15") << 15 << "1.5 seconds" << 2;
    QTest::newRow("20") << 20 << "2 seconds" << 2;
    QTest::newRow("25") << 25 << "2.5 seconds" << 2;
    QTest::newRow("35") << 35 << "3.5 seconds" << 4;
    QTest::newRow("100") << 100 << "10 seconds" << 10;
  }
  void okRoundsHalvesToEven() {
    QFETCH(int, tenths);
    QFETCH(QString, display);
    QFETCH(int, seconds);
    Shell shell(7);
    DelayInterval& dialog = shell.OpenDialog();
    Bar(dialog).setValue(tenths);
    QCOMPARE(ShownDelay(dialog), display);
    Click(dialog, "DelayOK");
    QCOMPARE(shell.state->settings.DelayFactor, seconds);
    QVERIFY(!dialog.isVisible());
    QVERIFY(shell.menu->isVisible());
  }

  void cancelChangesNothing() {
    Shell shell(4);
    DelayInterval& dialog = shell.OpenDialog();
    Bar(dialog).setValue(85);
    Click(dialog, "DelayCancel");
    QCOMPARE(shell.state->settings.DelayFactor, 4);
    QVERIFY(!dialog.isVisible());
    QVERIFY(shell.menu->isVisible());
    // Escape and the title bar's close are Cancel too.
    shell.OpenDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    shell.OpenDialog();
    dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(shell.state->settings.DelayFactor, 4);
  }

  void testPausesForTheBarsTenthsWithoutCommitting() {
    Shell shell(2);
    DelayInterval& dialog = shell.OpenDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Bar(dialog).setValue(4);  // 0.4 seconds, not rounded
    // The pause runs its own event loop; a timer looks in while it runs.
    bool seen_pausing = false;
    QTimer::singleShot(150, &dialog, [&] {
      seen_pausing = dialog.dummy().IsPausing() && dialog.dummy().isVisible();
    });
    QElapsedTimer clock;
    clock.start();
    Click(dialog, "DelayTest");
    QVERIFY(dialog.dummy().isVisible());
    QCOMPARE(dialog.dummy().findChild<QLabel*>("Label1")->text(), QString("Delay"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.dummy().isVisible(), 3000);
    QVERIFY(seen_pausing);
    QVERIFY2(clock.elapsed() >= 390, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(clock.elapsed() < 1500);
    QVERIFY(dialog.isVisible());
    QCOMPARE(shell.state->settings.DelayFactor, 2);
    QCOMPARE(Bar(dialog).value(), 4);
  }

  void leavingDuringThePauseKeepsTheDialogAway() {
    Shell shell(2);
    DelayInterval& dialog = shell.OpenDialog();
    Bar(dialog).setValue(3);
    bool seen_pausing = false;
    QTimer::singleShot(100, &dialog, [&] {
      seen_pausing = dialog.dummy().IsPausing();
      Click(dialog, "DelayOK");
    });
    Click(dialog, "DelayTest");
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.dummy().isVisible(), 3000);
    QVERIFY(seen_pausing);
    QVERIFY(!dialog.dummy().IsPausing());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(shell.state->settings.DelayFactor, 0);
  }

  // The pause window shows next to the dialog, where both are seen whole.
  void dummyShowsNextToTheDialog() {
    Shell shell(2);
    DelayInterval& dialog = shell.OpenDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Click(dialog, "DelayTest");
    const QRect beside = dialog.frameGeometry();
    const QRect pause = dialog.dummy().frameGeometry();
    QVERIFY(!pause.intersects(beside));
    QVERIFY(dialog.screen()->availableGeometry().contains(pause));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.dummy().isVisible(), 4000);
  }

  // Maximized, the layout rule would make the dialog cover the main window it is shown
  // beside: it keeps its designed size and its place in both modes.
  void keepsItsSizeBesideTheMainWindowInBothModes_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("normal") << 0;
    QTest::newRow("maximized") << 2;
  }
  void keepsItsSizeBesideTheMainWindowInBothModes() {
    QFETCH(int, mode);
    Shell shell(2, "English", mode);
    QVERIFY(QTest::qWaitForWindowExposed(shell.menu.get()));
    QCOMPARE(shell.menu->isMaximized(), mode == 2);
    DelayInterval& dialog = shell.OpenDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.isMaximized());
    QCOMPARE(dialog.size(), DelayInterval::kDesign.size());
    QVERIFY(shell.menu->isVisible());
    QRect main = shell.menu->frameGeometry();
    if (mode == 2) {
      const QWidget* panel = shell.menu->findChild<QWidget*>("BigFrame");
      main = QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    }
    QCOMPARE(dialog.pos(), verbarium::ui::PlaceBeside(main, dialog.frameGeometry().size(),
                                                      dialog.screen()->availableGeometry()));
    QCOMPARE(shell.state->settings.WindowMode, std::int16_t(mode));
    Click(dialog, "DelayCancel");
    QCOMPARE(shell.state->settings.WindowMode, std::int16_t(mode));
  }

  // A keyboard user reaches the bar with Tab and moves it with the arrows, Page Up and
  // Page Down, Home and End.
  void theBarAnswersTheKeyboard() {
    Shell shell(2);
    DelayInterval& dialog = shell.OpenDialog();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QScrollBar& bar = Bar(dialog);
    QTRY_COMPARE(QApplication::focusWidget(), &bar);
    const struct {
      Qt::Key key;
      int value;
    } steps[] = {{Qt::Key_Right, 21}, {Qt::Key_Right, 22}, {Qt::Key_Left, 21},
                 {Qt::Key_PageUp, 26}, {Qt::Key_PageDown, 21}, {Qt::Key_End, 100},
                 {Qt::Key_Left, 99}, {Qt::Key_Home, 1}, {Qt::Key_Up, 2}, {Qt::Key_Down, 1}};
    for (const auto& step : steps) {
      QTest::keyClick(QApplication::focusWidget(), step.key);
      QVERIFY2(bar.value() == step.value,
               qPrintable(QString("key %1: %2").arg(step.key, 0, 16).arg(bar.value())));
    }
    QCOMPARE(ShownDelay(dialog), QString("0.1 seconds"));
    // Round the buttons and back to the bar.
    for (const char* next : {"DelayTest", "DelayOK", "DelayCancel"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &bar);
    QCOMPARE(bar.accessibleDescription(), QString("0.1 seconds"));
    QCOMPARE(bar.accessibleName(), QString("Set Delay Factor"));
  }

  void captionsByLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("pause");
    QTest::newRow("English") << "English" << "Set Delay Factor" << "&Test" << "&OK" << "&Cancel" << "Delay";
    QTest::newRow("French") << "French" << "Set Delay Factor" << "&Test" << "&OK" << "&Cancel" << "Dilatio";
    QTest::newRow("German") << "German" << QString::fromUtf8("Verzögerungsintervall") << "&Probe"
                            << "&OK" << "&Abbruch" << QString::fromUtf8("Verzögerung");
    QTest::newRow("Latin") << "Latin" << "Moram electronicam ordina!" << "&Probatio" << "&Ita"
                           << "&Reverte!" << "Mora";
  }
  void captionsByLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, test);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(QString, pause);
    Shell shell(2, "English");
    DelayInterval& dialog = shell.OpenDialog();
    Click(dialog, "DelayCancel");
    // A language chosen later reaches the dialog the next time it is shown.
    shell.state->settings.InterfaceLanguage = language.toStdString();
    shell.OpenDialog();
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.findChild<QPushButton*>("DelayTest")->text(), test);
    QCOMPARE(dialog.findChild<QPushButton*>("DelayOK")->text(), ok);
    QCOMPARE(dialog.findChild<QPushButton*>("DelayCancel")->text(), cancel);
    Bar(dialog).setValue(1);
    Click(dialog, "DelayTest");
    auto* label = dialog.dummy().findChild<QLabel*>("Label1");
    QCOMPARE(label->text(), pause);
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(pause) <= label->width(),
             "the pause word fits its window");
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.dummy().isVisible(), 3000);
  }
};

QTEST_MAIN(DelayIntervalTest)
#include "delay_interval_test.moc"
