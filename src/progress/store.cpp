#include "progress/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

#include "progress/fault_vfs.h"

namespace verbarium::progress {
namespace {

namespace fs = std::filesystem;

// Long enough for another copy of the program to finish its write, short enough that a
// verdict never waits noticeably.
constexpr int kBusyMilliseconds = 2000;
// How long one write waits for a lock once the store is open.
constexpr int kAttemptMilliseconds = 20;

// Version 0 is an empty file; entry v takes a store from v to v + 1. A released entry
// never changes: a later schema adds an entry.
const std::vector<const char*> kMigrations = {
    // 1: the items asked, the verdicts on them, the cards' schedules.
    // An item's text is kept once; a verdict names it by number.
    "CREATE TABLE items ("
    " id INTEGER PRIMARY KEY,"
    " exercise INTEGER NOT NULL,"
    " paradigm TEXT NOT NULL,"
    " word TEXT NOT NULL,"
    " cell TEXT NOT NULL,"
    " detail TEXT NOT NULL,"
    // Also the way from a grid cell to its items: (exercise, paradigm, cell) leads.
    " UNIQUE (exercise, paradigm, cell, word, detail));"
    "CREATE TABLE verdicts ("
    " id INTEGER PRIMARY KEY,"
    " at_ms INTEGER NOT NULL,"
    " item INTEGER NOT NULL REFERENCES items(id),"
    " expected TEXT NOT NULL,"
    " given TEXT NOT NULL,"
    " right INTEGER NOT NULL,"
    " shown_first INTEGER NOT NULL,"
    " answer_ms INTEGER NOT NULL,"
    " vowel_length INTEGER NOT NULL,"
    " diagnosis TEXT,"
    " diagnosis_cells TEXT);"
    // The rowid ends every index entry, so an item's last answers are the last entries
    // under its number.
    "CREATE INDEX verdicts_by_item ON verdicts(item);"
    "CREATE INDEX verdicts_by_time ON verdicts(at_ms);"
    "CREATE TABLE cards ("
    " list_file TEXT NOT NULL,"
    " word TEXT NOT NULL,"
    " translation TEXT NOT NULL,"
    " stability REAL NOT NULL,"
    " difficulty REAL NOT NULL,"
    " due_ms INTEGER NOT NULL,"
    " reviews INTEGER NOT NULL,"
    " lapses INTEGER NOT NULL,"
    " last_review_ms INTEGER NOT NULL,"
    " PRIMARY KEY (list_file, word, translation)) WITHOUT ROWID;"
    "CREATE INDEX cards_by_due ON cards(list_file, due_ms);",
    // 2: the progress window's readers. A span of days is read from the time index alone
    // once it holds the item and the verdict; the wrong answers, a third or less, get an
    // index of their own, so that an item's misses are counted without reading the rows
    // and its confusions read the wrong rows alone. (The diagnoses stay out of it: in the
    // index they would cost a tenth more on disk.)
    "DROP INDEX IF EXISTS verdicts_by_time;"
    "CREATE INDEX verdicts_by_day ON verdicts(at_ms, item, right);"
    "CREATE INDEX verdicts_wrong ON verdicts(item, right) WHERE right = 0;",
    // 3: when a card was first reviewed, for the daily allowance of new cards.
    "ALTER TABLE cards ADD COLUMN first_review_ms INTEGER NOT NULL DEFAULT 0;",
    // 4: the due day as the student's local day number (days since 1970-01-01 on the local
    // calendar), which reads back as the same day at any offset. Until now it was the UTC
    // moment of the local midnight at the saving offset, within 12 hours of the day's UTC
    // midnight for every offset from -11:59 to +12:00: rounding finds the day.
    "ALTER TABLE cards RENAME COLUMN due_ms TO due_day;"
    "UPDATE cards SET due_day = (due_day + 43200000) / 86400000;"
    // When the whole file was last checked: a start checks it whole once a week, or
    // when this row is gone (a read or write failed), and otherwise only what is cheap.
    "CREATE TABLE checks (whole_ms INTEGER NOT NULL);"
    // What the weak-forms draw and the chart of days read, kept with every verdict so that
    // neither reads years of verdicts: each item's last ten answers as bits (bit 0 the
    // newest, 1 right and not shown first) with its last right answer; each quarter hour's
    // answers per exercise (every UTC offset is a whole number of quarter hours, so they
    // add up to the local days of any offset).
    "CREATE TABLE recents ("
    " item INTEGER PRIMARY KEY REFERENCES items(id),"
    " recent_right INTEGER NOT NULL,"
    " recent_count INTEGER NOT NULL,"
    " last_ms INTEGER NOT NULL,"
    " last_right_ms INTEGER);"
    "CREATE TABLE tallies ("
    " quarter INTEGER NOT NULL,"
    " exercise INTEGER NOT NULL,"
    " answers INTEGER NOT NULL,"
    " right INTEGER NOT NULL,"
    " PRIMARY KEY (quarter, exercise)) WITHOUT ROWID;"
    "INSERT INTO recents (item, recent_right, recent_count, last_ms, last_right_ms)"
    " SELECT item, sum(ok << (n - 1)), count(*), max(CASE WHEN n = 1 THEN at_ms END),"
    "  (SELECT w.at_ms FROM verdicts AS w WHERE w.item = r.item AND w.right != 0"
    "   AND w.shown_first = 0 ORDER BY w.id DESC LIMIT 1)"
    " FROM (SELECT item, at_ms, (right != 0 AND shown_first = 0) AS ok,"
    "  row_number() OVER (PARTITION BY item ORDER BY id DESC) AS n FROM verdicts) AS r"
    " WHERE n <= 10 GROUP BY item;"
    "INSERT INTO tallies (quarter, exercise, answers, right)"
    " SELECT v.at_ms / 900000 - (v.at_ms % 900000 < 0), coalesce(i.exercise, 0), count(*),"
    "  sum(v.right != 0) FROM verdicts AS v LEFT JOIN items AS i ON i.id = v.item"
    " GROUP BY 1, 2;",
};

constexpr const char* kInsertItem =
    "INSERT OR IGNORE INTO items (exercise, paradigm, cell, word, detail) VALUES (?, ?, ?, ?, ?)";
constexpr const char* kSelectItem =
    "SELECT id FROM items WHERE exercise = ? AND paradigm = ? AND cell = ? AND word = ?"
    " AND detail = ?";
constexpr const char* kUpdateRecent =
    "INSERT INTO recents (item, recent_right, recent_count, last_ms, last_right_ms)"
    " VALUES (?1, ?2, 1, ?3, CASE WHEN ?2 THEN ?3 END) ON CONFLICT (item) DO UPDATE SET"
    " recent_right = ((recent_right << 1) | excluded.recent_right) & 1023,"
    " recent_count = min(recent_count + 1, 10), last_ms = excluded.last_ms,"
    " last_right_ms = coalesce(excluded.last_right_ms, last_right_ms)";
constexpr const char* kUpdateTally =
    "INSERT INTO tallies (quarter, exercise, answers, right) VALUES (?, ?, 1, ?)"
    " ON CONFLICT (quarter, exercise) DO UPDATE SET answers = answers + 1,"
    " right = right + excluded.right";
constexpr const char* kInsertVerdict =
    "INSERT INTO verdicts (at_ms, item, expected, given, right, shown_first, answer_ms,"
    " vowel_length, diagnosis, diagnosis_cells) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

std::string Message(sqlite3* db, int rc) {
  return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Whether `rc` means the file holds no store we can use, rather than a disk or folder we
// cannot use: the disk's errors never set a file aside.
bool IsDamage(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
    case SQLITE_INTERRUPT:
    case SQLITE_MISUSE:
      return false;
    default:
      return true;
  }
}

// A database read from a file the student did not write with us: no function with side
// effects runs from its schema, and its schema cannot be written by SQL.
void Harden(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
}

int UserVersion(sqlite3* db, int* version) {
  Statement statement(db, "PRAGMA user_version");
  if (!statement.ok()) return sqlite3_errcode(db);
  const int rc = statement.Step();
  if (rc != SQLITE_ROW) return rc;
  *version = static_cast<int>(statement.Int(0));
  return SQLITE_OK;
}

// "ok", or what the check found first, or the error that stopped it.
int QuickCheck(sqlite3* db, std::string* found, const char* pragma = "PRAGMA quick_check(1)") {
  Statement statement(db, pragma);
  if (!statement.ok()) return sqlite3_errcode(db);
  const int rc = statement.Step();
  if (rc != SQLITE_ROW) return rc;
  *found = statement.Text(0);
  return SQLITE_OK;
}

enum class Trouble { kNone, kDamage, kDisk };

struct Attempt {
  Trouble trouble = Trouble::kNone;
  std::string why;
  int code = SQLITE_OK;
  // Another copy of the program held the file for longer than the busy timeout.
  bool busy() const { return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED; }
};

Attempt Damaged(std::string why) { return {Trouble::kDamage, std::move(why)}; }
Attempt DiskTrouble(std::string why) { return {Trouble::kDisk, std::move(why)}; }
Attempt FromCode(sqlite3* db, int rc) {
  return {IsDamage(rc) ? Trouble::kDamage : Trouble::kDisk, Message(db, rc), rc};
}

Attempt Migrate(sqlite3* db) {
  // IMMEDIATE: a second copy starting at the same moment waits here, then finds the
  // migration done.
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return FromCode(db, rc);
  int version = 0;
  rc = UserVersion(db, &version);
  if (rc == SQLITE_OK && version > kSchemaVersion) {
    Exec(db, "ROLLBACK");
    return Damaged("schema " + std::to_string(version) + " is newer than this program's");
  }
  for (int v = version; rc == SQLITE_OK && v < kSchemaVersion; ++v) {
    rc = sqlite3_exec(db, kMigrations[static_cast<std::size_t>(v)], nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK && version < kSchemaVersion) {
    // A number of ours, not outside input: PRAGMA takes no bound parameter.
    const std::string set = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    rc = sqlite3_exec(db, set.c_str(), nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Attempt attempt = FromCode(db, rc);
    Exec(db, "ROLLBACK");
    return attempt;
  }
  return {};
}

// The schema that migrations 1..version leave, as sqlite_master lists it: built once per
// version in memory from the migrations themselves, so a store created now and one
// migrated from version 1 compare alike.
using SchemaRows = std::vector<std::string>;

SchemaRows SchemaOf(sqlite3* db, int* rc) {
  SchemaRows rows;
  Statement select(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
  if (!select.ok()) {
    *rc = sqlite3_errcode(db);
    return rows;
  }
  while ((*rc = select.Step()) == SQLITE_ROW) {
    rows.push_back(select.Text(0) + '\x1f' + select.Text(1) + '\x1f' + select.Text(2) + '\x1f' +
                   select.Text(3));
  }
  if (*rc == SQLITE_DONE) *rc = SQLITE_OK;
  return rows;
}

const SchemaRows& ReferenceSchema(int version) {
  static const std::vector<SchemaRows> schemas = [] {
    std::vector<SchemaRows> all(static_cast<std::size_t>(kSchemaVersion) + 1);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    Connection db(raw);
    for (int v = 1; v <= kSchemaVersion; ++v) {
      Exec(raw, kMigrations[static_cast<std::size_t>(v - 1)]);
      int rc = SQLITE_OK;
      all[static_cast<std::size_t>(v)] = SchemaOf(raw, &rc);
    }
    return all;
  }();
  return schemas[static_cast<std::size_t>(version)];
}

// What lies in the folder beside the file, looked at before SQLite opens anything: SQLite
// would play a journal back into the file, or read a -wal as the file's own.
struct Companions {
  bool journal = false;  // a rollback journal SQLite would play back into the file
  bool wal = false;      // a -wal with something in it
  bool wal_mode = false; // the file's header says it is written through a -wal
  bool empty = true;     // the file holds no page yet
};

bool NotEmpty(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return !error && size > 0;
}

// SQLite's lock bytes: a writer holds the reserved byte while its journal exists.
constexpr off_t kReservedByte = 0x40000001;

// Whether a rollback journal lies beside the file that SQLite would play back into it
// (SQLite's "hot journal"): it has a header, the file has pages, and no process is
// writing it (holds the reserved lock). A copy of the program creating the store writes
// such a journal for a moment, under that lock.
bool HotJournal(const fs::path& path, int fd, bool file_empty) {
  const std::string journal = path.string() + "-journal";
  if (file_empty || !NotEmpty(journal)) return false;
  const int jfd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
  if (jfd < 0) return false;
  char first = 0;
  const bool header = ::read(jfd, &first, 1) == 1 && first != 0;
  ::close(jfd);
  if (!header) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kReservedByte;
  lock.l_len = 1;
  if (::fcntl(fd, F_GETLK, &lock) != 0) return false;
  return lock.l_type == F_UNLCK;
}

// Reads what it needs without SQLite. (It opens and closes the file: the store's own
// connections in this process are closed whenever it runs.)
Companions LookBeside(const fs::path& path) {
  Companions c;
  c.wal = NotEmpty(path.string() + "-wal");
  unsigned char header[100] = {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    const ssize_t n = ::read(fd, header, sizeof header);
    c.empty = n <= 0;
    // Bytes 18 and 19: the file format's write and read versions, 2 for WAL.
    c.wal_mode = n == static_cast<ssize_t>(sizeof header) && header[18] == 2 && header[19] == 2;
    c.journal = HotJournal(path, fd, c.empty);
    ::close(fd);
  }
  return c;
}

// Why the files beside the store are not its own, if they are not. Our store is always
// written through a -wal, so a rollback journal beside it belongs to another database (or
// another program); so does a -wal beside a file that is not in WAL mode.
std::optional<std::string> ForeignCompanions(const Companions& c) {
  if (c.journal) return "a rollback journal of another database lies beside it";
  if (c.wal && !c.wal_mode) return "a -wal of another database lies beside it";
  return std::nullopt;
}

// The cheap checks of a start, shared with the checker: the version, and every table,
// column and index the one that version of the program wrote. `version` and `objects`
// come from one read.
std::optional<std::string> SchemaTrouble(sqlite3* db, int version, std::int64_t objects,
                                         int* rc) {
  *rc = SQLITE_OK;
  if (version > kSchemaVersion) {
    return "schema " + std::to_string(version) + " is newer than this program's";
  }
  if (version == 0) {
    if (objects != 0) return std::string("the file is another program's database");
    return std::nullopt;
  }
  if (version < 0) return std::string("the file holds no progress of this program");
  const SchemaRows found = SchemaOf(db, rc);
  if (*rc != SQLITE_OK) return std::nullopt;
  if (found != ReferenceSchema(version)) {
    return "its tables are not the ones schema " + std::to_string(version) + " holds";
  }
  return std::nullopt;
}

constexpr std::int64_t kWeekMs = 7LL * 24 * 3600 * 1000;

// Whether this start must check the whole file: once a week, after a failure (the row is
// gone), and before a migration writes into the file.
bool WholeCheckDue(sqlite3* db, int version) {
  if (version < kSchemaVersion) return version > 0;
  Statement select(db, "SELECT max(whole_ms) FROM checks");
  if (!select.ok() || select.Step() != SQLITE_ROW || select.IsNull(0)) return true;
  const std::int64_t at = select.Int(0);
  const std::int64_t now = NowMs();
  return at > now || now - at >= kWeekMs;
}

void NoteWholeCheck(sqlite3* db) {
  Statement begin(db, "BEGIN IMMEDIATE");
  if (begin.Step() != SQLITE_DONE) return;
  Exec(db, "DELETE FROM checks");
  Statement insert(db, "INSERT INTO checks (whole_ms) VALUES (?)");
  insert.Bind(1, NowMs());
  const int rc = insert.Step();
  Exec(db, rc == SQLITE_DONE ? "COMMIT" : "ROLLBACK");
}

// Opens and checks the file, leaving `db` ready to prepare the insert. Nothing here writes
// into a file it may set aside: the companions are looked at before SQLite opens it, the
// connection never checkpoints on closing until the file has passed, and a migration
// waits for the whole check.
Attempt OpenChecked(const fs::path& path, Connection* db) {
  const Companions beside = LookBeside(path);
  if (std::optional<std::string> foreign = ForeignCompanions(beside)) return Damaged(*foreign);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           FaultLayerName());
  *db = Connection(raw);
  if (rc != SQLITE_OK) return FromCode(raw, rc);
  // Before the first read: closing must not fold a -wal into a file that may be set aside.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Harden(raw);
  // The version and what the file holds, read at one moment: a copy of the program
  // starting beside this one may be creating the tables right now.
  int version = 0;
  std::int64_t objects = 0;
  {
    Statement first(raw,
                    "SELECT (SELECT user_version FROM pragma_user_version),"
                    " (SELECT count(*) FROM sqlite_master)");
    rc = first.ok() ? first.Step() : sqlite3_errcode(raw);
    if (rc != SQLITE_ROW) return FromCode(raw, rc);
    version = static_cast<int>(first.Int(0));
    objects = first.Int(1);
  }
  if (std::optional<std::string> trouble = SchemaTrouble(raw, version, objects, &rc)) {
    return Damaged(*trouble);
  }
  if (rc != SQLITE_OK) return FromCode(raw, rc);
  // The whole file is read only when it is due; a migration writes into the file, so the
  // damage a write would not notice is looked for first, and a file set aside is the
  // student's own, unchanged.
  const bool whole = WholeCheckDue(raw, version);
  if (whole) {
    std::string found;
    rc = QuickCheck(raw, &found, "PRAGMA integrity_check(1)");
    if (rc != SQLITE_OK) return FromCode(raw, rc);
    if (found != "ok") return Damaged("the integrity check found: " + found);
  }
  {
    Statement mode(raw, "PRAGMA journal_mode = WAL");
    rc = mode.ok() ? mode.Step() : sqlite3_errcode(raw);
    if (rc != SQLITE_ROW) return FromCode(raw, rc);
    if (mode.Text(0) != "wal") return DiskTrouble("the folder does not allow a WAL journal");
  }
  // In WAL, NORMAL makes every commit a write into the journal before Record returns: a
  // killed process loses nothing, and no commit waits for the disk to sync.
  Exec(raw, "PRAGMA synchronous = NORMAL");
  // Once a checkpoint has folded the journal in, the next commit starts it again from its
  // beginning and cuts it back to the limit.
  const std::string limit = "PRAGMA journal_size_limit = " + std::to_string(kJournalLimitBytes / 2);
  Exec(raw, limit.c_str());
  if (version < kSchemaVersion) {
    Attempt migrated = Migrate(raw);
    if (migrated.trouble != Trouble::kNone) return migrated;
  }
  if (whole || version < kSchemaVersion) NoteWholeCheck(raw);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {};
}

// progress-broken-YYYYMMDD-HHMMSS.sqlite in local time, with -2, -3 ... before the dot
// when that name is taken. Never replaces a file: the rename refuses an existing name.
bool SetAside(const fs::path& path, fs::path* moved, std::string* why) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const fs::path folder = path.parent_path();
  for (int n = 1; n < 1000; ++n) {
    std::string name = std::string("progress-broken-") + stamp;
    if (n > 1) name += "-" + std::to_string(n);
    const fs::path target = folder / (name + ".sqlite");
    int rc = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && errno == EINVAL) {
      // A file system without RENAME_NOREPLACE: a hard link also refuses an existing name.
      rc = ::link(path.c_str(), target.c_str());
      if (rc == 0) ::unlink(path.c_str());
    }
    if (rc == 0) {
      // The journal and its index belong with the file they were written for.
      for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path from = path.string() + suffix;
        const fs::path to = target.string() + suffix;
        if (::access(from.c_str(), F_OK) == 0) {
          renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
        }
      }
      *moved = target;
      return true;
    }
    if (errno != EEXIST) {
      *why = std::strerror(errno);
      return false;
    }
  }
  *why = "no free name to set the file aside";
  return false;
}

void Note(OpenReport* report, OpenOutcome outcome, std::string why, fs::path moved = {}) {
  if (report == nullptr) return;
  report->outcome = outcome;
  report->why = std::move(why);
  report->set_aside = std::move(moved);
}

}  // namespace

