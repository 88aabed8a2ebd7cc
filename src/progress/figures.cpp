#include "progress/figures.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <utility>

#include "progress/store.h"

namespace verbarium::progress {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Each item's last ten answers: a backward walk of a few entries of verdicts_by_item per
// item, so a cell's figure costs its words, not its verdicts. One paradigm's items, or
// all of the exercise's: two statements, since an optional paradigm would keep the items'
// index from reaching past the exercise.
constexpr const char* kRecentSelect =
    "SELECT i.paradigm, i.cell, i.word, v.id, v.right, v.given FROM items AS i"
    " JOIN verdicts AS v ON v.id IN (SELECT r.id FROM verdicts AS r WHERE r.item = i.id"
    " ORDER BY r.id DESC LIMIT ?1)"
    " WHERE i.exercise = ?2";
constexpr const char* kRecentOfParadigm =
    "SELECT i.paradigm, i.cell, i.word, v.id, v.right, v.given FROM items AS i"
    " JOIN verdicts AS v ON v.id IN (SELECT r.id FROM verdicts AS r WHERE r.item = i.id"
    " ORDER BY r.id DESC LIMIT ?1)"
    " WHERE i.exercise = ?2 AND i.paradigm = ?3";

struct Answer {
  std::int64_t id = 0;
  bool right = false;
  std::string given;
};

// Newest first, at most the window, as one cell's figure.
CellFigure FigureOf(std::vector<Answer>& answers) {
  std::sort(answers.begin(), answers.end(),
            [](const Answer& a, const Answer& b) { return a.id > b.id; });
  if (answers.size() > static_cast<std::size_t>(kRecentWindow)) answers.resize(kRecentWindow);
  CellFigure figure;
  for (const Answer& answer : answers) {
    ++figure.asked;
    if (answer.right) {
      ++figure.right;
    } else if (static_cast<int>(figure.last_wrong.size()) < kLastWrongShown &&
               std::find(figure.last_wrong.begin(), figure.last_wrong.end(), answer.given) ==
                   figure.last_wrong.end()) {
      figure.last_wrong.push_back(answer.given);
    }
  }
  return figure;
}

struct RecentRow {
  std::string paradigm;
  std::string cell;
  std::string word;
  Answer answer;
};

// Calls `row` for each item's last answers in `exercise` (one paradigm, or all).
void ReadRecent(sqlite3* db, Exercise exercise, std::optional<std::string_view> paradigm,
                const std::function<void(RecentRow&&)>& row) {
  Statement select(db, paradigm ? kRecentOfParadigm : kRecentSelect);
  if (!select.ok()) return;
  select.Bind(1, std::int64_t{kRecentWindow});
  select.Bind(2, static_cast<std::int64_t>(exercise));
  if (paradigm) select.Bind(3, *paradigm);
  while (select.Step() == SQLITE_ROW) {
    row({select.Text(0),
         select.Text(1),
         select.Text(2),
         {select.Int(3), select.Int(4) != 0, select.Text(5)}});
  }
}

}  // namespace

const std::vector<DayFigure>& DayFigures::Of(std::optional<Exercise> exercise) const {
  static const std::vector<DayFigure> kNone;
  const std::size_t at = exercise ? static_cast<std::size_t>(*exercise) : 0;
  return at < by_exercise.size() ? by_exercise[at] : kNone;
}

std::unique_ptr<FigureReader> FigureReader::Open(const std::filesystem::path& folder,
                                                 std::string* why) {
  Connection db;
  std::string cause;
  if (!OpenStoreForReading(folder, &db, &cause, /*check_whole=*/false)) {
    if (why != nullptr) *why = cause;
    return nullptr;
  }
  sqlite3* raw = db.get();
  std::unique_ptr<FigureReader> reader(new FigureReader(raw));
  // The reader owns the connection from here on.
  db.release();
  return reader;
}

FigureReader::FigureReader(sqlite3* db) : db_(db) {}

FigureReader::~FigureReader() { sqlite3_close_v2(db_); }

