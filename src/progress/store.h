#pragma once

#include <atomic>
#include <cstddef>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "progress/item.h"

struct sqlite3;
struct sqlite3_stmt;

namespace verbarium::progress {

// A file: URI of `path` for sqlite3_open_v2, every byte but the unreserved ones and "/"
// percent-encoded, so that no character of a folder's name is read as URI syntax.
std::string FileUri(const std::filesystem::path& path);

inline constexpr const char* kStoreFileName = "progress.sqlite";
// The schema this program writes; stores of earlier versions are migrated on opening.
inline constexpr int kSchemaVersion = 4;
// The largest the journal (-wal) grows between two checkpoints, and its length after one.
inline constexpr std::int64_t kJournalLimitBytes = 8 * 1024 * 1024;

// One verdict as a feedback window shows it.
struct Verdict {
  Item item;
  std::string expected;
  std::string given;
  bool right = false;
  bool shown_first = false;   // "?" showed the answer before it was given
  double seconds = 0;         // from asking to answering
  bool vowel_length = false;  // vowel length was shown
  // What a wrong answer was (a diagnosis code) and the cells it names, space-separated.
  std::optional<std::string> diagnosis;
  std::string diagnosis_cells;
  std::int64_t at_ms = 0;  // milliseconds since 1970 UTC; 0 takes the clock's time
};

// A card's schedule, keyed by list file name, word and translation.
struct CardRow {
  std::string list_file;
  std::string word;
  std::string translation;
  double stability = 0;
  double difficulty = 0;
  std::int64_t due_day = 0;  // the local day number, as CardSchedule::due
  int reviews = 0;
  int lapses = 0;
  std::int64_t last_review_ms = 0;
  std::int64_t first_review_ms = 0;
  bool operator==(const CardRow&) const = default;
};

// How opening went.
enum class OpenOutcome {
  kOpened,        // the store is ready
  kSetAside,      // a store that could not be used was moved aside; a new one is ready
  kNotKept,       // the folder cannot be written (read-only, full): nothing is kept this run
};

struct OpenReport {
  OpenOutcome outcome = OpenOutcome::kOpened;
  std::filesystem::path set_aside;  // the new name of the file moved aside
  std::string why;                  // a few words on the cause, for logs and tests
};

// The SQL connection, closed with the object.
class Connection {
 public:
  Connection() = default;
  explicit Connection(sqlite3* db) : db_(db) {}
  ~Connection();
  Connection(Connection&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* get() const { return db_; }
  // Gives up the connection without closing it.
  sqlite3* release() { return std::exchange(db_, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

// A prepared statement, finalized with the object.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql);
  ~Statement();
  Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }
  // Parameters count from 1, as SQLite's do.
  void Bind(int index, std::string_view text);
  void Bind(int index, std::int64_t number);
  void Bind(int index, double number);
  void BindNull(int index);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  void Reset();
  std::int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// The progress store: progress.sqlite in the working folder. Nothing here throws; a
// store that fails while the program runs stops recording and says so in `usable()`.
class Store {
 public:
  // Opens the store of `folder`, creating or migrating it. A file that is not a database,
  // fails the quick check, is of a newer schema or holds none of ours is moved aside
  // (never deleted or overwritten) and a new store is started. Returns nothing when the
  // folder cannot keep a store this run.
  static std::unique_ptr<Store> Open(const std::filesystem::path& folder, OpenReport* report);
  ~Store();

  // Commits one verdict before returning, and never waits on another copy's lock: while
  // the file is locked the verdict waits in memory, in order behind any other waiting, and
  // a thread of the store's own writes them once the lock goes. False when it was not
  // kept; after a write error (full disk, the folder turned read-only) the store stops
  // being usable for this run. Damage that only writing finds sets the file aside and
  // starts a new store, which keeps the verdict; TakeSetAside then gives the new name of
  // the old file, once.
  bool Record(const Verdict& verdict) noexcept;
  bool usable() const { return usable_; }
  std::optional<std::filesystem::path> TakeSetAside();
  // Verdicts and card schedules waiting in memory for a lock to go.
  std::size_t Waiting();
  // Waits up to `wait` for them to be written; gives how many are still waiting (at the
  // end of a run: not kept).
  std::size_t Flush(std::chrono::milliseconds wait);

  std::optional<CardRow> LoadCard(const std::string& list_file, const std::string& word,
                                    const std::string& translation) noexcept;
  // Saved like a verdict: at once, or after the waiting ones once a lock goes.
  bool SaveCard(const CardRow& card) noexcept;

  // The connection, for reading, with the hold that keeps the store's writing thread off it.
  sqlite3* connection() const { return db_.get(); }
  [[nodiscard]] std::unique_lock<std::mutex> Hold() { return std::unique_lock(db_mutex_); }

 private:
  Store(Connection db, std::filesystem::path path);
  bool Prepare();
  // Sets the damaged file aside and opens a new store in its place.
  bool Renew();
  // Folding the journal into the file syncs the disk, so it is done on a thread of its
  // own with a connection of its own, never in Record.
  void StartCheckpoints();
  void StopCheckpoints();
  void Checkpoints();
  static int JournalGrew(void* store, sqlite3* db, const char* name, int pages);
  // The SQLite result of keeping `verdict`: SQLITE_DONE when it is committed (or written
  // into a transaction the caller holds open).
  int Write(const Verdict& verdict);
  int WriteCard(const CardRow& card);
  using Waiting_ = std::variant<Verdict, CardRow>;
  int WriteOne(const Waiting_& entry);
  // The SQLite result of trying `entry` now (with db_mutex_ held), setting the store aside
  // or unusable as its result says; true when it is written, or waits for a lock.
  bool Keep(Waiting_ entry);
  void StartWriter();
  void Writes();

  Connection db_;
  Statement begin_;
  Statement commit_;
  Statement insert_item_;
  Statement select_item_;
  Statement insert_;
  Statement update_recent_;
  Statement update_tally_;
  std::filesystem::path path_;
  std::optional<std::filesystem::path> set_aside_;
  std::atomic<bool> usable_{true};  // also set by the writing thread
  std::thread checkpointer_;
  std::mutex checkpoint_mutex_;
  std::condition_variable checkpoint_wanted_;
  bool checkpoint_due_ = false;
  bool stopping_ = false;
  // Held by every use of db_; the writing thread holds it for one attempt at a time.
  std::mutex db_mutex_;
  std::deque<Waiting_> waiting_;
  std::thread writer_;
  std::condition_variable writer_wanted_;
  std::condition_variable written_;
  bool writer_stop_ = false;
};

// What the checker reads, without changing anything on disk.
struct ExerciseSummary {
  Exercise exercise = Exercise::kDeclension;
  std::int64_t verdicts = 0;
  std::int64_t right = 0;
};
struct StoreSummary {
  bool present = false;
  bool readable = false;
  std::string why;  // when it is present but cannot be read
  int schema_version = 0;
  std::int64_t rows = 0;
  std::int64_t first_ms = 0;
  std::int64_t last_ms = 0;
  std::vector<ExerciseSummary> exercises;  // those with verdicts, in exercise order
};
StoreSummary InspectStore(const std::filesystem::path& folder);

// Opens the store of `folder` read-only, as the checker and the progress window read it;
// false (and `why`) when there is none of ours or it cannot be read. `check_whole` runs
// the quick check first, which reads the whole file (a window that must open at once
// leaves it to the store's own opening, and reads a damaged file as far as it goes).
bool OpenStoreForReading(const std::filesystem::path& folder, Connection* db, std::string* why,
                         bool check_whole = true);

// Every verdict in the order given, read-only; a verdict whose item is missing is still
// given, with an exercise of no name and empty item texts. Calls `row` for each; false when the store
// cannot be read (`why` says why).
struct StoredVerdict {
  std::int64_t id = 0;
  Verdict verdict;
};
bool ReadVerdicts(const std::filesystem::path& folder,
                  const std::function<void(const StoredVerdict&)>& row, std::string* why);

// "2026-12-18T20:39:43.123Z".
std::string UtcText(std::int64_t ms);
std::int64_t NowMs();

// Tests only: the faults a real disk meets, through SQLite's own file layer. `create_error`
// refuses to create files (a read-only folder, also for a test that runs as root);
// `full_after_bytes`, when not negative, fails every write once that many bytes were
// written through the layer (a full disk). Faults set after a store opened reach it too.
struct StoreFaults {
  bool create_error = false;
  std::int64_t full_after_bytes = -1;
};
void SetStoreFaultsForTesting(const StoreFaults& faults);

// The SQL of each migration: entry v takes a store from version v to v + 1. Tests build
// every earlier version from these.
const std::vector<const char*>& Migrations();

}  // namespace verbarium::progress
