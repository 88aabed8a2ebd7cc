#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drills/drill_common.h"

namespace verbarium::base {
class Random;
}

namespace verbarium::drills {

inline constexpr int kPronounColumns = 15;  // 1..15, five groups of three
inline constexpr int kPronounRows = 10;     // 1..5 singular, 6..10 plural
inline constexpr int kPronounBoxes = 15;    // 1..15 on each page

// The group base (1, 4, 7, 10, 13) of each row of the chooser; rows outside 0..4 give 1.
int PronounGroupBaseOfRow(int row);

// The box (1..15) of a cell: (case within the page − 1) × 3 + position in the group.
int PronounBoxOf(int group_base, int column, int row);

// Halves to the even neighbour, as the random case draw rounds.
int RoundHalfToEven(double x);

// One flag per cell, column 1..15 by row 1..10 (index 0 unused), set in random order
// when a cell is answered right. It lives for the whole run and is cleared only when a
// random singular page is completed.
using PronounDoneFlags = std::array<std::array<bool, kPronounRows + 1>, kPronounColumns + 1>;

// The group's cells: [position in group 0..2][row 0..9]. A blank cell has no Latin form
// and is answered with an empty box.
struct PronounGroupCells {
  std::array<std::array<std::string, kPronounRows>, 3> forms{};
  std::array<std::array<bool, kPronounRows>, 3> blank{};
};

// The logic of one pronoun drill: the singular page, then the plural page, one box at a
// time. The window shows the boxes and forwards the student's actions.
class PronounDrill : public BoxDrill {
 public:
  enum class Next { kNextBox, kPluralPage, kDrillComplete };

  // `done` and `random` must outlive the drill. The drill starts with box 1 (the
  // nominative singular of the group's first column) whatever the order.
  PronounDrill(PronounDoneFlags& done, int group_base, PronounGroupCells cells,
               CaseOrder case_order, DrillOrder drill_order, base::Random& random);

  int PronounGroupBase() const { return group_base_; }
  int CurrentColumn() const { return column_; }
  int CurrentRow() const { return row_; }
  int CurrentBox() const { return PronounBoxOf(group_base_, column_, row_); }
  int GroupStep() const { return column_ - group_base_; }
  int PronounPage() const { return row_ > 5 ? 1 : 0; }
  // The empty string for a blank cell.
  const std::string& ExpectedPronoun() const;
  bool CurrentCellBlank() const;
  // The form of box 1..15 on the current page.
  const std::string& FormOfBox(int box) const;
  CaseOrder case_order() const { return case_order_; }
  DrillOrder drill_order() const { return drill_order_; }

  // BoxDrill: boxes 1..15 at indices 0..14.
  int AskedBoxIndex() const override { return CurrentBox() - 1; }
  const std::string& AskedAnswer() const override { return ExpectedPronoun(); }

  // OK pressed with `entry` in the asked box: right when it matches exactly, wrong
  // otherwise. Nothing while a verdict is served, an answer is shown or the drill is
  // over. A verdict moves to judging.
  Verdict Judge(std::string_view entry) override;

  // After the pause that follows a right verdict: the next cell, the turn to the plural
  // page, or the end of the drill.
  Next AfterRight();

 private:
  bool PageComplete() const;
  void DrawFreeCell();
  void MoveToBox(int box);

  PronounDoneFlags& done_;
  int group_base_;
  PronounGroupCells cells_;
  CaseOrder case_order_;
  DrillOrder drill_order_;
  base::Random& random_;
  int column_;
  int row_ = 1;
};

}  // namespace verbarium::drills
