// The progress store: what a verdict keeps, files it cannot use, disks it cannot write,
// migrations, and copies of the program that are killed or run side by side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <thread>
#include <utility>
#include <string>
#include <vector>

#include "base/preferences.h"
#include "progress/item.h"
#include "progress/progress_texts.h"
#include "progress/store.h"
#include "store_fixtures.h"
#include "temp_folder.h"

namespace verbarium {
namespace {

namespace fs = std::filesystem;
using progress::Exercise;
using progress::Item;
using progress::OpenOutcome;
using progress::OpenReport;
using progress::Store;
using progress::Verdict;
using testing::TempFolder;

std::vector<progress::StoredVerdict> ReadAll(const fs::path& folder) {
  std::vector<progress::StoredVerdict> rows;
  std::string why;
  EXPECT_TRUE(progress::ReadVerdicts(
      folder, [&rows](const progress::StoredVerdict& row) { rows.push_back(row); }, &why))
      << why;
  return rows;
}

Verdict SomeVerdict(std::string given) {
  Verdict v;
  v.item = progress::NounItem(1, "puella:", 7);
  v.expected = "puella:s";
  v.given = std::move(given);
  return v;
}

// Runs SQL on a file outside the store's own code, as another program would.
void Sql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("progress-broken-") && name.ends_with(".sqlite")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST(ProgressItems, EachExerciseNamesItsItemByText) {
  struct Case {
    Item item;
    Item expected;
  } cases[] = {
      // A noun by class, nominative without colons, case and number.
      {progress::NounItem(1, "puella:", 7), {Exercise::kDeclension, "1", "puella", "dat.pl", ""}},
      {progress::NounItem(8, "re:x", 0), {Exercise::kDeclension, "8", "rex", "nom.sg", ""}},
      // A verb by conjugation, infinitive, tense and person.
      {progress::VerbItem(1, "ama:re", 2, 6),
       {Exercise::kConjugation, "1", "amare", "t02.3pl", ""}},
      {progress::VerbItem(6, "esse", 21, 1), {Exercise::kConjugation, "6", "esse", "t21.1sg", ""}},
      // A pronoun by group and cell: column 5 of the group from column 4, row 9 is the
      // accusative plural.
      {progress::PronounItem(4, 5, 9), {Exercise::kPronouns, "4", "", "c5.acc.pl", ""}},
      // Slot 12 is the third person plural of tense 2.
      {progress::VerbQuizItem("ama:bant", 1, 12, 1, 3, 6),
       {Exercise::kVerbQuiz, "1", "ama:bant", "t02.3pl", "1 t03.3pl"}},
      {progress::NounQuizItem("puellae", 1, 1, "First",
                              {false, true, true, false, false, true, false, false, false, false}),
       {Exercise::kNounQuiz, "1", "puellae", "gen.sg", "First: gen.sg dat.sg nom.pl"}},
      {progress::CardItem("ll-vcab.lst", "amicus", "friend", true),
       {Exercise::kVocabulary, "ll-vcab.lst", "amicus", "word", "friend"}},
      {progress::CardItem("ll-vcab.lst", "amicus", "friend", false),
       {Exercise::kVocabulary, "ll-vcab.lst", "amicus", "translation", "friend"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.item, c.expected) << c.expected.cell;
}

TEST(ProgressStore, KeepsEveryFieldOfAVerdictAndBindsEveryValue) {
  TempFolder folder;
  OpenReport report;
  std::unique_ptr<Store> store = Store::Open(folder.path(), &report);
  ASSERT_TRUE(store) << report.why;
  EXPECT_EQ(report.outcome, OpenOutcome::kOpened);

  Verdict plain = SomeVerdict("puellis");
  plain.at_ms = 1'700'000'000'123;
  plain.right = false;
  plain.shown_first = true;
  plain.seconds = 4.25;
  plain.vowel_length = true;
  plain.diagnosis = "other-cell";
  plain.diagnosis_cells = "dat.pl abl.pl";
  // Text that would end a quoted SQL value if it were spliced in.
  Verdict hostile;
  hostile.item = progress::CardItem("my list, \"new\".lst", "x'); DROP TABLE verdicts;--",
                                    "a\r\nb", false);
  hostile.expected = "'";
  hostile.given = "\"";
  hostile.right = true;
  hostile.at_ms = 1'700'000'000'999;
  ASSERT_TRUE(store->Record(plain));
  ASSERT_TRUE(store->Record(hostile));
  store.reset();

  const auto rows = ReadAll(folder.path());
  ASSERT_EQ(rows.size(), 2u);
  const Verdict& a = rows[0].verdict;
  EXPECT_EQ(a.item, plain.item);
  EXPECT_EQ(a.at_ms, plain.at_ms);
  EXPECT_EQ(a.expected, "puella:s");
  EXPECT_EQ(a.given, "puellis");
  EXPECT_FALSE(a.right);
  EXPECT_TRUE(a.shown_first);
  EXPECT_DOUBLE_EQ(a.seconds, 4.25);
  EXPECT_TRUE(a.vowel_length);
  EXPECT_EQ(a.diagnosis, std::optional<std::string>("other-cell"));
  EXPECT_EQ(a.diagnosis_cells, "dat.pl abl.pl");
  const Verdict& b = rows[1].verdict;
  EXPECT_EQ(b.item, hostile.item);
  EXPECT_EQ(b.expected, "'");
  EXPECT_EQ(b.given, "\"");
  EXPECT_TRUE(b.right);
  EXPECT_FALSE(b.diagnosis.has_value());
  EXPECT_EQ(progress::UtcText(b.at_ms), "2023-11-14T22:13:20.999Z");
}

TEST(ProgressStore, SetsAsideAFileItCannotUseAndStartsANewStore) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"not a database",
       [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "puella,girl,friend\r\n"; }},
      {"damaged pages",
       [](const fs::path& p) {
         // Pages of a table and its index; the third page's header is then overwritten.
         Sql(p, "PRAGMA page_size = 4096; CREATE TABLE t(x); WITH RECURSIVE c(i) AS (SELECT 1"
                " UNION ALL SELECT i + 1 FROM c WHERE i < 3000) INSERT INTO t SELECT i FROM c;"
                " CREATE INDEX tx ON t(x);");
         std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(2 * 4096);
         file << std::string(64, '\x5A');
       }},
      {"a newer version", [](const fs::path& p) { Sql(p, "PRAGMA user_version = 99;"); }},
      {"another program's database",
       [](const fs::path& p) { Sql(p, "CREATE TABLE notes(x); PRAGMA user_version = 1;"); }},
      {"another program's database of no version",
       [](const fs::path& p) { Sql(p, "CREATE TABLE items(x); INSERT INTO items VALUES (1);"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path path = folder / progress::kStoreFileName;
    c.make(path);
    const std::string before = TempFolder::ReadFile(path);

    OpenReport report;
    std::unique_ptr<Store> store = Store::Open(folder.path(), &report);
    ASSERT_TRUE(store) << report.why;
    EXPECT_EQ(report.outcome, OpenOutcome::kSetAside) << report.why;
    const std::vector<fs::path> aside = SetAsideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], report.set_aside);
    EXPECT_TRUE(TempFolder::ReadFile(aside[0]) == before) << "the file set aside was changed";
    EXPECT_TRUE(store->Record(SomeVerdict("puellae")));
    store.reset();
    EXPECT_EQ(ReadAll(folder.path()).size(), 1u);
  }
}

// A student's store of three verdicts, closed as a clean exit closes it.
void ThreeVerdicts(const fs::path& folder) {
  std::unique_ptr<Store> store = Store::Open(folder, nullptr);
  ASSERT_TRUE(store);
  for (const char* given : {"puella", "puellae", "puella:s"}) {
    ASSERT_TRUE(store->Record(SomeVerdict(given)));
  }
}

std::string WeekAgo() { return std::to_string(progress::NowMs() - 8LL * 24 * 3600 * 1000); }

// What lies in the folder is set aside as it lay: the store with its -wal and -journal,
// byte for byte (the -shm, SQLite's index of the -wal, goes with them). And the checker,
// run before, refuses what the program sets aside.
TEST(ProgressStore, SetsAsideTheStudentsFilesUntouched) {
  const std::vector<std::pair<const char*, std::function<void(const TempFolder&)>>> cases = {
      {"another database's -wal beside the store",
       [](const TempFolder& f) { f.Write("progress.sqlite-wal", testing::OtherDatabaseWal()); }},
      {"another database's hot journal beside the store",
       [](const TempFolder& f) {
         f.Write("progress.sqlite-journal", testing::OtherDatabaseHotJournal());
       }},
      {"a damaged page and the store's own -wal, a week after the last whole check",
       [](const TempFolder& f) {
         const fs::path path = f / progress::kStoreFileName;
         int items_page = 0;
         {
           sqlite3* db = nullptr;
           sqlite3_open(path.c_str(), &db);
           sqlite3_stmt* select = nullptr;
           sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'items'", -1,
                              &select, nullptr);
           if (sqlite3_step(select) == SQLITE_ROW) items_page = sqlite3_column_int(select, 0);
           sqlite3_finalize(select);
           sqlite3_close(db);
         }
         ASSERT_GT(items_page, 1);
         ASSERT_TRUE(testing::RunLeavingJournal(
             path, "UPDATE checks SET whole_ms = " + WeekAgo() +
                       "; INSERT INTO verdicts SELECT id + 3, at_ms, item, expected, given, right,"
                       " shown_first, answer_ms, vowel_length, diagnosis, diagnosis_cells FROM"
                       " verdicts;"));
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(static_cast<std::streamoff>(items_page - 1) * 4096);
         file << std::string(64, '\x5A');
       }},
      // Schemas this version did not write: each would fail later, or read back wrong.
      {"cards without a column",
       [](const TempFolder& f) { Sql(f / progress::kStoreFileName, "ALTER TABLE cards DROP COLUMN lapses;"); }},
      {"items whose id is no key",
       [](const TempFolder& f) {
         Sql(f / progress::kStoreFileName,
             "CREATE TABLE items2 (id INTEGER, exercise INTEGER NOT NULL, paradigm TEXT NOT NULL,"
             " word TEXT NOT NULL, cell TEXT NOT NULL, detail TEXT NOT NULL,"
             " UNIQUE (exercise, paradigm, cell, word, detail));"
             "INSERT INTO items2 SELECT * FROM items; DROP TABLE items;"
             "ALTER TABLE items2 RENAME TO items;");
       }},
      {"verdicts.id renamed",
       [](const TempFolder& f) {
         Sql(f / progress::kStoreFileName, "ALTER TABLE verdicts RENAME COLUMN id TO number;");
       }},
      {"an index lacking rows, a week after the last whole check",
       [](const TempFolder& f) {
         Sql(f / progress::kStoreFileName,
             "DROP INDEX verdicts_by_item;"
             "CREATE INDEX verdicts_by_item ON verdicts(item) WHERE id < 2;"
             "PRAGMA writable_schema = ON;"
             "UPDATE sqlite_master SET sql = 'CREATE INDEX verdicts_by_item ON verdicts(item)'"
             " WHERE name = 'verdicts_by_item';"
             "PRAGMA writable_schema = OFF; UPDATE checks SET whole_ms = " + WeekAgo() + ";");
       }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    TempFolder folder;
    ThreeVerdicts(folder.path());
    make(folder);
    std::map<std::string, std::string> before = testing::FolderBytes(folder.path());
    before.erase("progress.sqlite-shm");
    const progress::StoreSummary checked = progress::InspectStore(folder.path());
    EXPECT_FALSE(checked.readable) << "the checker read it";

    OpenReport report;
    std::unique_ptr<Store> store = Store::Open(folder.path(), &report);
    ASSERT_TRUE(store) << report.why;
    EXPECT_EQ(report.outcome, OpenOutcome::kSetAside) << report.why;
    const std::string aside = report.set_aside.filename().string();
    const std::map<std::string, std::string> after = testing::FolderBytes(folder.path());
    for (const auto& [file, bytes] : before) {
      const std::string moved = aside + file.substr(std::string("progress.sqlite").size());
      ASSERT_TRUE(after.contains(moved)) << moved;
      EXPECT_TRUE(after.at(moved) == bytes) << moved << " was changed";
    }
    EXPECT_TRUE(store->Record(SomeVerdict("puellae")));
  }
}

// A sound store, also with its -wal after a kill and its whole check a week old, opens
// in place and the checker reads it.
TEST(ProgressStore, OpensASoundStoreInPlace) {
  for (bool journal : {false, true}) {
    SCOPED_TRACE(journal);
    TempFolder folder;
    ThreeVerdicts(folder.path());
    if (journal) {
      ASSERT_TRUE(testing::RunLeavingJournal(folder / progress::kStoreFileName,
                                             "UPDATE checks SET whole_ms = " + WeekAgo()));
    }
    EXPECT_TRUE(progress::InspectStore(folder.path()).readable);
    OpenReport report;
    ASSERT_TRUE(Store::Open(folder.path(), &report));
    EXPECT_EQ(report.outcome, OpenOutcome::kOpened) << report.why;
    EXPECT_EQ(ReadAll(folder.path()).size(), 3u);
  }
}

TEST(ProgressStore, NeverOverwritesAFileSetAsideBefore) {
  TempFolder folder;
  const fs::path path = folder / progress::kStoreFileName;
  std::vector<std::string> contents;
  for (int round = 0; round < 3; ++round) {
    contents.push_back("not a database " + std::to_string(round));
    folder.Write(progress::kStoreFileName, contents.back());
    OpenReport report;
    ASSERT_TRUE(Store::Open(folder.path(), &report));
    ASSERT_EQ(report.outcome, OpenOutcome::kSetAside);
    fs::remove(path);
  }
  std::vector<std::string> kept;
  for (const fs::path& file : SetAsideFiles(folder.path())) {
    kept.push_back(TempFolder::ReadFile(file));
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, contents);
}

class ProgressDiskFaults : public ::testing::Test {
 protected:
  // Every store of the test opens through the fault layer.
  void SetUp() override { progress::SetStoreFaultsForTesting({}); }
  void TearDown() override { progress::SetStoreFaultsForTesting({}); }
};

// A store that cannot be opened for writing says so at once; one that opens on a full disk
// says so at its first verdict. Either way nothing is kept and nothing is set aside.
TEST_F(ProgressDiskFaults, AFolderThatCannotBeWrittenKeepsNothingAndDamagesNothing) {
  struct Case {
    const char* name;
    bool store_before;
    progress::StoreFaults faults;
  } cases[] = {
      {"read-only folder, no store yet", false, {.create_error = true}},
      {"read-only folder, a store from before", true, {.create_error = true}},
      {"full disk, no store yet", false, {.full_after_bytes = 0}},
      {"full disk, a store from before", true, {.full_after_bytes = 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.store_before) {
      std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
      ASSERT_TRUE(store && store->Record(SomeVerdict("puellae")));
    }
    progress::SetStoreFaultsForTesting({});
    progress::SetStoreFaultsForTesting(c.faults);
    OpenReport report;
    if (std::unique_ptr<Store> store = Store::Open(folder.path(), &report)) {
      EXPECT_TRUE(c.store_before);
      EXPECT_FALSE(store->Record(SomeVerdict("lost")));
      EXPECT_FALSE(store->usable());
    } else {
      EXPECT_EQ(report.outcome, OpenOutcome::kNotKept);
    }
    EXPECT_TRUE(SetAsideFiles(folder.path()).empty());
    progress::SetStoreFaultsForTesting({});
    // The next run, on a disk that works again, has what was there.
    std::unique_ptr<Store> later = Store::Open(folder.path(), &report);
    ASSERT_TRUE(later) << report.why;
    EXPECT_EQ(report.outcome, OpenOutcome::kOpened);
    later.reset();
    EXPECT_EQ(ReadAll(folder.path()).size(), c.store_before ? 1u : 0u);
  }
}

TEST_F(ProgressDiskFaults, ADiskThatFillsUpStopsRecordingAndKeepsEarlierRows) {
  TempFolder folder;
  std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
  ASSERT_TRUE(store && store->Record(SomeVerdict("first")));
  progress::SetStoreFaultsForTesting({.full_after_bytes = 0});
  EXPECT_FALSE(store->Record(SomeVerdict("second")));
  EXPECT_FALSE(store->usable());
  EXPECT_FALSE(store->Record(SomeVerdict("third")));
  store.reset();
  progress::SetStoreFaultsForTesting({});
  const auto rows = ReadAll(folder.path());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].verdict.given, "first");
  EXPECT_TRUE(SetAsideFiles(folder.path()).empty());
}

// Each earlier schema is built from its migrations as a released program left it, with a
// row where it had a place for one; opening brings it to the current schema and keeps it.
TEST(ProgressStore, MigratesEveryEarlierVersion) {
  for (int version = 0; version < progress::kSchemaVersion; ++version) {
    SCOPED_TRACE(version);
    TempFolder folder;
    const fs::path path = folder / progress::kStoreFileName;
    std::string sql;
    for (int v = 0; v < version; ++v) sql += progress::Migrations()[static_cast<std::size_t>(v)];
    sql += "PRAGMA user_version = " + std::to_string(version) + ";";
    Sql(path, sql);
    OpenReport report;
    std::unique_ptr<Store> store = Store::Open(folder.path(), &report);
    ASSERT_TRUE(store) << report.why;
    EXPECT_EQ(report.outcome, OpenOutcome::kOpened);
    EXPECT_TRUE(store->Record(SomeVerdict("puellae")));
    store.reset();
    EXPECT_EQ(progress::InspectStore(folder.path()).schema_version, progress::kSchemaVersion);
    EXPECT_EQ(ReadAll(folder.path()).size(), 1u);
  }
}

TEST(ProgressStore, KeepsACardsScheduleByListWordAndTranslation) {
  TempFolder folder;
  std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->LoadCard("ll-vcab.lst", "amicus", "friend"));
  progress::CardRow card{"ll-vcab.lst", "amicus", "friend", 3.17, 5.28, 20833, 2, 1,
                           1'700'000'000'000};
  ASSERT_TRUE(store->SaveCard(card));
  card.reviews = 3;
  ASSERT_TRUE(store->SaveCard(card));
  EXPECT_EQ(store->LoadCard("ll-vcab.lst", "amicus", "friend"), card);
  EXPECT_FALSE(store->LoadCard("ll-vcab.lst", "amicus", "companion"));
}

