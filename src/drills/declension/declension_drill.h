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

inline constexpr int kCaseSlots = 10;  // 0..4 singular, 5..9 plural

// The declension class (NounClass) of each row of the chooser, which lists the classes
// in textbook order. Rows outside 0..8 give class 1.
int DeclensionClassOfRow(int row);

// What the declension drill keeps from one pass to the next: the slot the next pass
// starts with and, in random order, the slots already answered right. It outlives the
// drill windows; only a completed random pass clears CaseDone.
struct DeclensionProgress {
  int CurrentCase = 0;
  std::array<bool, kCaseSlots> CaseDone{};
};

// The chooser's first preparation: the first pass starts with the nominative singular in
// sequential order, with a random slot in random order.
void PrepareDeclensionChooser(DeclensionProgress& progress, DrillOrder order, base::Random& random);

// The logic of one pass of the declension drill over the ten forms of one noun. The
// window shows the boxes and forwards the student's actions; this decides which box is
// asked, judges, and says when the pass is over.
class DeclensionDrill : public BoxDrill {
 public:
  enum class Next { kNextBox, kPassComplete };

  // `progress` and `random` must outlive the drill. `forms` are the expected answers by
  // slot.
  DeclensionDrill(DeclensionProgress& progress, std::array<std::string, kCaseSlots> forms,
                  CaseOrder case_order, DrillOrder drill_order, base::Random& random);

  int CurrentCase() const { return progress_.CurrentCase; }
  const std::string& ExpectedAnswer() const { return forms_[progress_.CurrentCase]; }
  const std::string& FormOf(int slot) const { return forms_[slot]; }
  bool VerdictGiven() const { return verdict_given_; }
  CaseOrder case_order() const { return case_order_; }
  DrillOrder drill_order() const { return drill_order_; }

  // BoxDrill: box k holds slot k.
  int AskedBoxIndex() const override { return CurrentCase(); }
  const std::string& AskedAnswer() const override { return ExpectedAnswer(); }

  // The asked box was entered (got the focus): a new answer may get a verdict.
  void EnterBox();

  // OK pressed with `entry` in the asked box. Right whenever it matches; wrong only if
  // no verdict was given since the box was entered. Nothing while a verdict is being
  // served, an answer is shown or the drill is over. A verdict moves to judging.
  Verdict Judge(std::string_view entry) override;

  // The steps after the pause that follows a right verdict: marks the slot, picks the
  // next one or ends the pass. At the end of a pass CurrentCase is 0 again and, in random
  // order, CaseDone is cleared.
  Next AfterRight();
  // The drill is left: the next pass starts with slot 0; CaseDone keeps its flags.
  void Quit() override;

 private:
  int NextSequentialSlot(int slot) const;
  int DrawFreeSlot();

  DeclensionProgress& progress_;
  std::array<std::string, kCaseSlots> forms_;
  CaseOrder case_order_;
  DrillOrder drill_order_;
  base::Random& random_;
  bool verdict_given_ = false;
};

}  // namespace verbarium::drills
