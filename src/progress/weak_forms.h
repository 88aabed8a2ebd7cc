#pragma once

// "My Weak Forms": which paradigm cells a pass asks, and in what order.
//
// The weighting. A cell is drawn only if the student missed it at least once in its last
// ten answers. Its weight is
//
//     weight = misses * age,   age = min(1 + days since last right / 7, 5)
//
// where misses counts the wrong answers among the last ten and a cell never answered
// right has the largest age, 5. Why: the count of recent misses says how badly the form
// is known, and a form not got right for weeks has likely faded further, as forgetting
// curves fall with time; capping the age at four weeks keeps one long-forgotten cell from
// crowding out forms missed often. Counting misses among the last ten, not all time,
// lets a form drop out once the student has mastered it.
//
// The draw. Cells whose latest answer was wrong are drawn before any cell whose latest
// answer was right, so a form the student just got right never comes before one just
// missed. Within each of the two groups cells are drawn one by one without replacement,
// each with a chance in proportion to its weight, so the worst come first most often and
// a long list of weak cells still varies from pass to pass.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "progress/card_schedule.h"

namespace verbarium::base {
class Random;
}

namespace verbarium::progress {

inline constexpr std::size_t kWeakPassSize = 20;
inline constexpr std::size_t kRecentAnswers = 10;

struct CellAnswer {
  bool right = false;
  UtcSeconds at = 0;
};

// What the store knows of one cell.
struct CellHistory {
  std::string cell;                // the cell's identity (word and slot)
  std::string word;                // the word's identity, for telling whether it still exists
  std::vector<CellAnswer> recent;  // the last answers, newest first (only ten are read)
  std::optional<UtcSeconds> last_right;
};

// Whether the cell's word is still in the lexicon.
using LiveCell = std::function<bool(const CellHistory&)>;

// The weight above; 0 for a cell never missed lately.
double WeakWeight(const CellHistory& cell, UtcSeconds now);

// A pass of up to `pass_size` cells (positions in `cells`), in asking order. Cells that
// are not live are never drawn. Empty when nothing was missed lately.
std::vector<std::size_t> DrawWeakForms(std::span<const CellHistory> cells, const LiveCell& live,
                                       UtcSeconds now, base::Random& random,
                                       std::size_t pass_size = kWeakPassSize);

// The order of one pass: each form once, and a form answered wrong again later, after
// three other forms (or as many as are left), until it is answered right. At the end of a
// pass a wrong form is asked again at once; the pass is over only when every form in it was
// last answered right (a right answer after "?" showed it counts: the student has seen it).
class WeakPassQueue {
 public:
  static constexpr std::size_t kOthersBetween = 3;

  // Forms 0..forms-1, in the order drawn.
  explicit WeakPassQueue(std::size_t forms);

  // The form being asked; none when the pass is over.
  std::optional<std::size_t> Current() const;
  // The verdict on the current form; the next one becomes current.
  void Answer(bool right);
  bool Done() const { return queue_.empty(); }

 private:
  std::vector<std::size_t> queue_;  // front is current
};

}  // namespace verbarium::progress