// Starts the writer; its stdout is read through `out`.
pid_t StartWriter(const fs::path& folder, int count, const char* tag, bool wait, int* out,
                  int pace_ms = 0) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    const std::string n = std::to_string(count);
    const std::string pace = std::to_string(pace_ms);
    execl(VERBARIUM_PROGRESS_WRITER, "progress_writer", folder.c_str(), n.c_str(), tag,
          wait ? "--wait" : "--", "--pace", pace.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_ends[1]);
  *out = pipe_ends[0];
  return pid;
}

// Reads lines until `last` was said or the writer ended.
bool AwaitLine(int fd, int last) {
  std::string text;
  char buffer[256];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.find("\n" + std::to_string(last) + "\n") != std::string::npos ||
        text.starts_with(std::to_string(last) + "\n")) {
      return true;
    }
  }
}

TEST(ProgressProcesses, AProcessKilledAfterItsVerdictsLosesNoneOfThem) {
  for (int count : {1, 40}) {
    SCOPED_TRACE(count);
    TempFolder folder;
    int out = -1;
    const pid_t pid = StartWriter(folder.path(), count, "puella", true, &out);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(AwaitLine(out, count));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out);
    EXPECT_TRUE(WIFSIGNALED(status));
    // The next start finds every verdict that was shown.
    OpenReport report;
    ASSERT_TRUE(Store::Open(folder.path(), &report)) << report.why;
    EXPECT_EQ(report.outcome, OpenOutcome::kOpened);
    EXPECT_EQ(progress::InspectStore(folder.path()).rows, count);
  }
}

