#pragma once

// Files that lie beside a progress store after a kill, or that another database left: the
// set the program sets aside and the checker reads, built with SQLite itself.

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "temp_folder.h"

namespace verbarium::testing {

// Runs `sql` on the database at `path` and closes it without folding its -wal in: the
// files are left as a process killed after its commits leaves them.
inline bool RunLeavingJournal(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// The -wal of another database: a table of 500 rows, never checkpointed.
inline std::string OtherDatabaseWal() {
  TempFolder other;
  const std::filesystem::path path = other / "other.sqlite";
  std::string sql = "PRAGMA journal_mode = WAL; CREATE TABLE t (n INTEGER, text TEXT);";
  for (int n = 0; n < 500; ++n) sql += "INSERT INTO t VALUES (" + std::to_string(n) + ", 'row');";
  RunLeavingJournal(path, sql);
  return TempFolder::ReadFile(path.string() + "-wal");
}

// The hot rollback journal of another database: a transaction over its 500 rows that had
// spilled to the journal when its process died.
inline std::string OtherDatabaseHotJournal() {
  TempFolder other;
  const std::filesystem::path path = other / "other.sqlite";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  std::string sql = "CREATE TABLE t (n INTEGER, text TEXT); BEGIN;";
  for (int n = 0; n < 500; ++n) {
    sql += "INSERT INTO t VALUES (" + std::to_string(n) + ", '" + std::string(200, 'x') + "');";
  }
  sql += "COMMIT; PRAGMA cache_size = 1; BEGIN; UPDATE t SET text = 'changed';";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  const std::string journal = TempFolder::ReadFile(path.string() + "-journal");
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return journal;
}

inline std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
  return bytes;
}

// Every file of a folder with its bytes.
inline std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = TempFolder::ReadFile(entry.path());
  }
  return files;
}

}  // namespace verbarium::testing
