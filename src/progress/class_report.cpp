#include "progress/class_report.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "progress/item.h"
#include "progress/store.h"
#include "progress/verdicts_csv.h"

namespace verbarium::progress {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMsPerDay = 86'400'000;

std::int64_t DayOf(std::int64_t ms) { return ms / kMsPerDay - (ms % kMsPerDay < 0 ? 1 : 0); }

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The digits at [at, at + n) of `text` as a number, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t n) {
  if (at + n > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// "2026-12-18T20:39:43.123Z" (what UtcText writes; the seconds' fraction may be left out)
// or a bare date, as milliseconds since 1970 UTC.
std::optional<std::int64_t> UtcMs(std::string_view text) {
  const int y = Digits(text, 0, 4);
  const int m = Digits(text, 5, 2);
  const int d = Digits(text, 8, 2);
  if (y < 0 || m < 1 || m > 12 || d < 1 || d > 31 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  std::int64_t ms = DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * kMsPerDay;
  if (text.size() == 10) return ms;
  const int h = Digits(text, 11, 2);
  const int min = Digits(text, 14, 2);
  const int s = Digits(text, 17, 2);
  if (h < 0 || min < 0 || s < 0 || h > 23 || min > 59 || s > 60) return std::nullopt;
  ms += ((h * 60 + min) * 60 + s) * std::int64_t{1000};
  if (text.size() > 20 && text[19] == '.') {
    const int millis = Digits(text, 20, 3);
    if (millis >= 0) ms += millis;
  }
  return ms;
}

std::optional<int> ExerciseNumberOf(std::string_view text) {
  for (int n = 1; n <= kExerciseCount; ++n) {
    if (text == ExerciseName(static_cast<Exercise>(n))) return n;
  }
  if (!text.empty() && text.size() < 4 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::stoi(std::string(text));
  }
  return std::nullopt;
}

ClassCellKey KeyOf(int exercise, std::string_view paradigm, std::string_view cell,
                   std::string_view word) {
  // The vocabulary test's cells are its cards; every other exercise's cell gathers the
  // words asked there.
  if (exercise == static_cast<int>(Exercise::kVocabulary)) {
    return {exercise, std::string(paradigm), "", std::string(word)};
  }
  return {exercise, std::string(paradigm), std::string(cell), ""};
}

struct ConfusionKey {
  int exercise = 0;
  std::string asked;
  std::string code;
  std::string cells;
  auto operator<=>(const ConfusionKey&) const = default;
};
struct ConfusionCount {
  std::int64_t count = 0;
  std::map<std::pair<std::string, std::string>, std::int64_t> forms;  // (expected, given)
};

// What one input adds up to: counts only.
struct StudentCounts {
  Tally tally;
  std::map<ClassCellKey, Tally> cells;
  std::unordered_set<std::int64_t> days;
  std::int64_t last_ms = 0;
  std::map<ConfusionKey, ConfusionCount> confusions;

  void Add(std::int64_t at_ms, bool right, Tally* cell) {
    ++tally.answers;
    if (right) ++tally.right;
    if (cell != nullptr) {
      ++cell->answers;
      if (right) ++cell->right;
    }
    days.insert(DayOf(at_ms));
    last_ms = std::max(last_ms, at_ms);
  }
  void Confused(int exercise, std::string_view asked, std::string_view code,
                std::string_view cells_named, std::string_view expected, std::string_view given) {
    ConfusionCount& c = confusions[{exercise, std::string(asked), std::string(code),
                                    std::string(cells_named)}];
    ++c.count;
    ++c.forms[{std::string(expected), std::string(given)}];
  }
};

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text == nullptr ? std::string_view()
                         : std::string_view(text, static_cast<std::size_t>(
                                                      sqlite3_column_bytes(statement, column)));
}


// Reads the store at `path` read-only as it stands. Without a journal beside it the file
// is all there is and it is read immutable, so nothing is made beside it; with one (the
// program is running, or was killed) the journal is read too, through the running
// program's shared memory, and nothing is folded into the file.
bool ReadStore(const fs::path& path, std::optional<std::int64_t> since_ms, StudentCounts* counts,
               std::string* why) {
  std::error_code error;
  const bool journal = fs::exists(fs::symlink_status(path.string() + "-wal", error));
  const std::string uri = FileUri(path) + (journal ? "?mode=ro" : "?mode=ro&immutable=1");
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(uri.c_str(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  Connection db(raw);
  const auto fail = [&](int code) {
    *why = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc);
  // A file from outside: nothing in it runs.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_busy_timeout(raw, 2000);

  // One read transaction: the items and the verdicts are of the same moment even while
  // the program goes on writing.
  if (sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return fail(rc);
  Statement version(raw, "PRAGMA user_version");
  if (!version.ok()) return fail(sqlite3_errcode(raw));
  int step = version.Step();
  if (step != SQLITE_ROW) return fail(step);
  if (version.Int(0) == 0) {
    *why = "it holds no progress store";
    return false;
  }

  Statement items(raw, "SELECT id, exercise, paradigm, word, cell FROM items");
  if (!items.ok()) return fail(sqlite3_errcode(raw));
  struct StoredItem {
    int exercise = 0;
    Tally* tally = nullptr;
    std::string cell;  // the cell asked, which a confusion names
  };
  std::unordered_map<std::int64_t, StoredItem> by_id;
  while ((step = items.Step()) == SQLITE_ROW) {
    sqlite3_stmt* s = items.get();
    const int exercise = static_cast<int>(items.Int(1));
    by_id[items.Int(0)] = {exercise,
                           &counts->cells[KeyOf(exercise, ColumnText(s, 2), ColumnText(s, 4),
                                                ColumnText(s, 3))],
                           std::string(ColumnText(s, 4))};
  }
  if (step != SQLITE_DONE) return fail(step);

  // One pass over the table itself (NOT INDEXED: an index on the time would cost a lookup
  // per row); the forms only of diagnosed answers, which are all a report names.
  Statement verdicts(raw,
                     "SELECT item, at_ms, right != 0 AND shown_first = 0, diagnosis,"
                     " CASE WHEN diagnosis IS NULL THEN NULL ELSE diagnosis_cells END,"
                     " CASE WHEN diagnosis IS NULL THEN NULL ELSE expected END,"
                     " CASE WHEN diagnosis IS NULL THEN NULL ELSE given END"
                     " FROM verdicts NOT INDEXED WHERE at_ms >= ?1");
  if (!verdicts.ok()) return fail(sqlite3_errcode(raw));
  verdicts.Bind(1, since_ms.value_or(INT64_MIN));
  while ((step = verdicts.Step()) == SQLITE_ROW) {
    sqlite3_stmt* s = verdicts.get();
    const auto found = by_id.find(sqlite3_column_int64(s, 0));
    // A verdict whose item is gone counts for the student, in no cell.
    const bool known = found != by_id.end() && found->second.exercise != 0;
    const bool right = sqlite3_column_int(s, 2) != 0;
    counts->Add(sqlite3_column_int64(s, 1), right, known ? found->second.tally : nullptr);
    if (known && sqlite3_column_type(s, 3) != SQLITE_NULL) {
      counts->Confused(found->second.exercise, found->second.cell, ColumnText(s, 3),
                       ColumnText(s, 4), ColumnText(s, 5), ColumnText(s, 6));
    }
  }
  if (step != SQLITE_DONE) return fail(step);
  return true;
}

// An RFC 4180 reader that streams a file record by record.
class CsvRecords {
 public:
  explicit CsvRecords(std::FILE* file) : file_(file) {}

  // False at the end of the file.
  bool Next(std::vector<std::string>* fields) {
    fields->clear();
    int c = Get();
    if (c == EOF) return false;
    fields->emplace_back();
    bool quoted = false;
    bool was_quoted = false;
    while (c != EOF) {
      std::string& field = fields->back();
      if (quoted) {
        if (c == '"') {
          const int next = Get();
          if (next == '"') {
            field += '"';
          } else {
            quoted = false;
            c = next;
            continue;
          }
        } else {
          field += static_cast<char>(c);
        }
      } else if (c == '"' && field.empty() && !was_quoted) {
        quoted = was_quoted = true;
      } else if (c == ',') {
        fields->emplace_back();
        was_quoted = false;
      } else if (c == '\n') {
        break;
      } else if (c == '\r') {
        // CR LF, or a lone CR, ends the record.
        const int next = Get();
        if (next != '\n' && next != EOF) Unget();
        break;
      } else {
        field += static_cast<char>(c);
      }
      c = Get();
    }
    return true;
  }

 private:
  int Get() {
    if (at_ == size_) {
      size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
      at_ = 0;
      if (size_ == 0) return EOF;
    }
    return static_cast<unsigned char>(buffer_[at_++]);
  }
  void Unget() { --at_; }

  std::FILE* file_;
  std::array<char, 1 << 16> buffer_{};
  std::size_t size_ = 0;
  std::size_t at_ = 0;
};

std::string FileName(const fs::path& path) { return path.filename().string(); }

// Reads a CSV that `progress --csv` wrote, by its header: columns may be in another
// order, and columns of another version are passed over. False when the header is no
// progress export's.
bool ReadCsv(const fs::path& path, std::optional<std::int64_t> since_ms, StudentCounts* counts,
             std::string* why) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    *why = FileName(path) + " cannot be opened.";
    return false;
  }
  struct Closer {
    std::FILE* f;
    ~Closer() { std::fclose(f); }
  } closer{file};
  CsvRecords records(file);
  std::vector<std::string> fields;
  if (!records.Next(&fields)) fields.clear();
  if (!fields.empty() && fields[0].starts_with("\xEF\xBB\xBF")) fields[0].erase(0, 3);
  const auto column = [&fields](std::string_view name) -> int {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (fields[i] == name) return static_cast<int>(i);
    }
    return -1;
  };
  const int time = column("time_utc");
  const int exercise = column("exercise");
  const int cell = column("cell");
  const int right = column("right");
  if (time < 0 || exercise < 0 || cell < 0 || right < 0) {
    *why = FileName(path) +
           " is no progress export: its first line names no time_utc, exercise, cell and right"
           " columns.";
    return false;
  }
  const int paradigm = column("paradigm");
  const int word = column("word");
  const int shown_first = column("shown_first");
  const int diagnosis = column("diagnosis");
  const int diagnosis_cells = column("diagnosis_cells");
  const int expected = column("expected");
  const int given = column("given");
  const auto at = [&fields](int i) -> std::string_view {
    return i >= 0 && static_cast<std::size_t>(i) < fields.size() ? std::string_view(fields[i])
                                                                  : std::string_view();
  };
  // Items repeat: their keys are looked up, not rebuilt, for each row.
  std::map<ClassCellKey, Tally>& cells = counts->cells;
  ClassCellKey key;
  while (records.Next(&fields)) {
    if (fields.size() == 1 && fields[0].empty()) continue;  // a blank line
    const std::optional<std::int64_t> ms = UtcMs(at(time));
    if (!ms) continue;  // a row that is no verdict's
    if (since_ms && *ms < *since_ms) continue;
    const std::optional<int> number = ExerciseNumberOf(at(exercise));
    const bool is_right = at(right) == "1" && at(shown_first) != "1";
    Tally* tally = nullptr;
    if (number) {
      key = KeyOf(*number, at(paradigm), at(cell), at(word));
      tally = &cells[key];
    }
    counts->Add(*ms, is_right, tally);
    if (number && !at(diagnosis).empty()) {
      counts->Confused(*number, at(cell), at(diagnosis), at(diagnosis_cells), at(expected),
                       at(given));
    }
  }
  if (std::ferror(file)) {
    *why = FileName(path) + " could not be read to its end.";
    return false;
  }
  return true;
}

enum class InputKind { kStore, kCsv, kNone };

InputKind KindOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  if (in.gcount() == sizeof head && std::string_view(head, sizeof head) ==
                                        std::string_view("SQLite format 3\0", 16)) {
    return InputKind::kStore;
  }
  return in.gcount() > 0 ? InputKind::kCsv : InputKind::kNone;
}

// Reads one input into `counts`; false (and a sentence naming it) when it gives nothing.
bool ReadInput(const ClassInput& input, std::optional<std::int64_t> since_ms,
               StudentCounts* counts, std::string* why) {
  std::error_code error;
  fs::path path = input.path;
  if (fs::is_directory(path, error)) {
    path /= kStoreFileName;
    if (!fs::exists(fs::symlink_status(path, error))) {
      *why = FileName(input.path) + " holds no progress.sqlite.";
      return false;
    }
  }
  if (!fs::is_regular_file(path, error)) {
    *why = input.path.string() + " is no file or folder that can be read.";
    return false;
  }
  switch (KindOf(path)) {
    case InputKind::kStore: {
      std::string cause;
      if (ReadStore(path, since_ms, counts, &cause)) return true;
      *why = FileName(path) + " cannot be read and was skipped: " + cause + ".";
      return false;
    }
    case InputKind::kCsv:
      return ReadCsv(path, since_ms, counts, why);
    case InputKind::kNone:
      break;
  }
  *why = FileName(path) + " is empty.";
  return false;
}

bool Weaker(const Tally& a, const Tally& b) {
  // Shares compared exactly, as fractions: a/b < c/d.
  const std::int64_t left = a.right * b.answers;
  const std::int64_t right = b.right * a.answers;
  if (left != right) return left < right;
  return a.answers > b.answers;
}

std::string Fraction(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.3f", share);
  return text;
}

}  // namespace

