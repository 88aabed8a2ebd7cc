// The program starts from damaged and unusual working folders, and leaves every file it
// does not save byte for byte as it was. A save that fails is told to the student and
// leaves the old settings file.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "app/main_menu.h"
#include "app/working_folder.h"
#include "base/app_state.h"
#include "base/atomic_file.h"
#include "shell_test_folder.h"

using verbarium::base::AppState;
using verbarium::base::Settings;
using verbarium::testing::ShellFolder;
namespace fs = std::filesystem;

namespace {

// What one folder entry is, without following links or reading what is not a file.
struct Entry {
  fs::file_type type;
  std::string content;  // a file's bytes, a link's target
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Snapshot Take(const ShellFolder& folder) {
  Snapshot snapshot;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder.path())) {
    const fs::file_type type = e.symlink_status().type();
    const std::string name = e.path().lexically_relative(folder.path()).string();
    Entry entry{type, ""};
    if (type == fs::file_type::regular) entry.content = Bytes(e.path());
    if (type == fs::file_type::symlink) entry.content = fs::read_symlink(e.path()).string();
    snapshot[name] = entry;
  }
  return snapshot;
}

void MakeFolder(const ShellFolder& f, const char* name) {
  fs::remove(f.File(name));
  fs::create_directory(f.File(name));
}

void MakeLoop(const ShellFolder& f, const char* name) {
  fs::remove(f.File(name));
  fs::create_symlink(std::string(name) + ".other", f.File(name));
  fs::create_symlink(name, f.File(std::string(name) + ".other"));
}

void MakeOneLine(const ShellFolder& f, const char* name) {
  f.Write(name, std::string(200u << 20, 'x'));  // 200 MB, no line end
}

void Prefix(const ShellFolder& f, const char* name, const std::string& prefix) {
  f.Write(name, prefix + f.Read(name));
}

struct Case {
  const char* name;
  std::function<void(const ShellFolder&)> make;
  bool save_fails;
  verbarium::base::DiskFaults faults;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"verbs.cfg a folder", [](const ShellFolder& f) { MakeFolder(f, "verbs.cfg"); }, false, {}},
      {"nouns.cfg a folder", [](const ShellFolder& f) { MakeFolder(f, "nouns.cfg"); }, false, {}},
      {"grammix.ini a folder",
       [](const ShellFolder& f) { MakeFolder(f, "grammix.ini"); },
       true,
       {}},
      {"ll-vcab.lst a folder",
       [](const ShellFolder& f) { MakeFolder(f, "ll-vcab.lst"); },
       false,
       {}},
      {"AULOS2.WAV a folder", [](const ShellFolder& f) { MakeFolder(f, "AULOS2.WAV"); }, false, {}},
      {"verbs.cfg a link loop", [](const ShellFolder& f) { MakeLoop(f, "verbs.cfg"); }, false, {}},
      {"grammix.ini a link loop",
       [](const ShellFolder& f) { MakeLoop(f, "grammix.ini"); },
       true,
       {}},
      // Root is refused by no folder's mode; the writer's seam refuses for it.
      {"read-only folder",
       [](const ShellFolder& f) { ::chmod(f.path().c_str(), 0555); },
       true,
       {.create_error = ::geteuid() == 0 ? EACCES : 0}},
      {"full disk at the exit save",
       [](const ShellFolder&) {},
       true,
       {.write_error = ENOSPC, .bytes_before_error = 10}},
      {"verbs.cfg 200 MB on one line",
       [](const ShellFolder& f) { MakeOneLine(f, "verbs.cfg"); },
       false,
       {}},
      {"grammix.ini 200 MB on one line",
       [](const ShellFolder& f) { MakeOneLine(f, "grammix.ini"); },
       false,
       {}},
      {"undefined Windows-1252 bytes",
       [](const ShellFolder& f) {
         Prefix(f, "verbs.cfg", "\x81\x8D");
         Prefix(f, "nouns.cfg", "\x8F\x90");
         f.Write("ll-vcab.lst", "a\x9D,b\x81,c\x8D\r\n");
         std::string ini = f.Read("grammix.ini");
         ini.replace(ini.find("English"), 7, "Eng\x81\x8D\x8F\x90\x9Dlish");
         f.Write("grammix.ini", ini);
       },
       false,
       {}},
      {"UTF-8 with a byte order mark",
       [](const ShellFolder& f) {
         for (const char* name : {"verbs.cfg", "nouns.cfg", "grammix.ini", "ll-vcab.lst"}) {
           Prefix(f, name, "\xEF\xBB\xBF");
         }
       },
       false,
       {}},
  };
  return cases;
}

}  // namespace

class BadFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { verbarium::base::SetDiskFaultsForTesting({}); }

  void startsAndLeavesEveryOtherFileAsItWas_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < Cases().size(); ++i) {
      QTest::newRow(Cases()[i].name) << static_cast<int>(i);
    }
  }
  void startsAndLeavesEveryOtherFileAsItWas() {
    QFETCH(int, row);
    const Case& c = Cases()[row];
    ShellFolder folder;
    Settings settings;
    settings.WindowMode = 0;
    settings.SoundEffects = -1;
    folder.WriteSettings(settings);
    folder.Write("ll-vcab.lst", "amicus,friend> companion,from amo\r\n");
    // The folder as a first start left it: the shipped files it lacked copied in.
    QVERIFY(verbarium::app::PrepareWorkingFolder(folder.path(), VERBARIUM_STAGED_DATA_DIR).ok);
    c.make(folder);
    const Snapshot before = Take(folder);

    // The start: the folder is prepared again (it holds every shipped name, so nothing is
    // written), then the main window loads.
    const verbarium::app::PreparedFolder prepared =
        verbarium::app::PrepareWorkingFolder(folder.path(), VERBARIUM_STAGED_DATA_DIR);
    QVERIFY2(prepared.ok, prepared.problem.c_str());
    QVERIFY(prepared.copied.empty());
    auto state = std::make_unique<AppState>(folder.path());
    auto menu = std::make_unique<verbarium::app::MainMenu>(*state);
    int ended = 0;
    menu->SetProgramEnder([&ended] { ++ended; });
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));

    // Whatever the program tells the student before it closes.
    QStringList told;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&told] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        told << box->text();
        box->accept();
      }
    });
    answerer.start(10);
    verbarium::base::SetDiskFaultsForTesting(c.faults);
    QTest::mouseClick(menu->findChild<QPushButton*>("ExitButton"), Qt::LeftButton);
    QTRY_COMPARE(ended, 1);
    verbarium::base::SetDiskFaultsForTesting({});
    answerer.stop();
    ::chmod(folder.path().c_str(), 0700);

    Snapshot after = Take(folder);
    if (c.save_fails) {
      QCOMPARE(told.size(), 1);
      const QString sentence = told.front();
      QVERIFY2(
          sentence.contains("grammix.ini") && sentence.endsWith('.') && sentence.count(". ") == 0,
          qPrintable(sentence));
    } else {
      QVERIFY2(told.isEmpty(), qPrintable(told.join(" | ")));
      Settings reread;
      QVERIFY(verbarium::base::LoadSettings(folder.File("grammix.ini"), reread));
      QVERIFY(reread == state->settings);
      after.erase("grammix.ini");
      Snapshot expected = before;
      expected.erase("grammix.ini");
      QVERIFY(after == expected);
      return;
    }
    QVERIFY(after == before);
  }
};

QTEST_MAIN(BadFolderTest)
#include "bad_folder_test.moc"
