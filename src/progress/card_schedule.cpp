#include "progress/card_schedule.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace verbarium::progress {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// clang-format off
constexpr SentenceRow kRunEndRows[] = {
    {"Reviewed0", {"You reviewed no cards", "No ha repasado ninguna tarjeta",
                   "Sie haben keine Karte wiederholt", "Vous n'avez révisé aucune carte",
                   "Nullam chartam repetivisti", "Non ha ripassato nessuna scheda"}},
    {"Reviewed1", {"You reviewed 1 card", "Ha repasado 1 tarjeta", "Sie haben 1 Karte wiederholt",
                   "Vous avez révisé 1 carte", "Unam chartam repetivisti",
                   "Ha ripassato 1 scheda"}},
    {"ReviewedN", {"You reviewed %1 cards", "Ha repasado %1 tarjetas",
                   "Sie haben %1 Karten wiederholt", "Vous avez révisé %1 cartes",
                   "%1 chartas repetivisti", "Ha ripassato %1 schede"}},
    {"DueToday", {"; the next card falls due today.", "; la próxima tarjeta toca hoy.",
                  "; die nächste Karte ist heute fällig.",
                  " ; la prochaine carte est à revoir aujourd'hui.",
                  "; proxima charta hodie repetenda est.",
                  "; la prossima scheda è da ripassare oggi."}},
    {"DueTomorrow", {"; the next card falls due tomorrow.", "; la próxima tarjeta toca mañana.",
                     "; die nächste Karte ist morgen fällig.",
                     " ; la prochaine carte est à revoir demain.",
                     "; proxima charta cras repetenda est.",
                     "; la prossima scheda è da ripassare domani."}},
    {"DueInDays", {"; the next card falls due in %1 days.",
                   "; la próxima tarjeta toca dentro de %1 días.",
                   "; die nächste Karte ist in %1 Tagen fällig.",
                   " ; la prochaine carte est à revoir dans %1 jours.",
                   "; proxima charta post %1 dies repetenda est.",
                   "; la prossima scheda è da ripassare tra %1 giorni."}},
    {"NoneDue", {"; no card is scheduled.", "; no hay ninguna tarjeta programada.",
                 "; keine Karte ist geplant.", " ; aucune carte n'est prévue.",
                 "; nulla charta constituta est.", "; nessuna scheda è in programma."}},
};
// clang-format on


std::string Piece(std::string_view name, base::Language language, std::int64_t number) {
  for (const SentenceRow& row : kRunEndRows) {
    if (row.name != name) continue;
    std::string text(row.text[base::SixTextsIndex(language)]);
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
  }
  return {};
}

// to - from, saturated.
std::int64_t DaysBetween(LocalDay from, LocalDay to) {
  std::int64_t days = 0;
  if (__builtin_sub_overflow(to, from, &days)) {
    days = to > from ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
  }
  return days;
}

int Incremented(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

const CardSchedule* Find(const CardSchedules& schedules, const CardKey& key) {
  const auto it = schedules.find(key);
  return it == schedules.end() || it->second.reviews <= 0 ? nullptr : &it->second;
}

}  // namespace