ClassInput ParseClassInput(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  std::error_code error;
  if (equals != std::string_view::npos && equals > 0 &&
      argument.substr(0, equals).find('/') == std::string_view::npos &&
      !fs::exists(fs::path(std::string(argument)), error)) {
    return {std::string(argument.substr(0, equals)),
            fs::path(std::string(argument.substr(equals + 1)))};
  }
  fs::path path{std::string(argument)};
  const fs::path clean = path.lexically_normal();
  fs::path named = clean.has_filename() ? clean : clean.parent_path();
  if (fs::is_directory(path, error) || named.filename() == kStoreFileName) {
    if (named.filename() == kStoreFileName) named = named.parent_path();
    // "." and ".." are named by the folder they are.
    if (named.empty() || named.filename() == "." || named.filename() == "..") {
      named = fs::absolute(named, error).lexically_normal();
      if (!named.has_filename()) named = named.parent_path();
    }
    return {named.filename().string(), path};
  }
  return {named.stem().string(), path};
}

std::optional<std::int64_t> DateMs(std::string_view date) {
  if (date.size() != 10) return std::nullopt;
  return UtcMs(date);
}

ClassReport MakeClassReport(const std::vector<ClassInput>& inputs,
                            std::optional<std::int64_t> since_ms) {
  ClassReport report;
  report.since_ms = since_ms;
  std::map<ClassCellKey, ClassCell> cells;
  struct ClassConfusionCount {
    std::int64_t count = 0;
    int students = 0;
    std::map<std::pair<std::string, std::string>, std::int64_t> forms;
  };
  std::map<ConfusionKey, ClassConfusionCount> confusions;
  std::set<std::string> names;
  for (const ClassInput& input : inputs) {
    // Two inputs of one name are told apart, in the order given.
    std::string name = input.name.empty() ? "?" : input.name;
    for (int n = 2; names.contains(name); ++n) name = input.name + " (" + std::to_string(n) + ")";
    names.insert(name);

    StudentCounts counts;
    std::string why;
    if (!ReadInput(input, since_ms, &counts, &why)) {
      report.refused.push_back({name, why});
      continue;
    }
    StudentFigures student;
    student.name = name;
    student.tally = counts.tally;
    student.days_active = static_cast<int>(counts.days.size());
    student.last_ms = counts.last_ms;
    for (auto& [key, tally] : counts.cells) {
      if (tally.answers == 0) continue;
      ClassCell& cell = cells[key];
      cell.key = key;
      cell.tally.answers += tally.answers;
      cell.tally.right += tally.right;
      ++cell.students;
      if (tally.right * 2 < tally.answers) ++cell.below_half;
      student.cells.emplace(key, tally);
      if (tally.answers >= kWeakestMinimum) student.weakest.emplace_back(key, tally);
    }
    std::stable_sort(student.weakest.begin(), student.weakest.end(),
                     [](const auto& a, const auto& b) { return Weaker(a.second, b.second); });
    if (student.weakest.size() > static_cast<std::size_t>(kWeakestShown)) {
      student.weakest.resize(kWeakestShown);
    }
    for (auto& [key, count] : counts.confusions) {
      ClassConfusionCount& c = confusions[key];
      c.count += count.count;
      ++c.students;
      for (auto& [forms, n] : count.forms) c.forms[forms] += n;
    }
    report.tally.answers += student.tally.answers;
    report.tally.right += student.tally.right;
    report.students.push_back(std::move(student));
  }
  for (auto& [key, cell] : cells) report.cells.push_back(std::move(cell));
  std::stable_sort(report.cells.begin(), report.cells.end(),
                   [](const ClassCell& a, const ClassCell& b) { return Weaker(a.tally, b.tally); });
  for (auto& [key, c] : confusions) {
    ClassConfusion confusion{key.exercise, key.asked, key.code, key.cells, c.count, c.students,
                             "", ""};
    std::int64_t most = 0;
    for (const auto& [forms, n] : c.forms) {
      if (n > most) {
        most = n;
        confusion.expected = forms.first;
        confusion.given = forms.second;
      }
    }
    report.confusions.push_back(std::move(confusion));
  }
  std::stable_sort(report.confusions.begin(), report.confusions.end(),
                   [](const ClassConfusion& a, const ClassConfusion& b) {
                     return a.count != b.count ? a.count > b.count : a.students > b.students;
                   });
  if (report.confusions.size() > static_cast<std::size_t>(kClassConfusionsShown)) {
    report.confusions.resize(kClassConfusionsShown);
  }
  return report;
}

