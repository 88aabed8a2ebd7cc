#include "progress/weak_forms.h"

#include <algorithm>
#include <numeric>

#include "base/random.h"

namespace verbarium::progress {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kAgeWeekDays = 7.0;
constexpr double kMaxAge = 5.0;

bool MissedLast(const CellHistory& cell) {
  return !cell.recent.empty() && !cell.recent.front().right;
}

struct Candidate {
  std::size_t index;
  double weight;
};

// Draws all of `group` without replacement, each step in proportion to the weights left.
void DrawGroup(std::vector<Candidate> group, base::Random& random, std::size_t pass_size,
               std::vector<std::size_t>& pass) {
  while (!group.empty() && pass.size() < pass_size) {
    const double total =
        std::accumulate(group.begin(), group.end(), 0.0,
                        [](double sum, const Candidate& c) { return sum + c.weight; });
    const double target = random.Next() * total;
    std::size_t pick = group.size() - 1;
    double running = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
      running += group[i].weight;
      if (target < running) {
        pick = i;
        break;
      }
    }
    pass.push_back(group[pick].index);
    group.erase(group.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

}  // namespace

double WeakWeight(const CellHistory& cell, UtcSeconds now) {
  const std::size_t read = std::min(cell.recent.size(), kRecentAnswers);
  const auto misses =
      std::count_if(cell.recent.begin(), cell.recent.begin() + static_cast<std::ptrdiff_t>(read),
                    [](const CellAnswer& a) { return !a.right; });
  if (misses == 0) return 0;
  double age = kMaxAge;
  if (cell.last_right) {
    const double days =
        std::max(static_cast<double>(now) - static_cast<double>(*cell.last_right), 0.0) /
        kSecondsPerDay;
    age = std::min(1.0 + days / kAgeWeekDays, kMaxAge);
  }
  return static_cast<double>(misses) * age;
}

std::vector<std::size_t> DrawWeakForms(std::span<const CellHistory> cells, const LiveCell& live,
                                       UtcSeconds now, base::Random& random,
                                       std::size_t pass_size) {
  std::vector<Candidate> missed_last;
  std::vector<Candidate> right_last;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (live && !live(cells[i])) continue;
    const double weight = WeakWeight(cells[i], now);
    if (weight <= 0) continue;
    (MissedLast(cells[i]) ? missed_last : right_last).push_back({i, weight});
  }
  // Heaviest first, so that the draw's segments run from worst to best.
  const auto heaviest_first = [&](const Candidate& a, const Candidate& b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    return cells[a.index].cell < cells[b.index].cell;
  };
  std::sort(missed_last.begin(), missed_last.end(), heaviest_first);
  std::sort(right_last.begin(), right_last.end(), heaviest_first);
  std::vector<std::size_t> pass;
  DrawGroup(std::move(missed_last), random, pass_size, pass);
  DrawGroup(std::move(right_last), random, pass_size, pass);
  return pass;
}

WeakPassQueue::WeakPassQueue(std::size_t forms) : queue_(forms) {
  std::iota(queue_.begin(), queue_.end(), std::size_t{0});
}

std::optional<std::size_t> WeakPassQueue::Current() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.front();
}

void WeakPassQueue::Answer(bool right) {
  if (queue_.empty()) return;
  const std::size_t form = queue_.front();
  queue_.erase(queue_.begin());
  // A wrong form comes back after three others, or after as many as are left; the last
  // one left is asked again at once. The pass ends only when every form was last right.
  if (!right) {
    const std::size_t after = std::min(queue_.size(), kOthersBetween);
    queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(after), form);
  }
}

}  // namespace verbarium::progress
