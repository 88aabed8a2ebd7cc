// Keep My Progress in the main window: the check item, the store opening after the first
// paint, and the one sentence the student is told when the store cannot be used.
#include <QAction>
#include <QAccessible>
#include <QElapsedTimer>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include <sqlite3.h>

#include "app/main_menu.h"
#include "base/app_state.h"
#include "drills/exercise.h"
#include "drills/session.h"
#include "progress/store.h"
#include "shell_test_folder.h"

using verbarium::testing::ShellFolder;
namespace progress = verbarium::progress;

namespace {

struct Program {
  explicit Program(const ShellFolder& folder) : state(folder.path()), session(state), menu(state) {
    session.SetMainWindow(menu);
    menu.SetProgramEnder([] {});
    menu.AttachSession(session);
  }
  QAction* KeepProgress() { return menu.findChild<QAction*>("KeepProgress"); }
  verbarium::base::AppState state;
  verbarium::drills::Session session;
  verbarium::app::MainMenu menu;
};

progress::Verdict AVerdict() {
  progress::Verdict verdict;
  verdict.item = progress::NounItem(1, "puell", 2);
  verdict.expected = "puellae";
  verdict.given = "puellae";
  verdict.right = true;
  return verdict;
}

// An exercise that opens nothing: what the session does as any exercise opens.
struct NoWindowExercise : verbarium::drills::Exercise {
  Opening opening() const override {
    return {.hourglass = false, .kind = {}, .hides_main_window = false};
  }
  void Open() override {}
};

std::int64_t Rows(const ShellFolder& folder) { return progress::InspectStore(folder.path()).rows; }

QList<QMessageBox*> Notices() {
  QList<QMessageBox*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget);
        box != nullptr && box->objectName() == "ProgressNotice" && box->isVisible()) {
      found.append(box);
    }
  }
  return found;
}

void CloseNotices() {
  for (QMessageBox* box : Notices()) box->close();
  QCoreApplication::processEvents();
}

}  // namespace