Connection::~Connection() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = other.db_;
    other.db_ = nullptr;
  }
  return *this;
}

Statement::Statement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
  }
  return *this;
}

void Statement::Bind(int index, std::string_view text) {
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
void Statement::Bind(int index, std::int64_t number) { sqlite3_bind_int64(stmt_, index, number); }
void Statement::Bind(int index, double number) { sqlite3_bind_double(stmt_, index, number); }
void Statement::BindNull(int index) { sqlite3_bind_null(stmt_, index); }
int Statement::Step() { return stmt_ != nullptr ? sqlite3_step(stmt_) : SQLITE_MISUSE; }
void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}
std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }
std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text != nullptr
             ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
             : std::string();
}
bool Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Store::Store(Connection db, fs::path path) : db_(std::move(db)), path_(std::move(path)) {}

std::optional<fs::path> Store::TakeSetAside() {
  std::lock_guard<std::mutex> lock(db_mutex_);
  return std::exchange(set_aside_, std::nullopt);
}

bool Store::Renew() {
  // The file goes aside as it is: no checkpoint folds the journal into it on the way.
  StopCheckpoints();
  for (Statement* statement : {&begin_, &commit_, &insert_item_, &select_item_, &insert_,
                               &update_recent_, &update_tally_}) {
    *statement = Statement();
  }
  if (db_.get() != nullptr) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db_ = Connection();
  fs::path moved;
  std::string why;
  if (!SetAside(path_, &moved, &why)) return false;
  set_aside_ = moved;
  Connection fresh;
  if (OpenChecked(path_, &fresh).trouble != Trouble::kNone) return false;
  db_ = std::move(fresh);
  if (!Prepare()) return false;
  StartCheckpoints();
  return true;
}