std::string ClassReportCsv(const ClassReport& report) {
  std::string csv =
      "kind,name,exercise,paradigm,cell,word,answers,right,share_right,students,"
      "students_below_half,days_active,last_day,diagnosis,diagnosis_cells,expected,given,note\r\n";
  const auto row = [&csv](std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
      if (!first) csv += ',';
      first = false;
      csv += CsvField(field);
    }
    csv += "\r\n";
  };
  const auto exercise = [](int number) -> std::string {
    if (const std::optional<Exercise> e = ExerciseFromNumber(number)) return ExerciseName(*e);
    return std::to_string(number);
  };
  const auto n = [](std::int64_t v) { return std::to_string(v); };
  row({"class", "", "", "", "", "", n(report.tally.answers), n(report.tally.right),
       Fraction(report.tally.Share()), n(static_cast<std::int64_t>(report.students.size())), "",
       "", "", "", "", "", "",
       report.since_ms ? "since " + UtcText(*report.since_ms).substr(0, 10) : ""});
  for (const ClassCell& cell : report.cells) {
    row({"cell", "", exercise(cell.key.exercise), cell.key.paradigm, cell.key.cell, cell.key.word,
         n(cell.tally.answers), n(cell.tally.right), Fraction(cell.tally.Share()), n(cell.students),
         n(cell.below_half), "", "", "", "", "", "", ""});
  }
  for (const StudentFigures& student : report.students) {
    row({"student", student.name, "", "", "", "", n(student.tally.answers),
         n(student.tally.right), Fraction(student.tally.Share()), "", "", n(student.days_active),
         student.tally.answers > 0 ? UtcText(student.last_ms).substr(0, 10) : "", "", "", "", "",
         ""});
    for (const auto& [key, tally] : student.weakest) {
      row({"student_cell", student.name, exercise(key.exercise), key.paradigm, key.cell, key.word,
           n(tally.answers), n(tally.right), Fraction(tally.Share()), "", "", "", "", "", "", "",
           "", ""});
    }
  }
  for (const ClassConfusion& c : report.confusions) {
    row({"confusion", "", exercise(c.exercise), "", c.asked, "", n(c.count), "", "",
         n(c.students), "", "", "", c.code, c.cells, c.expected, c.given, ""});
  }
  for (const RefusedInput& refused : report.refused) {
    row({"refused", refused.name, "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
         refused.why});
  }
  return csv;
}

}  // namespace verbarium::progress
