#include "drills/pronouns/pronoun_drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"

namespace verbarium::drills {
namespace {

using base::ScriptedRandom;

// ego, tu, sui with vowel length shown; the reflexive has no nominative.
PronounGroupCells Personal() {
  PronounGroupCells cells;
  cells.forms[0] = {
      "ego", "mei:", "mihi", "me:", "me:", "no:s", "nostri:", "no:bi:s", "no:s", "no:bi:s"};
  cells.forms[1] = {
      "tu:", "tui:", "tibi", "te:", "te:", "vo:s", "vestri:", "vo:bi:s", "vo:s", "vo:bi:s"};
  cells.forms[2] = {"", "sui:", "sibi", "se:", "se:", "", "sui:", "sibi", "se:", "se:"};
  cells.blank[2][0] = true;
  cells.blank[2][5] = true;
  return cells;
}

PronounGroupCells Relatives() {
  PronounGroupCells cells;
  cells.forms[0] = {
      "qui:", "cuius", "cui", "quem", "quo:", "qui:", "quo:rum", "quibus", "quo:s", "quibus"};
  cells.forms[1] = {
      "quae", "cuius", "cui", "quam", "qua:", "quae", "qua:rum", "quibus", "qua:s", "quibus"};
  cells.forms[2] = {
      "quod", "cuius", "cui", "quod", "quo:", "quae", "quo:rum", "quibus", "quae", "quibus"};
  return cells;
}

struct Asked {
  int box;
  int column;
  int row;
  bool operator==(const Asked&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Asked& a) {
  return out << "{box " << a.box << ", col " << a.column << ", row " << a.row << "}";
}

// Answers every asked box right to the end of the drill.
std::vector<Asked> RunDrill(PronounDrill& drill, std::vector<PronounDrill::Next>* steps = nullptr) {
  std::vector<Asked> asked;
  for (int guard = 0; guard < 200 && drill.state() != DrillState::kDone; ++guard) {
    asked.push_back({drill.CurrentBox(), drill.CurrentColumn(), drill.CurrentRow()});
    EXPECT_EQ(drill.Judge(drill.ExpectedPronoun()), Verdict::kRight);
    const PronounDrill::Next next = drill.AfterRight();
    if (steps != nullptr) steps->push_back(next);
  }
  return asked;
}

std::vector<int> Boxes(const std::vector<Asked>& asked) {
  std::vector<int> boxes;
  for (const Asked& a : asked) boxes.push_back(a.box);
  return boxes;
}

// The two draws that pick a cell: the column's position in the group, then the case
// within the page (1..5; the draw x = first + 4u is exact at these values).
std::pair<double, double> CellDraw(int position, int case_in_page) {
  return {ScriptedRandom::For(position, 3), case_in_page == 5 ? 0.95 : (case_in_page - 1) / 4.0};
}

TEST(PronounDrillTest, ChooserRowsAndBoxNumbers) {
  const std::vector<int> bases = {1, 4, 7, 10, 13};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(PronounGroupBaseOfRow(row), bases[row]);
  EXPECT_EQ(PronounGroupBaseOfRow(5), 1);
  struct Case {
    int base, column, row, box;
  };
  for (const Case& c : std::vector<Case>{{1, 1, 1, 1},
                                         {1, 3, 1, 3},
                                         {4, 4, 2, 4},
                                         {13, 15, 5, 15},
                                         {13, 14, 4, 11},
                                         {7, 9, 6, 3},
                                         {10, 10, 10, 13}}) {
    EXPECT_EQ(PronounBoxOf(c.base, c.column, c.row), c.box) << c.column << "," << c.row;
  }
}

TEST(PronounDrillTest, RoundsHalvesToEven) {
  const std::vector<std::pair<double, int>> cases = {
      {1.0, 1}, {1.5, 2}, {2.5, 2},  {3.5, 4},  {4.5, 4}, {4.51, 5}, {6.5, 6},
      {7.5, 8}, {8.5, 8}, {9.5, 10}, {9.49, 9}, {2.4, 2}, {2.6, 3}};
  for (const auto& [x, whole] : cases) EXPECT_EQ(RoundHalfToEven(x), whole) << x;
}

TEST(PronounDrillTest, SequentialTextbookOrderAsksBoxesOneToFifteenOnEachPage) {
  PronounDoneFlags done{};
  ScriptedRandom random;
  PronounDrill drill(done, 13, Relatives(), CaseOrder::kNGDAAb, DrillOrder::kSequential, random);
  std::vector<PronounDrill::Next> steps;
  const std::vector<Asked> asked = RunDrill(drill, &steps);
  ASSERT_EQ(asked.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    const int box = i % 15 + 1;
    const int page = i / 15;
    EXPECT_EQ(asked[i], (Asked{box, 13 + (box - 1) % 3, (box - 1) / 3 + 1 + 5 * page})) << i;
  }
  EXPECT_EQ(steps[13], PronounDrill::Next::kNextBox);
  EXPECT_EQ(steps[14], PronounDrill::Next::kPluralPage);
  EXPECT_EQ(steps[29], PronounDrill::Next::kDrillComplete);
  EXPECT_EQ(random.drawn(), 0u);
}

TEST(PronounDrillTest, SequentialAccusativeSecondOrder) {
  PronounDoneFlags done{};
  ScriptedRandom random;
  PronounDrill drill(done, 4, Relatives(), CaseOrder::kNAGDAb, DrillOrder::kSequential, random);
  const std::vector<Asked> asked = RunDrill(drill);
  const std::vector<int> page = {1, 2, 3, 10, 11, 12, 4, 5, 6, 7, 8, 9, 13, 14, 15};
  std::vector<int> both = page;
  both.insert(both.end(), page.begin(), page.end());
  EXPECT_EQ(Boxes(asked), both);
  // The third answer is followed by the accusative of the first column.
  EXPECT_EQ(asked[3], (Asked{10, 4, 4}));
  EXPECT_EQ(asked[18], (Asked{10, 4, 9}));
  EXPECT_EQ(asked[15], (Asked{1, 4, 6}));
}

TEST(PronounDrillTest, ReflexiveNominativeIsAnsweredWithAnEmptyBox) {
  PronounDoneFlags done{};
  ScriptedRandom random;
  PronounDrill drill(done, 1, Personal(), CaseOrder::kNGDAAb, DrillOrder::kSequential, random);
  for (int box = 1; box < 3; ++box) {
    drill.Judge(drill.ExpectedPronoun());
    drill.AfterRight();
  }
  ASSERT_EQ(drill.CurrentBox(), 3);
  EXPECT_TRUE(drill.CurrentCellBlank());
  EXPECT_EQ(drill.ExpectedPronoun(), "");
  EXPECT_EQ(drill.Judge("se"), Verdict::kWrong);
  drill.AfterWrong();
  EXPECT_EQ(drill.CurrentBox(), 3);
  EXPECT_EQ(drill.Judge(" "), Verdict::kWrong);
  drill.AfterWrong();
  EXPECT_EQ(drill.Judge(""), Verdict::kRight);
  drill.AfterRight();
  EXPECT_EQ(drill.CurrentBox(), 4);
  EXPECT_EQ(drill.ExpectedPronoun(), "mei:");
}

TEST(PronounDrillTest, EveryPressGivesOneVerdictButNotWhileOneIsServed) {
  PronounDoneFlags done{};
  ScriptedRandom random;
  PronounDrill drill(done, 1, Personal(), CaseOrder::kNGDAAb, DrillOrder::kSequential, random);
  EXPECT_EQ(drill.Judge("Ego"), Verdict::kWrong);
  EXPECT_EQ(drill.Judge("ego"), Verdict::kNone);
  drill.AfterWrong();
  EXPECT_EQ(drill.Judge("Ego"), Verdict::kWrong);
  drill.AfterWrong();
  EXPECT_EQ(drill.Judge("ego"), Verdict::kRight);
  EXPECT_EQ(drill.Judge("ego"), Verdict::kNone);
  drill.AfterRight();
  ASSERT_TRUE(drill.BeginShowAnswer());
  EXPECT_EQ(drill.Judge("tu:"), Verdict::kNone);
  drill.EndShowAnswer();
  EXPECT_EQ(drill.Judge("tu:"), Verdict::kRight);
}

TEST(PronounDrillTest, RandomSingularPageAsksEachCellOnceThenThePluralPage) {
  PronounDoneFlags done{};
  done[5][7] = true;  // a plural flag of another group, cleared at the page turn
  ScriptedRandom random;
  // Fourteen more cells of the singular page, with draws of done cells in between.
  const std::vector<std::pair<int, int>> order = {{1, 3}, {0, 1}, {2, 5}, {1, 3}, {0, 2}, {0, 3},
                                                  {0, 4}, {0, 5}, {1, 1}, {1, 2}, {1, 4}, {1, 5},
                                                  {2, 1}, {2, 2}, {2, 2}, {2, 3}, {2, 4}};
  for (const auto& [position, case_in_page] : order) {
    const auto [column_u, row_u] = CellDraw(position, case_in_page);
    random.Push(column_u);
    random.Push(row_u);
  }
  // The first plural cell: third column, dative.
  const auto [column_u, row_u] = CellDraw(2, 3);
  random.Push(column_u);
  random.Push(row_u);

  PronounDrill drill(done, 4, Relatives(), CaseOrder::kNGDAAb, DrillOrder::kRandom, random);
  std::vector<Asked> singular;
  for (int i = 0; i < 15; ++i) {
    singular.push_back({drill.CurrentBox(), drill.CurrentColumn(), drill.CurrentRow()});
    drill.Judge(drill.ExpectedPronoun());
    const PronounDrill::Next next = drill.AfterRight();
    EXPECT_EQ(next, i < 14 ? PronounDrill::Next::kNextBox : PronounDrill::Next::kPluralPage) << i;
  }
  std::vector<int> boxes = Boxes(singular);
  EXPECT_EQ(boxes, (std::vector<int>{1, 8, 15, 4, 7, 10, 13, 2, 5, 11, 14, 3, 6, 9, 12}));
  std::sort(boxes.begin(), boxes.end());
  for (int b = 1; b <= 15; ++b) EXPECT_EQ(boxes[b - 1], b);

  EXPECT_EQ(drill.PronounPage(), 1);
  EXPECT_EQ(drill.CurrentColumn(), 6);
  EXPECT_EQ(drill.CurrentRow(), 8);
  EXPECT_EQ(drill.CurrentBox(), 9);
  EXPECT_FALSE(done[5][7]);
  EXPECT_FALSE(done[4][1]);
}

TEST(PronounDrillTest, RandomCaseDrawGivesTheEdgeCasesHalfTheChance) {
  struct Case {
    double u;
    int singular_row;
    int plural_row;
  };
  const std::vector<Case> cases = {
      {0.0, 1, 6},   {0.124, 1, 6}, {0.125, 2, 6},  {0.126, 2, 7},  {0.375, 2, 8},  {0.376, 3, 8},
      {0.625, 4, 8}, {0.626, 4, 9}, {0.875, 4, 10}, {0.876, 5, 10}, {0.999, 5, 10},
  };
  for (const Case& c : cases) {
    for (int page = 0; page < 2; ++page) {
      PronounDoneFlags done{};
      // Finish the first cell, then draw column 2 and the case from u.
      ScriptedRandom random({ScriptedRandom::For(1, 3), c.u});
      PronounDrill drill(done, 10, Relatives(), CaseOrder::kNGDAAb, DrillOrder::kRandom, random);
      if (page == 1) {
        for (int column = 10; column <= 12; ++column) {
          for (int row = 1; row <= 5; ++row) done[column][row] = true;
        }
        // The page turn draws the first plural cell.
        drill.Judge(drill.ExpectedPronoun());
        ASSERT_EQ(drill.AfterRight(), PronounDrill::Next::kPluralPage);
      } else {
        drill.Judge(drill.ExpectedPronoun());
        ASSERT_EQ(drill.AfterRight(), PronounDrill::Next::kNextBox);
      }
      EXPECT_EQ(drill.CurrentColumn(), 11);
      EXPECT_EQ(drill.CurrentRow(), page == 0 ? c.singular_row : c.plural_row) << c.u;
    }
  }
}

TEST(PronounDrillTest, DoneFlagsOutliveAQuitDrill) {
  PronounDoneFlags done{};
  ScriptedRandom random;
  {
    const auto [cu, ru] = CellDraw(2, 4);
    random.Push(cu);
    random.Push(ru);
    PronounDrill drill(done, 7, Relatives(), CaseOrder::kNGDAAb, DrillOrder::kRandom, random);
    drill.Judge(drill.ExpectedPronoun());
    drill.AfterRight();  // box 1 done, box 12 next
    ASSERT_EQ(drill.CurrentBox(), 12);
    drill.Judge(drill.ExpectedPronoun());
    const auto [cu2, ru2] = CellDraw(0, 2);
    random.Push(cu2);
    random.Push(ru2);
    drill.AfterRight();  // box 12 done
    drill.Quit();
  }
  EXPECT_TRUE(done[7][1]);
  EXPECT_TRUE(done[9][4]);
  // The next drill starts with box 1 again although it is done; a draw of box 12 is
  // drawn again.
  PronounDrill drill(done, 7, Relatives(), CaseOrder::kNGDAAb, DrillOrder::kRandom, random);
  EXPECT_EQ(drill.CurrentBox(), 1);
  for (const auto& [position, case_in_page] : std::vector<std::pair<int, int>>{{2, 4}, {1, 1}}) {
    const auto [cu, ru] = CellDraw(position, case_in_page);
    random.Push(cu);
    random.Push(ru);
  }
  drill.Judge(drill.ExpectedPronoun());
  drill.AfterRight();
  EXPECT_EQ(drill.CurrentBox(), 2);
}

TEST(PronounDrillTest, StuckChanceDoesNotHang) {
  PronounDoneFlags done{};
  ScriptedRandom random({0.0});
  PronounDrill drill(done, 1, Personal(), CaseOrder::kNGDAAb, DrillOrder::kRandom, random);
  EXPECT_EQ(RunDrill(drill).size(), 30u);
}

}  // namespace
}  // namespace verbarium::drills