// The journal's length, in pages, at which a checkpoint is asked for (SQLite's default).
constexpr int kCheckpointPages = 1000;

int Store::JournalGrew(void* store, sqlite3*, const char*, int pages) {
  if (pages >= kCheckpointPages) {
    auto* self = static_cast<Store*>(store);
    {
      std::lock_guard<std::mutex> lock(self->checkpoint_mutex_);
      self->checkpoint_due_ = true;
    }
    self->checkpoint_wanted_.notify_one();
  }
  return SQLITE_OK;
}

void Store::StartCheckpoints() {
  sqlite3_wal_autocheckpoint(db_.get(), 0);
  sqlite3_wal_hook(db_.get(), &Store::JournalGrew, this);
  if (!checkpointer_.joinable()) {
    stopping_ = false;
    checkpoint_due_ = false;
    checkpointer_ = std::thread([this] { Checkpoints(); });
  }
}

void Store::StopCheckpoints() {
  {
    std::lock_guard<std::mutex> lock(checkpoint_mutex_);
    stopping_ = true;
  }
  checkpoint_wanted_.notify_one();
  if (checkpointer_.joinable()) checkpointer_.join();
}

void Store::Checkpoints() {
  std::unique_lock<std::mutex> lock(checkpoint_mutex_);
  for (;;) {
    checkpoint_wanted_.wait(lock, [this] { return checkpoint_due_ || stopping_; });
    if (stopping_) return;
    checkpoint_due_ = false;
    lock.unlock();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    FaultLayerName());
    Connection own(raw);
    if (raw != nullptr) {
      Harden(raw);
      // A connection that has read nothing has not looked at the journal's index, and its
      // checkpoint then copies nothing while saying it succeeded: one read first.
      Exec(raw, "SELECT count(*) FROM sqlite_master");
      sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    lock.lock();
  }
}

