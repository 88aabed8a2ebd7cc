// What the program's start leaves for later: the audio stack is loaded with the first sound.
#include <QFile>
#include <QtTest>

#include "app/main_menu.h"
#include "base/app_state.h"
#include "shell_test_folder.h"
#include "ui/sound_device.h"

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
