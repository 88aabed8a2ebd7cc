#include "drills/drill_common.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drills/answer_match.h"
#include "paradigm/lexicon_words.h"

namespace verbarium::drills {

int CaseRow(int case_index, CaseOrder order) {
  if (order == CaseOrder::kNGDAAb) return case_index;
  switch (case_index) {
    case 1:
      return 2;  // genitive
    case 2:
      return 3;  // dative
    case 3:
      return 1;  // accusative
    default:
      return case_index;
  }
}

bool BoxDrill::Matches(std::string_view entry, std::string_view expected) const {
  const auto same = [&](std::string_view form) {
    return accept_j_and_v_ ? SameAnswerReadingJAndV(entry, form) : SameAnswer(entry, form);
  };
  if (same(expected)) return true;
  // A cell shown with the participle's three endings takes each gender's form.
  const std::vector<std::string> forms = paradigm::CellForms(expected);
  return std::any_of(forms.begin() + (forms.empty() ? 0 : 1), forms.end(), same);
}

bool BoxDrill::BeginShowAnswer() {
  if (state_ != DrillState::kAsking) return false;
  state_ = DrillState::kShowing;
  return true;
}

void BoxDrill::EndShowAnswer() {
  if (state_ == DrillState::kShowing) state_ = DrillState::kAsking;
}

void BoxDrill::AfterWrong() {
  if (state_ == DrillState::kJudging) MoveOn(DrillState::kAsking);
}

void BoxDrill::Quit() { MoveOn(DrillState::kDone); }

Verdict BoxDrill::JudgeOnce(std::string_view entry, std::string_view expected,
                            bool& verdict_given) {
  if (state_ != DrillState::kAsking) return Verdict::kNone;
  Verdict verdict = Verdict::kNone;
  if (Matches(entry, expected)) {
    verdict = Verdict::kRight;
  } else if (!verdict_given) {
    verdict = Verdict::kWrong;
  }
  verdict_given = true;
  if (verdict != Verdict::kNone) StartJudging();
  return verdict;
}

}  // namespace verbarium::drills