Store::~Store() {
  {
    // What still waits for a lock gets the busy timeout's time more, then is not kept.
    std::unique_lock<std::mutex> lock(db_mutex_);
    written_.wait_for(lock, std::chrono::milliseconds(kBusyMilliseconds),
                      [this] { return waiting_.empty(); });
    writer_stop_ = true;
    waiting_.clear();
  }
  writer_wanted_.notify_all();
  if (writer_.joinable()) writer_.join();
  StopCheckpoints();
  // Folds the journal into the file, so the folder holds one file between runs.
  if (usable_ && db_.get() != nullptr) sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                         nullptr);
}

bool Store::Prepare() {
  // An attempt from the window's thread never waits long for another copy's lock: past
  // this the verdict waits in memory instead.
  sqlite3_busy_timeout(db_.get(), kAttemptMilliseconds);
  begin_ = Statement(db_.get(), "BEGIN IMMEDIATE");
  commit_ = Statement(db_.get(), "COMMIT");
  insert_item_ = Statement(db_.get(), kInsertItem);
  select_item_ = Statement(db_.get(), kSelectItem);
  insert_ = Statement(db_.get(), kInsertVerdict);
  update_recent_ = Statement(db_.get(), kUpdateRecent);
  update_tally_ = Statement(db_.get(), kUpdateTally);
  return begin_.ok() && commit_.ok() && insert_item_.ok() && select_item_.ok() && insert_.ok() &&
         update_recent_.ok() && update_tally_.ok();
}

