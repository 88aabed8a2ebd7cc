#pragma once

// What the store's rows give the schedule and the weak-forms draw: the cells' recent
// answers read from the verdicts, and the cards' schedules in the core's local days.

#include <functional>
#include <string>
#include <vector>

#include "progress/card_schedule.h"
#include "progress/item.h"
#include "progress/store.h"
#include "progress/weak_forms.h"

namespace verbarium::progress {


// One asked item of an exercise with its recent answers. `history.cell` tells the items
// apart; `history.word` is the paradigm and the word, joined, for the lexicon look-up.
struct ItemHistory {
  Item item;
  CellHistory history;
};

// Every item of `exercise` missed at least once in its last ten answers, with those
// answers newest first (the newest with its time) and its last right answer. An answer
// shown with "?" first counts as wrong. Empty when the store holds none or cannot be read.
std::vector<ItemHistory> ReadItemHistories(Store& store, Exercise exercise);
std::vector<CellHistory> HistoriesOf(const std::vector<ItemHistory>& items);

// The store keeps a card's due date as its local day number, so that it reads back as the
// same local day at any offset (summer time ending, a journey west or east).
CardSchedule ScheduleOf(const CardRow& state);
CardRow RowOf(const CardKey& key, const CardSchedule& schedule);

// Every card the store knows, of every list. No schedule field depends on the offset (the
// due day is local, the review times UTC); the clock is the callers' view of the run.
CardSchedules ReadCardSchedules(Store& store, const StudentClock& clock);
bool SaveCardSchedule(Store& store, const CardKey& key, const CardSchedule& schedule,
                      const StudentClock& clock);

}  // namespace verbarium::progress

namespace verbarium::base {
class Random;
}

namespace verbarium::progress {

// A pass of "My Weak Forms" over `items`: positions in `items`, in asking order, never an
// item whose word `live` no longer finds.
std::vector<std::size_t> DrawWeakItems(const std::vector<ItemHistory>& items,
                                       const std::function<bool(const Item&)>& live,
                                       UtcSeconds now, base::Random& random,
                                       std::size_t pass_size = kWeakPassSize);

}  // namespace verbarium::progress
