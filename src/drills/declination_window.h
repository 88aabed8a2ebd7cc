#pragma once

#include <array>
#include <memory>

#include "drills/declension_drill.h"
#include "drills/drill_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace verbarium::drills {

class Session;

// The declension drill window: ten boxes, one asked at a time, for the class in
// CurrentDeclension. Made for one pass and destroyed when it is left.
class Declination : public DrillWindow {
  Q_OBJECT
 public:
  explicit Declination(Session& session);

  const DeclensionDrill& drill() const { return *drill_; }
  QLineEdit& DeclText(int slot) { return *boxes_[slot]; }
  QLabel& NScore() { return *score_; }

  // FeedbackClient.
  void AfterRightPause() override;

 protected:
  void AskedBoxEntered(QLineEdit& box) override;
  void Leaving() override;
  QWidget& Chooser() override;

 private:
  Controls BuildControls();
  void ArrangeRows();
  void SetCaptions();

  std::unique_ptr<DeclensionDrill> drill_;
  QLabel* help_label_ = nullptr;
  QLabel* score_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* trans_gend_ = nullptr;
  QGroupBox* singular_ = nullptr;
  QGroupBox* plural_ = nullptr;
  std::array<QLineEdit*, kCaseSlots> boxes_{};
  std::array<QLabel*, 5> case_labels_{};
  QPushButton* continue_ = nullptr;
  QPushButton* quit_ = nullptr;
};

}  // namespace verbarium::drills