int Store::Write(const Verdict& v) {
  const bool in_transaction = sqlite3_get_autocommit(db_.get()) == 0;
  if (!in_transaction) {
    const int rc = begin_.Step();
    begin_.Reset();
    if (rc != SQLITE_DONE) return rc;
  }
  const auto bind_item = [&v](Statement& statement) {
    statement.Bind(1, static_cast<std::int64_t>(v.item.exercise));
    statement.Bind(2, v.item.paradigm);
    statement.Bind(3, v.item.cell);
    statement.Bind(4, v.item.word);
    statement.Bind(5, v.item.detail);
  };
  int rc = SQLITE_OK;
  std::int64_t item = 0;
  const std::int64_t at = v.at_ms != 0 ? v.at_ms : NowMs();
  bind_item(insert_item_);
  rc = insert_item_.Step();
  insert_item_.Reset();
  if (rc == SQLITE_DONE) {
    bind_item(select_item_);
    rc = select_item_.Step();
    if (rc == SQLITE_ROW) item = select_item_.Int(0);
    select_item_.Reset();
  }
  if (rc == SQLITE_ROW) {
    insert_.Bind(1, at);
    insert_.Bind(2, item);
    insert_.Bind(3, v.expected);
    insert_.Bind(4, v.given);
    insert_.Bind(5, std::int64_t{v.right});
    insert_.Bind(6, std::int64_t{v.shown_first});
    const double ms = std::isfinite(v.seconds) ? std::round(v.seconds * 1000) : 0;
    insert_.Bind(7, static_cast<std::int64_t>(std::clamp(ms, 0.0, 1e12)));
    insert_.Bind(8, std::int64_t{v.vowel_length});
    if (v.diagnosis) {
      insert_.Bind(9, *v.diagnosis);
      insert_.Bind(10, v.diagnosis_cells);
    }
    rc = insert_.Step();
    insert_.Reset();
  }
  if (rc == SQLITE_DONE) {
    update_recent_.Bind(1, item);
    update_recent_.Bind(2, std::int64_t{v.right && !v.shown_first});
    update_recent_.Bind(3, at);
    rc = update_recent_.Step();
    update_recent_.Reset();
  }
  if (rc == SQLITE_DONE) {
    update_tally_.Bind(1, at / 900'000 - (at % 900'000 < 0 ? 1 : 0));
    update_tally_.Bind(2, static_cast<std::int64_t>(v.item.exercise));
    update_tally_.Bind(3, std::int64_t{v.right});
    rc = update_tally_.Step();
    update_tally_.Reset();
  }
  if (in_transaction) return rc;
  if (rc == SQLITE_DONE) {
    rc = commit_.Step();
    commit_.Reset();
    if (rc == SQLITE_DONE) return rc;
  }
  // Nothing half-written stays behind: the item and its verdict go in together or not at all.
  if (sqlite3_get_autocommit(db_.get()) == 0) Exec(db_.get(), "ROLLBACK");
  return rc;
}

