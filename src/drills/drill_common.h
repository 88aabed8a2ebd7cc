#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/settings.h"

namespace verbarium::drills {

using base::CaseOrder;
using base::DrillOrder;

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

// What every drill that asks one box at a time shares: where it stands, the identity of
// the asked item, the "?" steps and the return to the same box after a wrong verdict.
// Each drill adds which box is asked, how it judges and where it goes after a right one.
class BoxDrill {
 public:
  virtual ~BoxDrill() = default;

  DrillState state() const { return state_; }
  // Changes whenever the asked item changes (a new box, the end of a pass, Quit), so
  // that a step postponed by a pause can tell whether it still applies.
  std::uint64_t asked_item() const { return asked_item_; }

  // The asked box, counted from 0 in the order of the window's boxes.
  virtual int AskedBoxIndex() const = 0;
  // What the asked box must hold.
  virtual const std::string& AskedAnswer() const = 0;
  // OK pressed with `entry` in the asked box. Never a verdict unless a box is asked; a
  // verdict moves to judging.
  virtual Verdict Judge(std::string_view entry) = 0;

  // The "?" command: true when the answer may be shown now (moves to showing).
  bool BeginShowAnswer();
  // The shown answer is taken away; the same box is asked again.
  void EndShowAnswer();
  // The steps after the pause that follows a wrong verdict: the same box again.
  void AfterWrong();
  // The drill is left.
  virtual void Quit();

  // "Accept j and v": when on, an answer is compared with j read as i and v read as u
  // on both sides; the expected answer itself (what "?" shows) keeps its spelling.
  void SetAcceptJAndV(bool on) { accept_j_and_v_ = on; }
  bool accept_j_and_v() const { return accept_j_and_v_; }

 protected:
  // The comparison every drill judges by: SameAnswer, or SameAnswerReadingJAndV while
  // "Accept j and v" is on, against each form the cell accepts (paradigm::CellForms: a
  // passive perfect shown "ama:tus -a -um sum" also takes "ama:ta sum").
  bool Matches(std::string_view entry, std::string_view expected) const;

  // A verdict is being served: no other one until the steps after its pause.
  void StartJudging() { state_ = DrillState::kJudging; }
  // The judging of a box asked until it is answered right: right whenever `entry` matches
  // `expected`, wrong only while `verdict_given` is false (it is then set). Nothing unless a
  // box is asked; a verdict moves to judging.
  Verdict JudgeOnce(std::string_view entry, std::string_view expected, bool& verdict_given);
  // The steps after a pause move to another item (or end the drill).
  void MoveOn(DrillState next) {
    ++asked_item_;
    state_ = next;
  }

 private:
  DrillState state_ = DrillState::kAsking;
  std::uint64_t asked_item_ = 1;
  bool accept_j_and_v_ = false;
};

// Exact comparison: case-sensitive, no trimming, marks count as characters.
inline bool SameAnswer(std::string_view entry, std::string_view expected) {
  return entry == expected;
}

// How many draws a "draw until a free one comes up" loop makes before it takes the
// first free one in order. A real generator never gets near it; a stuck source of
// chance must not hang the program.
inline constexpr int kMaxRedraws = 10000;

}  // namespace verbarium::drills
