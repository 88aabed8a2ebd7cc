#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "drills/declension_drill.h"
#include "drills/feedback.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace verbarium::drills {

class BoxGuard;
class Session;

// The declension drill window: ten boxes, one asked at a time, for the class in
// CurrentDeclension. Made for one pass and destroyed when it is left.
class Declination : public QDialog, public FeedbackClient {
  Q_OBJECT
 public:
  explicit Declination(Session& session);
  ~Declination() override;

  const DeclensionDrill& drill() const { return *drill_; }
  QLineEdit& DeclText(int slot) { return *boxes_[slot]; }
  QLabel& NScore() { return *score_; }

  // OK: judges the asked box.
  void Judge();
  // "?": shows the expected answer for the pause, then asks the box again.
  void ShowAnswer();
  // Quit: back to the chooser.
  void Quit();
  // Hides the window and destroys it as soon as none of its own steps is running.
  void Unload();

  // FeedbackClient.
  QLabel* ScoreLabel() override;
  QLineEdit* AskedBox() override;
  std::uint64_t AskedItem() const override;
  void AfterRightPause() override;
  void AfterWrongPause() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Leave(bool back_to_chooser);
  void ArrangeRows();
  void SetCaptions();
  void AskCurrentBox();
  void EndPass();

  Session& session_;
  std::unique_ptr<DeclensionDrill> drill_;
  QFrame* panel_ = nullptr;
  QLabel* banner_ = nullptr;
  QLabel* help_label_ = nullptr;
  QLabel* score_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* trans_gend_ = nullptr;
  QGroupBox* singular_ = nullptr;
  QGroupBox* plural_ = nullptr;
  std::array<QLineEdit*, kCaseSlots> boxes_{};
  std::array<QLabel*, 5> case_labels_{};
  QLabel* question_ = nullptr;
  QLineEdit* dummy_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* quit_ = nullptr;
  BoxGuard* guard_ = nullptr;
  std::array<bool, kCaseSlots> answered_{};
  bool laying_out_ = false;
  bool unloading_ = false;
  int own_pauses_ = 0;
};

}  // namespace verbarium::drills
