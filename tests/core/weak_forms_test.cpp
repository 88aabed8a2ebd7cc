#include "progress/weak_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"

namespace verbarium::progress {
namespace {

constexpr UtcSeconds kNow = 1797552000;  // 2026-12-18 00:00 UTC
constexpr UtcSeconds kHour = 3600;
constexpr UtcSeconds kDay = 24 * kHour;

// Answers newest first: 'W' wrong, 'R' right, one hour apart from an hour ago.
CellHistory Cell(std::string cell, std::string_view answers, std::optional<UtcSeconds> last_right,
                 std::string word = "") {
  CellHistory history{std::move(cell), word.empty() ? "rosa" : std::move(word), {}, last_right};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    history.recent.push_back({answers[i] == 'R', kNow - static_cast<UtcSeconds>(i + 1) * kHour});
  }
  return history;
}

const LiveCell kAllLive = [](const CellHistory&) { return true; };

std::vector<std::string> Drawn(const std::vector<CellHistory>& cells, base::Random& random,
                               const LiveCell& live = kAllLive) {
  std::vector<std::string> names;
  for (std::size_t i : DrawWeakForms(cells, live, kNow, random)) names.push_back(cells[i].cell);
  return names;
}

// The weight as the header documents it: misses in the last ten x min(1 + days/7, 5).
TEST(WeakWeightTest, MissesLatelyTimesTheTimeSinceLastRight) {
  struct Case {
    CellHistory cell;
    double weight;
  };
  const std::vector<Case> cases = {
      {Cell("never right", "WWW", std::nullopt), 15.0},
      {Cell("two weeks", "WRR", kNow - 14 * kDay), 3.0},
      {Cell("five weeks", "WWRR", kNow - 35 * kDay), 10.0},  // the age stops at 5
      {Cell("just now", "RWWWW", kNow - kHour), 4.0 * (1.0 + 1.0 / 24.0 / 7.0)},
      {Cell("never missed", "RRRR", kNow - kHour), 0.0},
      // Eleven answers: the old miss is not among the last ten.
      {Cell("mastered", "RRRRRRRRRRW", kNow - kHour), 0.0},
      {Cell("no history", "", std::nullopt), 0.0},
      // Times from a damaged store: a right answer in the future is as fresh as now.
      {Cell("future", "WW", kNow + 9 * kDay), 2.0},
      {Cell("far past", "WW", std::numeric_limits<UtcSeconds>::min()), 10.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(WeakWeight(c.cell, kNow), c.weight, 1e-9) << c.cell.cell;
}

// Cells whose latest answer was wrong, and one just answered right though missed more
// often before; removed words and cells never missed lately are not drawn.
std::vector<CellHistory> Fixture() {
  return {
      Cell("rosa dat pl", "WRR", kNow - 2 * kHour),        // 1 x 1.01
      Cell("rosa nom sg", "RRRR", kNow - kHour),           // never missed
      Cell("bellum gen pl", "WWWRW", kNow - 4 * kHour),    // 4 x 1.02
      Cell("templum abl sg", "RWWWWWWWWW", kNow - kHour),  // 9 x 1.01, right last
      Cell("cornu dat sg", "WWW", std::nullopt),           // 3 x 5
      Cell("dea dat pl", "WWWWWWW", std::nullopt, "dea"),  // removed word
      Cell("mastered", "RRRRRRRRRRWWW", kNow - kHour),     // misses older than ten
  };
}

TEST(DrawWeakFormsTest, WorstFirstAndARecentRightNeverBeforeARecentMiss) {
  const std::vector<CellHistory> cells = Fixture();
  const LiveCell live = [](const CellHistory& c) { return c.word != "dea"; };
  // Whatever the draws, the cells missed last come before templum, though it weighs most.
  for (const double u : {0.0, 0.3, 0.6, 0.99}) {
    base::ScriptedRandom random({u});
    const std::vector<std::string> drawn = Drawn(cells, random, live);
    ASSERT_EQ(drawn.size(), 4u) << u;
    EXPECT_EQ(drawn.back(), "templum abl sg") << u;
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end() - 1),
              (std::set<std::string>{"cornu dat sg", "bellum gen pl", "rosa dat pl"}));
  }
  // Low draws take the heaviest left each time: 15, then 4.08, then 1.01.
  base::ScriptedRandom low({0.0});
  EXPECT_EQ(Drawn(cells, low, live), (std::vector<std::string>{"cornu dat sg", "bellum gen pl",
                                                               "rosa dat pl", "templum abl sg"}));
}

// Over evenly spread draws, a cell of weight 15 comes first as often as 15 / (15 + 3).
TEST(DrawWeakFormsTest, ACellComesFirstInProportionToItsWeight) {
  const std::vector<CellHistory> cells = {Cell("two weeks", "WRR", kNow - 14 * kDay),
                                          Cell("never right", "WWW", std::nullopt)};
  int worst_first = 0;
  for (int k = 0; k < 180; ++k) {
    base::ScriptedRandom random({base::ScriptedRandom::For(k, 180), 0.0});
    if (Drawn(cells, random).front() == "never right") ++worst_first;
  }
  EXPECT_EQ(worst_first, 150);
}

TEST(DrawWeakFormsTest, RemovedWordsAreNeverDrawn) {
  const std::vector<CellHistory> cells = {Cell("dea dat pl", "WWWW", std::nullopt, "dea"),
                                          Cell("dea abl pl", "WWWW", std::nullopt, "dea"),
                                          Cell("rosa dat pl", "WR", kNow - kDay)};
  const LiveCell live = [](const CellHistory& c) { return c.word != "dea"; };
  for (const double u : {0.0, 0.5, 0.99}) {
    base::ScriptedRandom random({u});
    EXPECT_EQ(Drawn(cells, random, live), (std::vector<std::string>{"rosa dat pl"}));
  }
}

TEST(DrawWeakFormsTest, NoHistoryOrNothingMissedDrawsAnEmptyPass) {
  base::ScriptedRandom random({0.5});
  EXPECT_TRUE(Drawn({}, random).empty());
  EXPECT_TRUE(
      Drawn({Cell("rosa nom sg", "RRR", kNow - kDay), Cell("rosa gen sg", "", std::nullopt)},
            random)
          .empty());
}

TEST(DrawWeakFormsTest, APassHoldsAtMostTwentyFormsEachOnce) {
  std::vector<CellHistory> cells;
  for (int i = 0; i < 30; ++i)
    cells.push_back(Cell("cell " + std::to_string(i), "W", std::nullopt));
  base::ScriptedRandom random({0.7, 0.1, 0.4});
  const std::vector<std::string> drawn = Drawn(cells, random);
  EXPECT_EQ(drawn.size(), kWeakPassSize);
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), kWeakPassSize);
}