GridFigures FigureReader::Grid(const GridQuery& query) const {
  std::map<std::string, std::vector<Answer>> answers;
  const auto add = [&](RecentRow&& row) {
    const std::optional<std::string> key =
        query.key ? query.key(row.paradigm, row.cell) : std::optional<std::string>(row.cell);
    if (key) answers[*key].push_back(std::move(row.answer));
  };
  if (query.paradigms.empty()) {
    ReadRecent(db_, query.exercise, std::nullopt, add);
  } else {
    for (const std::string& paradigm : query.paradigms)
      ReadRecent(db_, query.exercise, paradigm, add);
  }
  GridFigures grid;
  for (auto& [key, list] : answers) grid.emplace(key, FigureOf(list));
  return grid;
}

std::vector<WordFigure> FigureReader::Words(Exercise exercise, std::string_view paradigm) const {
  std::map<std::pair<std::string, std::string>, std::vector<Answer>> answers;
  ReadRecent(db_, exercise, paradigm.empty() ? std::nullopt : std::optional(paradigm),
             [&](RecentRow&& row) {
               answers[{row.paradigm, row.word}].push_back(std::move(row.answer));
             });
  std::vector<WordFigure> words;
  for (auto& [key, list] : answers) words.push_back({key.first, key.second, FigureOf(list)});
  return words;
}

std::vector<std::string> FigureReader::Lists() const {
  Statement select(db_,
                   "SELECT DISTINCT paradigm FROM items WHERE exercise = ?1"
                   " UNION SELECT list_file FROM cards ORDER BY 1");
  std::vector<std::string> lists;
  if (!select.ok()) return lists;
  select.Bind(1, static_cast<std::int64_t>(Exercise::kVocabulary));
  while (select.Step() == SQLITE_ROW) lists.push_back(select.Text(0));
  return lists;
}

ListFigures FigureReader::List(const std::string& list) const {
  ListFigures figures;
  figures.list = list;
  const auto count = [&figures](CardStanding standing) {
    switch (standing) {
      case CardStanding::kNew:
        ++figures.new_cards;
        break;
      case CardStanding::kLearning:
        ++figures.learning;
        break;
      case CardStanding::kKnown:
        ++figures.known;
        break;
    }
  };
  Statement schedules(db_, "SELECT stability, reviews FROM cards WHERE list_file = ?1");
  if (schedules.ok()) {
    schedules.Bind(1, list);
    while (schedules.Step() == SQLITE_ROW) {
      count(StandingOf(schedules.Real(0), static_cast<int>(schedules.Int(1))));
    }
  }
  // A card answered but not yet scheduled is new.
  const std::int64_t vocabulary = static_cast<std::int64_t>(Exercise::kVocabulary);
  Statement unscheduled(db_,
                        "SELECT count(*) FROM (SELECT DISTINCT i.word, i.detail FROM items AS i"
                        " WHERE i.exercise = ?1 AND i.paradigm = ?2 AND NOT EXISTS (SELECT 1"
                        " FROM cards AS c WHERE c.list_file = i.paradigm AND c.word = i.word"
                        " AND c.translation = i.detail))");
  if (unscheduled.ok()) {
    unscheduled.Bind(1, vocabulary);
    unscheduled.Bind(2, list);
    if (unscheduled.Step() == SQLITE_ROW) figures.new_cards += static_cast<int>(unscheduled.Int(0));
  }
  // Both counts from the indexes alone: an item's entries in verdicts_by_item, its wrong
  // ones in verdicts_wrong.
  Statement missed(db_,
                   "SELECT word, detail, wrong, asked FROM (SELECT i.word AS word,"
                   " i.detail AS detail, sum((SELECT count(*) FROM verdicts AS w"
                   " WHERE w.item = i.id AND w.right = 0)) AS wrong, sum((SELECT count(*)"
                   " FROM verdicts AS a WHERE a.item = i.id)) AS asked FROM items AS i"
                   " WHERE i.exercise = ?1 AND i.paradigm = ?2 GROUP BY i.word, i.detail)"
                   " WHERE wrong > 0 ORDER BY wrong DESC, word, detail LIMIT ?3");
  if (missed.ok()) {
    missed.Bind(1, vocabulary);
    missed.Bind(2, list);
    missed.Bind(3, std::int64_t{kMissedMostShown});
    while (missed.Step() == SQLITE_ROW) {
      figures.missed_most.push_back({missed.Text(0), missed.Text(1), missed.Int(2), missed.Int(3)});
    }
  }
  return figures;
}