class ProgressOptionTest : public QObject {
  Q_OBJECT
 private slots:
  // A run spent in the main window never loads the store; the first exercise opens it.
  void theStoreOpensWithTheFirstExercise() {
    ShellFolder folder;
    Program program(folder);
    QVERIFY(program.KeepProgress()->isCheckable());
    QVERIFY(program.KeepProgress()->isChecked());
    program.menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.menu));
    QTest::qWait(200);
    QVERIFY(!folder.Exists("progress.sqlite"));
    NoWindowExercise exercise;
    program.session.Open(exercise);
    QTRY_VERIFY(folder.Exists("progress.sqlite"));
    QVERIFY(program.session.Record(AVerdict()));
    QCOMPARE(Rows(folder), 1);
    QVERIFY(Notices().isEmpty());
  }

  void turnedOffNothingIsWrittenAndEarlierRowsStay() {
    ShellFolder folder;
    {
      std::unique_ptr<progress::Store> store = progress::Store::Open(folder.path(), nullptr);
      QVERIFY(store && store->Record(AVerdict()));
    }
    folder.Write("verbarium.ini", "KeepMyProgress=0\r\n");
    const std::string before = folder.Read("progress.sqlite");
    Program program(folder);
    QVERIFY(!program.KeepProgress()->isChecked());
    program.menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.menu));
    QCoreApplication::processEvents();
    QVERIFY(!program.session.Record(AVerdict()));
    QVERIFY(program.session.progress_store() == nullptr);
    QVERIFY(folder.Read("progress.sqlite") == before);
    QVERIFY(!folder.Exists("progress.sqlite-wal"));

    // Turned on: kept in its own file, grammix.ini untouched, and the next verdict counts.
    program.KeepProgress()->trigger();
    QVERIFY(program.KeepProgress()->isChecked());
    QCOMPARE(folder.Read("verbarium.ini").substr(0, 18), std::string("KeepMyProgress=1\r\n"));
    QVERIFY(!folder.Exists("grammix.ini"));
    QVERIFY(program.session.Record(AVerdict()));
    QCOMPARE(Rows(folder), 2);
    program.KeepProgress()->trigger();
    QVERIFY(!program.session.Record(AVerdict()));
    QCOMPARE(Rows(folder), 2);
  }

  void aBrokenStoreIsSetAsideAndToldOnce() {
    ShellFolder folder;
    folder.Write("progress.sqlite", "not a database at all");
    verbarium::base::Settings settings;
    settings.InterfaceLanguage = "German";
    folder.WriteSettings(settings);
    Program program(folder);
    program.menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.menu));
    NoWindowExercise exercise;
    program.session.Open(exercise);
    QTRY_COMPARE(Notices().size(), 1);
    const QString text = Notices().first()->text();
    QVERIFY2(text.startsWith("Ihre Fortschrittsdatei") && text.contains("progress-broken-"),
             qPrintable(text));
    QVERIFY(program.session.Record(AVerdict()));
    QCoreApplication::processEvents();
    QCOMPARE(Notices().size(), 1);
    CloseNotices();
  }

  // A disk that fills mid-drill: the notice shows, and the answer box keeps the focus, so
  // the next typed answer goes where the student is typing. A screen reader hears it as a
  // notification.
  void theNoticeMidDrillLeavesTheFocusInTheAnswerBox() {
    ShellFolder folder;
    // The tests' disk, through which the store then opens.
    progress::SetStoreFaultsForTesting({});
    Program program(folder);
    program.menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.menu));
    NoWindowExercise exercise;
    program.session.Open(exercise);
    QTRY_VERIFY(folder.Exists("progress.sqlite"));
    QVERIFY(program.session.Record(AVerdict()));
    QWidget drill;
    auto* box = new QLineEdit(&drill);
    drill.show();
    drill.activateWindow();
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&drill));
    QTRY_COMPARE(QApplication::focusWidget(), box);

    progress::SetStoreFaultsForTesting({false, 0});
    QVERIFY(!program.session.Record(AVerdict()));
    progress::SetStoreFaultsForTesting({});
    QTRY_COMPARE(Notices().size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &drill);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "puellae");
    QCOMPARE(box->text(), QString("puellae"));
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(Notices().first());
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QVERIFY(notice->text(QAccessible::Name).contains("progress"));
    CloseNotices();
  }

  // Another program holds the store locked as the program starts and the student answers:
  // no verdict waits for it, and every one is kept once the lock goes. (The lock is another
  // connection's in this process: SQLite locks between connections as between processes.)
  void aLockedStoreHoldsUpNoVerdict() {
    ShellFolder folder;
    {
      std::unique_ptr<progress::Store> store = progress::Store::Open(folder.path(), nullptr);
      QVERIFY(store);
    }
    sqlite3* locker = nullptr;
    QCOMPARE(sqlite3_open((folder.path() / "progress.sqlite").c_str(), &locker), SQLITE_OK);
    QCOMPARE(sqlite3_exec(locker, "BEGIN EXCLUSIVE; INSERT INTO checks VALUES (1);", nullptr,
                          nullptr, nullptr),
             SQLITE_OK);
    QTimer::singleShot(3000, [locker] {
      sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(locker);
    });
    Program program(folder);
    program.menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.menu));
    // Opened with the first exercise, lock or no lock: a start only reads.
    NoWindowExercise exercise;
    program.session.Open(exercise);
    QTRY_VERIFY(program.session.progress_store() != nullptr);
    for (int i = 0; i < 3; ++i) {
      QElapsedTimer shown;
      shown.start();
      QVERIFY(program.session.Record(AVerdict()));
      QVERIFY2(shown.elapsed() < 500, qPrintable(QString::number(shown.elapsed())));
      QTest::qWait(100);
    }
    QCOMPARE(Rows(folder), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Rows(folder), 3, 10000);
    QCOMPARE(program.session.FinishRecording(), std::size_t{0});
    QVERIFY(Notices().isEmpty());
  }

  void theCheckItemIsCaptionedInEveryLanguage() {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "Keep My &Progress"},        {"Spanish", "&Guardar mi progreso"},
        {"German", "Meinen &Fortschritt behalten"}, {"French", "&Garder mes progrès"},
        {"Latin", "&Progressus meos serva!"},    {"Italian", "Conserva i miei &progressi"},
    };
    for (const auto& [language, caption] : cases) {
      ShellFolder folder;
      verbarium::base::Settings settings;
      settings.InterfaceLanguage = language;
      folder.WriteSettings(settings);
      Program program(folder);
      QCOMPARE(program.KeepProgress()->text(), QString::fromUtf8(caption));
    }
  }
};

QTEST_MAIN(ProgressOptionTest)
#include "progress_option_test.moc"