std::unique_ptr<Store> Store::Open(const fs::path& folder, OpenReport* report) {
  try {
    const fs::path path = folder / kStoreFileName;
    fs::path moved;
    for (int round = 0, waits = 0; round < 2; ++round) {
      Connection db;
      Attempt attempt = OpenChecked(path, &db);
      // Off the event loop: waiting out another copy's long write costs the student nothing.
      while (attempt.busy() && ++waits < 10) {
        db = Connection();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        attempt = OpenChecked(path, &db);
      }
      if (attempt.trouble == Trouble::kNone) {
        std::unique_ptr<Store> store(new Store(std::move(db), path));
        if (store->Prepare()) {
          store->StartCheckpoints();
          Note(report, moved.empty() ? OpenOutcome::kOpened : OpenOutcome::kSetAside,
               moved.empty() ? "" : "set aside", moved);
          return store;
        }
        // Of our version, yet without our tables: no store of ours.
        attempt = Damaged("the file holds no progress of this program");
        db = std::move(store->db_);
      }
      db = Connection();
      if (attempt.trouble == Trouble::kDisk || round == 1) {
        Note(report, OpenOutcome::kNotKept, attempt.why);
        return nullptr;
      }
      std::string why;
      if (!SetAside(path, &moved, &why)) {
        Note(report, OpenOutcome::kNotKept, attempt.why + "; it could not be set aside: " + why);
        return nullptr;
      }
    }
  } catch (...) {
    Note(report, OpenOutcome::kNotKept, "out of memory");
  }
  return nullptr;
}

static bool IsBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

int Store::WriteOne(const Waiting_& entry) {
  if (const Verdict* verdict = std::get_if<Verdict>(&entry)) return Write(*verdict);
  return WriteCard(std::get<CardRow>(entry));
}

bool Store::Keep(Waiting_ entry) {
  if (!usable_) return false;
  if (!waiting_.empty()) {
    // Behind the ones already waiting, so that the store keeps the order they were given.
    waiting_.push_back(std::move(entry));
    writer_wanted_.notify_one();
    return true;
  }
  int rc = WriteOne(entry);
  if (rc == SQLITE_DONE) return true;
  if (IsBusy(rc)) {
    waiting_.push_back(std::move(entry));
    StartWriter();
    writer_wanted_.notify_one();
    return true;
  }
  const int primary = rc & 0xFF;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    if (!Renew()) {
      usable_ = false;
      return false;
    }
    rc = WriteOne(entry);
    if (rc == SQLITE_DONE) return true;
  }
  usable_ = false;
  return false;
}

void Store::StartWriter() {
  if (!writer_.joinable()) writer_ = std::thread([this] { Writes(); });
}

