#include "progress/history.h"

#include <sqlite3.h>

#include <algorithm>

#include "progress/store.h"

namespace verbarium::progress {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
// Joins the texts of an identity; no lexicon or list text holds it.
constexpr char kJoin = '\x1f';

UtcSeconds SecondsOf(std::int64_t ms) {
  return ms / kMsPerSecond - (ms % kMsPerSecond < 0 ? 1 : 0);
}

}  // namespace

std::vector<ItemHistory> ReadItemHistories(Store& store, Exercise exercise) {
  std::vector<ItemHistory> items;
  const auto hold = store.Hold();
  if (!store.usable()) return items;
  // The items' unique index leads with the exercise; each item's last ten answers are one
  // row of `recents`, kept with every verdict. An item right ten times running (or in
  // every answer it has) has nothing for the draw and is left out.
  Statement select(store.connection(),
                   "SELECT i.paradigm, i.word, i.cell, i.detail, r.recent_right, r.recent_count,"
                   " r.last_ms, r.last_right_ms FROM items i JOIN recents r ON r.item = i.id"
                   " WHERE i.exercise = ? AND r.recent_right != (1 << r.recent_count) - 1"
                   " ORDER BY i.id");
  if (!select.ok()) return items;
  select.Bind(1, std::int64_t{static_cast<int>(exercise)});
  while (select.Step() == SQLITE_ROW) {
    ItemHistory entry;
    entry.item = Item{exercise, select.Text(0), select.Text(1), select.Text(2), select.Text(3)};
    const Item& item = entry.item;
    entry.history.word = item.paradigm + kJoin + item.word;
    entry.history.cell = entry.history.word + kJoin + item.cell + kJoin + item.detail;
    const std::int64_t bits = select.Int(4);
    const std::int64_t count = std::min<std::int64_t>(select.Int(5), kRecentAnswers);
    for (std::int64_t n = 0; n < count; ++n) {
      // Only the newest answer's time is kept; the draw reads the others' verdicts alone.
      entry.history.recent.push_back({((bits >> n) & 1) != 0, n == 0 ? SecondsOf(select.Int(6)) : 0});
    }
    if (!select.IsNull(7)) entry.history.last_right = SecondsOf(select.Int(7));
    items.push_back(std::move(entry));
  }
  return items;
}

std::vector<CellHistory> HistoriesOf(const std::vector<ItemHistory>& items) {
  std::vector<CellHistory> histories;
  histories.reserve(items.size());
  for (const ItemHistory& item : items) histories.push_back(item.history);
  return histories;
}

CardSchedule ScheduleOf(const CardRow& state) {
  CardSchedule schedule;
  schedule.stability = state.stability;
  schedule.difficulty = state.difficulty;
  schedule.due = state.due_day;
  schedule.reviews = state.reviews;
  schedule.lapses = state.lapses;
  schedule.first_review = SecondsOf(state.first_review_ms);
  schedule.last_review = SecondsOf(state.last_review_ms);
  return schedule;
}

CardRow RowOf(const CardKey& key, const CardSchedule& schedule) {
  CardRow state;
  state.list_file = key.list;
  state.word = key.word;
  state.translation = key.translation;
  state.stability = schedule.stability;
  state.difficulty = schedule.difficulty;
  state.due_day = schedule.due;
  state.reviews = schedule.reviews;
  state.lapses = schedule.lapses;
  state.last_review_ms = schedule.last_review * kMsPerSecond;
  state.first_review_ms = schedule.first_review * kMsPerSecond;
  return state;
}

CardSchedules ReadCardSchedules(Store& store, const StudentClock& /*clock*/) {
  CardSchedules schedules;
  const auto hold = store.Hold();
  if (!store.usable()) return schedules;
  Statement select(store.connection(),
                   "SELECT list_file, word, translation, stability, difficulty, due_day, reviews,"
                   " lapses, last_review_ms, first_review_ms FROM cards");
  if (!select.ok()) return schedules;
  while (select.Step() == SQLITE_ROW) {
    CardRow state{select.Text(0), select.Text(1), select.Text(2),
                    select.Real(3), select.Real(4), select.Int(5),
                    static_cast<int>(select.Int(6)), static_cast<int>(select.Int(7)),
                    select.Int(8), select.Int(9)};
    schedules[CardKey{state.list_file, state.word, state.translation}] = ScheduleOf(state);
  }
  return schedules;
}

bool SaveCardSchedule(Store& store, const CardKey& key, const CardSchedule& schedule,
                      const StudentClock& /*clock*/) {
  return store.SaveCard(RowOf(key, schedule));
}

}  // namespace verbarium::progress

namespace verbarium::progress {

std::vector<std::size_t> DrawWeakItems(const std::vector<ItemHistory>& items,
                                       const std::function<bool(const Item&)>& live,
                                       UtcSeconds now, base::Random& random,
                                       std::size_t pass_size) {
  const std::vector<CellHistory> cells = HistoriesOf(items);
  // The draw hands each history back by reference into `cells`: its position finds the item.
  const LiveCell by_item = [&](const CellHistory& cell) {
    return live(items[static_cast<std::size_t>(&cell - cells.data())].item);
  };
  return DrawWeakForms(cells, by_item, now, random, pass_size);
}

}  // namespace verbarium::progress
