#pragma once

#include <cstdint>
#include <string_view>

namespace verbarium::drills {

enum class CaseOrder { kNGDAAb, kNAGDAb };
enum class DrillOrder { kSequential, kRandom };

// Any value other than "NAGDAb" keeps the textbook order; any value other than
// "Random" asks in sequence.
CaseOrder ParseCaseOrder(std::string_view setting);
DrillOrder ParseDrillOrder(std::string_view setting);

// The row (0..4) in which the boxes of a case (0 nominative .. 4 ablative) stand.
// "NAGDAb" moves the accusative up to the second row; the slots themselves never move.
int CaseRow(int case_index, CaseOrder order);

// Where a drill is between two key presses.
//  asking:  a box is asked and an answer may be judged;
//  judging: a feedback window is serving the verdict (no second verdict);
//  showing: the expected answer is on show (no verdict);
//  done:    the pass ended or the drill was left.
enum class DrillState { kAsking, kJudging, kShowing, kDone };

enum class Verdict { kNone, kRight, kWrong };

// Exact comparison: case-sensitive, no trimming, marks count as characters.
inline bool SameAnswer(std::string_view entry, std::string_view expected) {
  return entry == expected;
}

// How many draws a "draw until a free one comes up" loop makes before it takes the
// first free one in order. A real generator never gets near it; a stuck source of
// chance must not hang the program.
inline constexpr int kMaxRedraws = 10000;

}  // namespace verbarium::drills