LocalDay StudentClock::DayOf(UtcSeconds t) const {
  std::int64_t local = 0;
  // A time read back from a damaged store may be anything: saturate rather than overflow.
  if (__builtin_add_overflow(t, std::int64_t{utc_offset_seconds}, &local)) {
    local =
        t > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  // Floor, not truncation: days before 1970 stay whole.
  return local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
}

CardState StateOf(const CardSchedule& schedule) {
  if (schedule.reviews <= 0) return CardState::New;
  return schedule.stability >= kKnownStability ? CardState::Known : CardState::Learning;
}

CardSchedule Review(const CardSchedule& before, Rating rating, const StudentClock& clock,
                    const Fsrs6& fsrs) {
  CardSchedule after = before;
  MemoryState memory;
  if (before.reviews <= 0) {
    memory = fsrs.First(rating);
    after.reviews = 0;
    after.lapses = 0;
    after.first_review = clock.now;
  } else {
    // A clock set back reads as the same day.
    const std::int64_t elapsed =
        std::max<std::int64_t>(DaysBetween(clock.DayOf(before.last_review), clock.Today()), 0);
    const int days =
        static_cast<int>(std::min<std::int64_t>(elapsed, std::numeric_limits<int>::max()));
    memory = fsrs.Next({before.stability, before.difficulty}, days, rating);
    if (rating == Rating::Again) after.lapses = Incremented(after.lapses);
  }
  after.reviews = Incremented(after.reviews);
  after.stability = memory.stability;
  after.difficulty = memory.difficulty;
  after.last_review = clock.now;
  after.due = clock.Today() + fsrs.IntervalDays(memory.stability);
  return after;
}

int NewCardsIntroducedToday(const CardSchedules& schedules, const StudentClock& clock) {
  const LocalDay today = clock.Today();
  return static_cast<int>(std::count_if(schedules.begin(), schedules.end(), [&](const auto& entry) {
    return entry.second.reviews > 0 && clock.DayOf(entry.second.first_review) == today;
  }));
}

DueQueue DueCardsFirst(std::span<const RunCard> cards, const CardSchedules& schedules,
                       const StudentClock& clock, int introduced_today, int new_per_day) {
  const LocalDay today = clock.Today();
  std::vector<std::pair<LocalDay, std::size_t>> due;
  std::vector<std::size_t> fresh;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].omitted) continue;
    if (const CardSchedule* schedule = Find(schedules, cards[i].key)) {
      if (schedule->due <= today) due.emplace_back(schedule->due, i);
    } else {
      fresh.push_back(i);
    }
  }
  // By due date, then by place in the list.
  std::sort(due.begin(), due.end());
  DueQueue queue;
  for (const auto& [day, i] : due) queue.order.push_back(i);
  queue.due = queue.order.size();
  const std::size_t allowance =
      static_cast<std::size_t>(std::max(new_per_day - std::max(introduced_today, 0), 0));
  const std::size_t taken = std::min(allowance, fresh.size());
  queue.order.insert(queue.order.end(), fresh.begin(),
                     fresh.begin() + static_cast<std::ptrdiff_t>(taken));
  queue.new_waiting = fresh.size() - taken;
  return queue;
}

RunEnd SummarizeRun(int reviewed, std::span<const RunCard> cards, const CardSchedules& schedules,
                    const StudentClock& clock, int introduced_today, int new_per_day) {
  const LocalDay today = clock.Today();
  RunEnd end{.reviewed = reviewed, .next_due_in_days = std::nullopt};
  const auto consider = [&](std::int64_t days) {
    days = std::max<std::int64_t>(days, 0);
    if (!end.next_due_in_days || days < *end.next_due_in_days) end.next_due_in_days = days;
  };
  bool new_cards = false;
  for (const RunCard& card : cards) {
    if (card.omitted) continue;
    if (const CardSchedule* schedule = Find(schedules, card.key)) {
      consider(DaysBetween(today, schedule->due));
    } else {
      new_cards = true;
    }
  }
  if (new_cards) consider(introduced_today < new_per_day ? 0 : 1);
  return end;
}

std::string RunEndSentence(const RunEnd& end, base::Language language) {
  std::string sentence =
      Piece(end.reviewed == 0 ? "Reviewed0" : (end.reviewed == 1 ? "Reviewed1" : "ReviewedN"),
            language, end.reviewed);
  if (!end.next_due_in_days) return sentence + Piece("NoneDue", language, 0);
  const std::int64_t days = *end.next_due_in_days;
  return sentence +
         Piece(days <= 0 ? "DueToday" : (days == 1 ? "DueTomorrow" : "DueInDays"), language, days);
}

std::span<const SentenceRow> RunEndSentenceRows() { return kRunEndRows; }

}  // namespace verbarium::progress