// The waiting entries, oldest first, one attempt at a time: between attempts the window's
// thread may take the connection, and a new entry joins the queue.
void Store::Writes() {
  constexpr auto kRetry = std::chrono::milliseconds(100);
  std::unique_lock<std::mutex> lock(db_mutex_);
  for (;;) {
    writer_wanted_.wait(lock, [this] { return writer_stop_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    if (!usable_) {
      waiting_.clear();
      written_.notify_all();
      continue;
    }
    const int rc = WriteOne(waiting_.front());
    if (rc == SQLITE_DONE) {
      waiting_.pop_front();
      if (waiting_.empty()) written_.notify_all();
      continue;
    }
    if (IsBusy(rc)) {
      if (writer_stop_) return;
      writer_wanted_.wait_for(lock, kRetry, [this] { return writer_stop_; });
      continue;
    }
    // Damage sets the file aside and the entry is tried again in the new store; anything
    // else but a lock: this run keeps nothing more.
    const int primary = rc & 0xFF;
    if ((primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) && Renew()) continue;
    usable_ = false;
  }
}

std::size_t Store::Waiting() {
  std::lock_guard<std::mutex> lock(db_mutex_);
  return waiting_.size();
}

std::size_t Store::Flush(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(db_mutex_);
  written_.wait_for(lock, wait, [this] { return waiting_.empty(); });
  return waiting_.size();
}

bool Store::Record(const Verdict& v) noexcept {
  try {
    std::lock_guard<std::mutex> lock(db_mutex_);
    return Keep(v);
  } catch (...) {
  }
  return false;
}

std::optional<CardRow> Store::LoadCard(const std::string& list_file, const std::string& word,
                                         const std::string& translation) noexcept {
  try {
    std::lock_guard<std::mutex> lock(db_mutex_);
    if (!usable_) return std::nullopt;
    // A schedule still waiting to be written is the newest.
    for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it) {
      if (const CardRow* card = std::get_if<CardRow>(&*it);
          card != nullptr && card->list_file == list_file && card->word == word &&
          card->translation == translation) {
        return *card;
      }
    }
    Statement select(db_.get(),
                     "SELECT stability, difficulty, due_day, reviews, lapses, last_review_ms,"
                     " first_review_ms FROM cards WHERE list_file = ? AND word = ? AND translation = ?");
    select.Bind(1, list_file);
    select.Bind(2, word);
    select.Bind(3, translation);
    if (select.Step() != SQLITE_ROW) return std::nullopt;
    return CardRow{list_file,
                     word,
                     translation,
                     select.Real(0),
                     select.Real(1),
                     select.Int(2),
                     static_cast<int>(select.Int(3)),
                     static_cast<int>(select.Int(4)),
                     select.Int(5),
                     select.Int(6)};
  } catch (...) {
    return std::nullopt;
  }
}

int Store::WriteCard(const CardRow& card) {
  Statement upsert(db_.get(),
                   "INSERT OR REPLACE INTO cards (list_file, word, translation, stability,"
                   " difficulty, due_day, reviews, lapses, last_review_ms, first_review_ms)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  upsert.Bind(1, card.list_file);
  upsert.Bind(2, card.word);
  upsert.Bind(3, card.translation);
  upsert.Bind(4, card.stability);
  upsert.Bind(5, card.difficulty);
  upsert.Bind(6, card.due_day);
  upsert.Bind(7, std::int64_t{card.reviews});
  upsert.Bind(8, std::int64_t{card.lapses});
  upsert.Bind(9, card.last_review_ms);
  upsert.Bind(10, card.first_review_ms);
  return upsert.ok() ? upsert.Step() : sqlite3_errcode(db_.get());
}

bool Store::SaveCard(const CardRow& card) noexcept {
  try {
    std::lock_guard<std::mutex> lock(db_mutex_);
    return Keep(card);
  } catch (...) {
  }
  return false;
}

std::string FileUri(const fs::path& path) {
  std::string uri = "file:";
  char escaped[4];
  for (const char c : fs::absolute(path).string()) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      std::snprintf(escaped, sizeof escaped, "%%%02X", b);
      uri += escaped;
    }
  }
  return uri;
}


// Read-only, and never through the fault layer: the checker changes nothing on disk.
// Without a -wal beside it the file is all there is, and it is read as immutable, so that
// not even the journal's index is made beside it. With one (a copy of the program is
// running, or was killed) the journal is read too: through its index read-only when the
// index is there, else from a private copy of the two files, since SQLite would make the
// index beside the file. The files beside it are judged as the program judges them, and
// the same cheap checks run, with the whole check after them when asked.
bool OpenStoreForReading(const fs::path& folder, Connection* db, std::string* why,
                         bool check_whole) {
  const fs::path path = folder / kStoreFileName;
  const Companions beside = LookBeside(path);
  if (std::optional<std::string> foreign = ForeignCompanions(beside)) {
    *why = *foreign;
    return false;
  }
  std::error_code error;
  const bool index = fs::exists(fs::symlink_status(path.string() + "-shm", error));
  std::string uri = FileUri(path) + "?mode=ro&immutable=1";
  int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  std::optional<fs::path> copy;
  if (beside.wal && index) {
    uri = FileUri(path) + "?mode=ro&readonly_shm=1";
  } else if (beside.wal) {
    char pattern[] = "/tmp/verbarium-read-XXXXXX";
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp != nullptr && *tmp != '\0' ? std::string(tmp) : "/tmp") +
                       "/verbarium-read-XXXXXX";
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    const char* made = ::mkdtemp(name.data());
    if (made == nullptr) made = ::mkdtemp(pattern);
    if (made == nullptr) {
      *why = std::strerror(errno);
      return false;
    }
    copy = fs::path(made);
    fs::copy_file(path, *copy / kStoreFileName, error);
    if (!error) fs::copy_file(path.string() + "-wal", (*copy / kStoreFileName).string() + "-wal", error);
    if (error) {
      fs::remove_all(*copy, error);
      *why = "it could not be read: " + error.message();
      return false;
    }
    uri = FileUri(*copy / kStoreFileName);
    flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  }
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(uri.c_str(), &raw, flags, nullptr);
  *db = Connection(raw);
  Harden(raw);
  int version = 0;
  std::int64_t objects = 0;
  int check = rc;
  if (check == SQLITE_OK) {
    Statement first(raw,
                    "SELECT (SELECT user_version FROM pragma_user_version),"
                    " (SELECT count(*) FROM sqlite_master)");
    check = first.ok() ? first.Step() : sqlite3_errcode(raw);
    if (check == SQLITE_ROW) {
      version = static_cast<int>(first.Int(0));
      objects = first.Int(1);
      check = SQLITE_OK;
    }
  }
  // The copy's files are open now (the journal with the first read); it is gone with them.
  if (copy) fs::remove_all(*copy, error);
  if (check != SQLITE_OK) {
    *why = Message(raw, check);
    return false;
  }
  if (std::optional<std::string> trouble = SchemaTrouble(raw, version, objects, &check)) {
    *why = *trouble;
    return false;
  }
  if (check != SQLITE_OK) {
    *why = Message(raw, check);
    return false;
  }
  if (version == 0) {
    // An empty file: a new store to the program too. Read from memory, with our tables.
    sqlite3* empty = nullptr;
    sqlite3_open_v2(":memory:", &empty, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    *db = Connection(empty);
    for (const char* sql : kMigrations) Exec(empty, sql);
    return true;
  }
  if (!check_whole) return true;
  std::string found;
  check = QuickCheck(raw, &found, "PRAGMA integrity_check(1)");
  if (check != SQLITE_OK || found != "ok") {
    *why = check != SQLITE_OK ? Message(raw, check) : "the integrity check found: " + found;
    return false;
  }
  return true;
}