TEST(WeakPassQueueTest, AWrongFormComesBackAfterThreeOthers) {
  struct Case {
    std::size_t forms;
    std::string_view verdicts;
    std::vector<std::size_t> asked;
    bool done;
  };
  const std::vector<Case> cases = {
      {5, "WRRRRR", {0, 1, 2, 3, 0, 4}, true},
      // Wrong again: back after three more, until right.
      {8, "WRRRWRRRR", {0, 1, 2, 3, 0, 4, 5, 6, 0}, false},
      {6, "WWRRRRRR", {0, 1, 2, 3, 0, 1, 4, 5}, true},
      // Fewer than three others left: back after as many as remain.
      {5, "RRWRRR", {0, 1, 2, 3, 4, 2}, true},
      {3, "WRRR", {0, 1, 2, 0}, true},
      {3, "RWRR", {0, 1, 2, 1}, true},
      // The last form left, wrong: asked again at once until right.
      {3, "RRWWWR", {0, 1, 2, 2, 2, 2}, true},
      {1, "WWR", {0, 0, 0}, true},
      {2, "WWRR", {0, 1, 0, 1}, true},
      // Twenty forms, only the 18th wrong: back after the last two.
      {20, "RRRRRRRRRRRRRRRRRWRRR",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 17}, true},
      {0, "", {}, true},
  };
  for (const Case& c : cases) {
    WeakPassQueue queue(c.forms);
    std::vector<std::size_t> asked;
    for (const char verdict : c.verdicts) {
      if (!queue.Current()) break;
      asked.push_back(*queue.Current());
      queue.Answer(verdict == 'R');
    }
    EXPECT_EQ(asked, c.asked) << c.verdicts;
    EXPECT_EQ(queue.Done(), c.done) << c.verdicts;
  }
}

// However often forms are missed, two asks of one form have three others between them
// while more than three forms are left; and the pass ends with every form last right.
TEST(WeakPassQueueTest, NoFormReturnsSoonerAndNoneIsLeftWrong) {
  WeakPassQueue queue(7);
  std::vector<std::size_t> asked;
  std::vector<std::size_t> left;  // forms still in the pass before each ask
  std::vector<bool> last_right(7, false);
  std::vector<std::size_t> still = {0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 200 && queue.Current(); ++i) {
    const std::size_t form = *queue.Current();
    asked.push_back(form);
    left.push_back(still.size());
    const bool right = i % 5 == 4;
    last_right[form] = right;
    if (right) still.erase(std::find(still.begin(), still.end(), form));
    queue.Answer(right);
  }
  EXPECT_TRUE(queue.Done());
  EXPECT_EQ(last_right, std::vector<bool>(7, true));
  for (std::size_t i = 0; i < asked.size(); ++i) {
    if (left[i] <= WeakPassQueue::kOthersBetween) continue;
    for (std::size_t j = i + 1; j < asked.size() && j <= i + 3; ++j) {
      EXPECT_NE(asked[i], asked[j]) << "asks " << i << " and " << j;
    }
  }
}

}  // namespace
}  // namespace verbarium::progress
