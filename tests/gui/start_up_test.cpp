// What the program's start leaves for later: the audio stack is loaded with the first sound,
// the image-format plug-ins with the first image drawn.
#include <QFile>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <QtTest>

#include "app/main_menu.h"
#include "base/app_state.h"
#include "shell_test_folder.h"
#include "ui/sound_device.h"
#include "ui/start_up_style.h"

namespace {

bool Loaded(const char* library) {
  QFile maps("/proc/self/maps");
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(library);
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  // First, while no image has been read in this process.
  void imagePluginsWaitForTheFirstImage() {
    QApplication::setStyle(new verbarium::ui::StartUpStyle);
    verbarium::testing::ShellFolder folder;
    verbarium::base::AppState state(folder.path());
    verbarium::app::MainMenu menu(state);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(!Loaded("imageformats/libq"));

    // The menu bar's overflow button still shows the platform style's arrow once drawn.
    auto* overflow = menu.menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
    QVERIFY(overflow != nullptr);
    const QImage shown = overflow->icon().pixmap(16, 16).toImage();
    const QStyle* base = static_cast<QProxyStyle*>(QApplication::style())->baseStyle();
    const QImage platform = base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                .pixmap(16, 16)
                                .toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, platform);
  }

  void audioStackWaitsForTheFirstSound() {
    verbarium::testing::ShellFolder folder;
    verbarium::base::AppState state(folder.path());
    verbarium::app::MainMenu menu(state);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(!Loaded("libQt6Multimedia"));
    QVERIFY(!Loaded("verbarium-sound"));

    QVERIFY(verbarium::ui::SoundModuleAvailable());
    verbarium::ui::SoundDevice device;
    device.SetFile(QString::fromStdString(folder.File("AULOS2.WAV").string()));
    device.Open();
    device.Play();
    QCOMPARE(device.PlayRequests(), 1);
    QVERIFY(Loaded("verbarium-sound"));
    QVERIFY(Loaded("libQt6Multimedia"));
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
