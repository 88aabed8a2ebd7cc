#pragma once

#include <array>
#include <memory>

#include "drills/drill_window.h"
#include "drills/pronoun_drill.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace verbarium::drills {

class Session;

// The pronoun drill window: fifteen boxes in three frames, the singular page and then
// the plural page of one group. Made for one drill and destroyed when it is left.
class PronounSingular : public DrillWindow {
  Q_OBJECT
 public:
  PronounSingular(Session& session, int group_base);

  const PronounDrill& drill() const { return *drill_; }
  // Box 1..15.
  QLineEdit& Pronoun(int box) { return *boxes_[box - 1]; }
  QLabel& PScore() { return *score_; }

  // FeedbackClient.
  void BeforeRightPause() override;
  void AfterRightPause() override;

 protected:
  void LaidOut() override;
  void AskedBoxEntered(QLineEdit& box) override;
  QWidget& Chooser() override;

 private:
  Controls BuildControls();
  void ArrangeRows();
  void ShowPage();
  void SetFrameCaptions();

  std::unique_ptr<PronounDrill> drill_;
  QLabel* singular_picture_ = nullptr;
  QLabel* plural_picture_ = nullptr;
  QLabel* plural_label_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* score_ = nullptr;
  std::array<QGroupBox*, 3> frames_{};
  std::array<QLineEdit*, kPronounBoxes> boxes_{};
  std::array<std::array<QLabel*, 5>, 3> case_labels_{};
  QLabel* help_label_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* quit_ = nullptr;
};

}  // namespace verbarium::drills