StoreSummary InspectStore(const fs::path& folder) {
  StoreSummary summary;
  std::error_code error;
  summary.present = fs::exists(fs::symlink_status(folder / kStoreFileName, error));
  if (!summary.present) return summary;
  Connection db;
  if (!OpenStoreForReading(folder, &db, &summary.why)) return summary;
  Statement totals(db.get(), "SELECT count(*), min(at_ms), max(at_ms) FROM verdicts");
  Statement per(db.get(),
                "SELECT items.exercise, count(*), sum(verdicts.right != 0) FROM verdicts"
                " LEFT JOIN items ON items.id = verdicts.item GROUP BY items.exercise"
                " ORDER BY items.exercise");
  if (!totals.ok() || !per.ok()) {
    summary.why = sqlite3_errmsg(db.get());
    return summary;
  }
  int rc = totals.Step();
  if (rc != SQLITE_ROW) {
    summary.why = Message(db.get(), rc);
    return summary;
  }
  summary.rows = totals.Int(0);
  summary.first_ms = totals.Int(1);
  summary.last_ms = totals.Int(2);
  while ((rc = per.Step()) == SQLITE_ROW) {
    if (const std::optional<Exercise> exercise = ExerciseFromNumber(per.Int(0))) {
      summary.exercises.push_back({*exercise, per.Int(1), per.Int(2)});
    }
  }
  if (rc != SQLITE_DONE) {
    summary.why = Message(db.get(), rc);
    return summary;
  }
  summary.schema_version = kSchemaVersion;
  summary.readable = true;
  return summary;
}

bool ReadVerdicts(const fs::path& folder, const std::function<void(const StoredVerdict&)>& row,
                  std::string* why) {
  Connection db;
  std::string cause;
  if (!OpenStoreForReading(folder, &db, &cause)) {
    if (why != nullptr) *why = cause;
    return false;
  }
  Statement select(db.get(),
                   "SELECT v.id, v.at_ms, i.exercise, i.paradigm, i.word, i.cell, i.detail,"
                   " v.expected, v.given, v.right, v.shown_first, v.answer_ms, v.vowel_length,"
                   " v.diagnosis, v.diagnosis_cells"
                   " FROM verdicts AS v LEFT JOIN items AS i ON i.id = v.item ORDER BY v.id");
  if (!select.ok()) {
    if (why != nullptr) *why = sqlite3_errmsg(db.get());
    return false;
  }
  int rc = 0;
  while ((rc = select.Step()) == SQLITE_ROW) {
    StoredVerdict stored;
    stored.id = select.Int(0);
    Verdict& v = stored.verdict;
    v.at_ms = select.Int(1);
    // A number of no exercise (or an item that is gone) stays as it is, named "?".
    v.item.exercise = static_cast<Exercise>(select.Int(2));
    v.item.paradigm = select.Text(3);
    v.item.word = select.Text(4);
    v.item.cell = select.Text(5);
    v.item.detail = select.Text(6);
    v.expected = select.Text(7);
    v.given = select.Text(8);
    v.right = select.Int(9) != 0;
    v.shown_first = select.Int(10) != 0;
    v.seconds = static_cast<double>(select.Int(11)) / 1000.0;
    v.vowel_length = select.Int(12) != 0;
    if (!select.IsNull(13)) v.diagnosis = select.Text(13);
    v.diagnosis_cells = select.Text(14);
    row(stored);
  }
  if (rc != SQLITE_DONE) {
    if (why != nullptr) *why = Message(db.get(), rc);
    return false;
  }
  return true;
}

std::string UtcText(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  const int millis = static_cast<int>(ms - static_cast<std::int64_t>(seconds) * 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[48];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", millis);
  return text;
}

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void SetStoreFaultsForTesting(const StoreFaults& faults) { SetFaultLayer(faults); }

const std::vector<const char*>& Migrations() { return kMigrations; }

}  // namespace verbarium::progress