DayFigures FigureReader::Days(std::int64_t now_ms, std::int32_t utc_offset_seconds,
                              int days) const {
  DayFigures figures;
  days = std::max(days, 1);
  const std::int64_t offset_ms = std::int64_t{utc_offset_seconds} * 1000;
  const std::int64_t local = now_ms + offset_ms;
  const std::int64_t today = local / kMsPerDay - (local % kMsPerDay < 0 ? 1 : 0);
  figures.first_day = today - days + 1;
  figures.by_exercise.assign(kExerciseCount + 1,
                             std::vector<DayFigure>(static_cast<std::size_t>(days)));
  for (auto& series : figures.by_exercise) {
    for (int d = 0; d < days; ++d) series[static_cast<std::size_t>(d)].day = figures.first_day + d;
  }
  // The quarter hours' tallies, kept with every verdict: at most 96 rows a day and
  // exercise, whatever the number of verdicts. Every UTC offset is a whole number of
  // quarter hours, so each quarter falls in one local day.
  constexpr std::int64_t kQuarterMs = 900'000;
  Statement select(db_,
                   "SELECT (quarter * ?5 + ?1) / ?2 AS day, exercise, sum(answers), sum(right)"
                   " FROM tallies WHERE quarter >= ?3 / ?5 AND quarter < ?4 / ?5"
                   " GROUP BY day, exercise");
  if (!select.ok()) return figures;
  select.Bind(1, offset_ms);
  select.Bind(2, kMsPerDay);
  select.Bind(3, figures.first_day * kMsPerDay - offset_ms);
  select.Bind(4, (today + 1) * kMsPerDay - offset_ms);
  select.Bind(5, kQuarterMs);
  while (select.Step() == SQLITE_ROW) {
    const std::int64_t d = select.Int(0) - figures.first_day;
    if (d < 0 || d >= days) continue;
    const auto at = static_cast<std::size_t>(d);
    const std::int64_t answers = select.Int(2);
    const std::int64_t right = select.Int(3);
    figures.by_exercise[0][at].answers += answers;
    figures.by_exercise[0][at].right += right;
    if (const std::optional<Exercise> exercise = ExerciseFromNumber(select.Int(1))) {
      DayFigure& day = figures.by_exercise[static_cast<std::size_t>(*exercise)][at];
      day.answers += answers;
      day.right += right;
    }
  }
  return figures;
}

std::vector<Confusion> FigureReader::Confusions(Exercise exercise, int limit) const {
  // A diagnosis is only given to a wrong answer. Each item's last wrong answers are a
  // backward walk of the partial index verdicts_wrong, so the rows read are bounded by
  // the words asked, not by the years of answers: the confusions are the recent ones.
  Statement select(db_,
                   "SELECT i.cell, v.diagnosis, v.diagnosis_cells, count(*) AS n FROM items AS i"
                   " JOIN verdicts AS v ON v.id IN (SELECT w.id FROM verdicts AS w"
                   " WHERE w.item = i.id AND w.right = 0 ORDER BY w.id DESC LIMIT ?3)"
                   " WHERE i.exercise = ?1 AND v.diagnosis IS NOT NULL"
                   " GROUP BY i.cell, v.diagnosis, v.diagnosis_cells"
                   " ORDER BY n DESC, i.cell, v.diagnosis, v.diagnosis_cells LIMIT ?2");
  std::vector<Confusion> confusions;
  if (!select.ok()) return confusions;
  select.Bind(1, static_cast<std::int64_t>(exercise));
  select.Bind(2, std::int64_t{limit});
  select.Bind(3, std::int64_t{kConfusionWindow});
  while (select.Step() == SQLITE_ROW) {
    confusions.push_back({select.Text(0), select.Text(1), select.Text(2), select.Int(3)});
  }
  return confusions;
}

}  // namespace verbarium::progress
