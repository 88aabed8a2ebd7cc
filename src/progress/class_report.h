#pragma once

// A teacher's view of a class: many students' verdicts (their working folders, their
// progress.sqlite files, or the CSV that `progress --csv` wrote) merged into one report.
// Each input is read once, as a stream, and only counts per cell and per student are
// kept, so memory grows with the cells and the students, never with the rows. Nothing is
// written into an input: a store is opened read-only as it stands (a running program's
// journal included), and nothing is created beside it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verbarium::progress {

// One input as the teacher names it: "alice=../alice/progress.sqlite" or a bare path,
// which is named by its folder (a working folder, or the folder of a progress.sqlite) or
// its file name without extension.
struct ClassInput {
  std::string name;
  std::filesystem::path path;
};
ClassInput ParseClassInput(std::string_view argument);

// Where an answer belongs in the class's figures. The exercise's number as stored
// (1..6); `paradigm` and `cell` as the items keep them; `word` only for the vocabulary
// test, whose cells are its cards' words ("" for the drills and quizzes, whose cells
// gather every word asked there).
struct ClassCellKey {
  int exercise = 0;
  std::string paradigm;
  std::string cell;
  std::string word;
  auto operator<=>(const ClassCellKey&) const = default;
};

struct Tally {
  std::int64_t answers = 0;
  std::int64_t right = 0;  // right without "?" showing the answer first
  double Share() const {
    return answers > 0 ? static_cast<double>(right) / static_cast<double>(answers) : 0.0;
  }
};

// The class's figure of one cell.
struct ClassCell {
  ClassCellKey key;
  Tally tally;
  int students = 0;    // who answered it
  int below_half = 0;  // of them, those with fewer than half right
};

// A confusion the diagnoses recorded, across the class: the cell asked, the diagnosis
// and its cells, how often and by how many students, and the wrong form given most often
// for it with the form expected (the only answer text a report holds).
struct ClassConfusion {
  int exercise = 0;
  std::string asked;
  std::string code;
  std::string cells;
  std::int64_t count = 0;
  int students = 0;
  std::string expected;
  std::string given;
};

struct StudentFigures {
  std::string name;
  Tally tally;
  int days_active = 0;       // distinct UTC days with an answer
  std::int64_t last_ms = 0;  // the last answer's time
  std::map<ClassCellKey, Tally> cells;
  // Weakest first, those with at least kWeakestMinimum answers.
  std::vector<std::pair<ClassCellKey, Tally>> weakest;
};

// An input that gave nothing: its name and one sentence saying why.
struct RefusedInput {
  std::string name;
  std::string why;
};

struct ClassReport {
  std::optional<std::int64_t> since_ms;
  std::vector<StudentFigures> students;  // in the order given
  std::vector<ClassCell> cells;          // weakest first
  std::vector<ClassConfusion> confusions;  // most frequent first
  std::vector<RefusedInput> refused;
  Tally tally;
};

inline constexpr int kWeakestShown = 3;
// A cell counts among a student's weakest once it was answered this often.
inline constexpr int kWeakestMinimum = 3;
inline constexpr int kClassConfusionsShown = 10;

// "2027-01-04" as the UTC midnight that starts it; nothing when it is no date.
std::optional<std::int64_t> DateMs(std::string_view date);

// Reads every input (answers at or after `since_ms`, if given) and makes the report.
// An input that cannot be read (a damaged store, a CSV that is no progress export, a
// folder without a store) is named in `refused` and counts for nothing; the rest are read.
ClassReport MakeClassReport(const std::vector<ClassInput>& inputs,
                            std::optional<std::int64_t> since_ms = std::nullopt);

// The report's figures as one CSV table (UTF-8, RFC 4180, CR LF, a header row), a row
// per figure: `kind` says which (cell, student, student_cell, confusion, refused).
std::string ClassReportCsv(const ClassReport& report);

}  // namespace verbarium::progress