// A long run ended by a kill: the journal was folded into the file on the way (the
// checkpoint thread works), so the -wal never grew past its limit.
TEST(ProgressProcesses, TheJournalStaysUnderItsLimitWithoutACleanExit) {
  TempFolder folder;
  // Faster than any student, a verdict every 3 ms (a checkpoint syncs the disk, which a
  // loaded machine makes slow): each leaves about five pages in the journal, so without
  // checkpoints it would pass the limit twice over.
  constexpr int kVerdicts = 800;
  int out = -1;
  const pid_t pid = StartWriter(folder.path(), kVerdicts, "puella", true, &out, 3);
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(AwaitLine(out, kVerdicts));
  // The last checkpoint asked for may still be running; a drill's next answer is seconds away.
  usleep(300'000);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(out);
  const fs::path store = folder / progress::kStoreFileName;
  const auto wal = fs::file_size(store.string() + "-wal");
  EXPECT_LE(wal, progress::kJournalLimitBytes);
  // The pages are in the file itself, which without checkpoints stays 4,096 bytes.
  EXPECT_GT(fs::file_size(store), 50'000u);
  EXPECT_EQ(progress::InspectStore(folder.path()).rows, kVerdicts);
}

// Another program holds the store locked (BEGIN EXCLUSIVE) while the student answers: each
// verdict returns at once, waits in memory, and all are kept in order once the lock goes.
// A schedule saved meanwhile is read back as saved; a start meanwhile opens the store.
// (The lock is another connection's in this process: SQLite locks between connections
// as between processes, and the test needs no second program.)
TEST(ProgressProcesses, AVerdictNeverWaitsForALockAndIsKeptOnceItGoes) {
  TempFolder folder;
  const fs::path path = folder / progress::kStoreFileName;
  std::unique_ptr<Store> store = Store::Open(folder.path(), nullptr);
  ASSERT_TRUE(store);
  sqlite3* locker = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE; INSERT INTO checks VALUES (1);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  const progress::CardRow card{"l.lst", "amicus", "friend", 3.1, 5.2, 20833, 1, 0, 1, 1};
  for (const char* given : {"first", "second", "third"}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(store->Record(SomeVerdict(given)));
    // Shown at once: far from the seconds a lock may be held.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << given;
  }
  EXPECT_TRUE(store->SaveCard(card));
  EXPECT_EQ(store->Waiting(), 4u);
  EXPECT_EQ(store->LoadCard("l.lst", "amicus", "friend"), card);
  {
    OpenReport locked;
    EXPECT_TRUE(Store::Open(folder.path(), &locked)) << locked.why;
    EXPECT_EQ(locked.outcome, OpenOutcome::kOpened) << locked.why;
  }
  // Still locked after the store's own retries: nothing was lost meanwhile.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(store->Waiting(), 4u);
  ASSERT_EQ(sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(locker);
  EXPECT_EQ(store->Flush(std::chrono::seconds(10)), 0u);
  EXPECT_TRUE(store->usable());
  store.reset();
  std::vector<std::string> kept;
  for (const auto& row : ReadAll(folder.path())) kept.push_back(row.verdict.given);
  EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(Store::Open(folder.path(), nullptr)->LoadCard("l.lst", "amicus", "friend"), card);
}

TEST(ProgressProcesses, TwoCopiesOnOneFolderBothRecordEveryVerdict) {
  TempFolder folder;
  constexpr int kEach = 300;
  int out_a = -1;
  int out_b = -1;
  const pid_t a = StartWriter(folder.path(), kEach, "a", false, &out_a);
  const pid_t b = StartWriter(folder.path(), kEach, "b", false, &out_b);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_TRUE(AwaitLine(out_a, kEach));
  EXPECT_TRUE(AwaitLine(out_b, kEach));
  for (pid_t pid : {a, b}) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  close(out_a);
  close(out_b);
  int from_a = 0;
  int from_b = 0;
  for (const auto& row : ReadAll(folder.path())) {
    (row.verdict.item.word == "a" ? from_a : from_b) += 1;
  }
  EXPECT_EQ(from_a, kEach);
  EXPECT_EQ(from_b, kEach);
}

TEST(Preferences, ReadWhatMakesSenseAndKeepTheRest) {
  struct Case {
    const char* text;
    bool keep;
    bool accept;
    int per_day;
  } cases[] = {
      {"", true, false, 20},
      {"KeepMyProgress=0\r\nAcceptJAndV=1\r\nNewCardsPerDay=5\r\n", false, true, 5},
      {"\xEF\xBB\xBF KeepMyProgress = off \nAcceptJAndV=on", false, true, 20},
      {"KeepMyProgress=perhaps\nNewCardsPerDay=-3\nAcceptJAndV", true, false, 20},
      {"NewCardsPerDay=12x\n\x01\xFF garbage\nKeepMyProgress=0", false, false, 20},
      {"NewCardsPerDay=99999\n", true, false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const base::Preferences p = base::ParsePreferences(c.text);
    EXPECT_EQ(p.keep_progress, c.keep);
    EXPECT_EQ(p.accept_j_and_v, c.accept);
    EXPECT_EQ(p.new_cards_per_day, c.per_day);
  }

  TempFolder folder;
  const fs::path path = folder / base::kPreferencesFileName;
  EXPECT_EQ(base::LoadPreferences(path), base::Preferences{});
  folder.Write(base::kPreferencesFileName, "Later=kept\r\nKeepMyProgress=1\r\n");
  base::Preferences p = base::LoadPreferences(path);
  p.keep_progress = false;
  ASSERT_TRUE(base::SavePreferences(path, p));
  EXPECT_EQ(folder.Read(base::kPreferencesFileName),
            "KeepMyProgress=0\r\nAcceptJAndV=0\r\nNewCardsPerDay=20\r\nVocabDueCardsFirst=0\r\n"
            "Later=kept\r\n");
  folder.Write(base::kPreferencesFileName, "VocabDueCardsFirst=1\r\n");
  EXPECT_TRUE(base::LoadPreferences(path).due_cards_first);
}

TEST(ProgressTexts, EachSentenceIsThereInEveryLanguage) {
  using base::Language;
  for (progress::Notice notice : {progress::Notice::kSetAside, progress::Notice::kNotKept}) {
    std::vector<std::string> seen;
    for (Language language : {Language::English, Language::Spanish, Language::German,
                              Language::French, Language::Latin, Language::Italian}) {
      const std::string text = progress::NoticeText(notice, language, "X.sqlite");
      EXPECT_TRUE(text.ends_with(".")) << text;
      EXPECT_EQ(text.find("{file}"), std::string::npos);
      EXPECT_EQ(text.find("X.sqlite") != std::string::npos, notice == progress::Notice::kSetAside);
      EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << text;
      seen.push_back(text);
    }
    EXPECT_EQ(progress::NoticeText(notice, Language::Unknown, "X.sqlite"), seen[0]);
  }
}

}  // namespace
}  // namespace verbarium
