#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "drills/feedback.h"
#include "drills/pronoun_drill.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace verbarium::drills {

class BoxGuard;
class Session;

// The pronoun drill window: fifteen boxes in three frames, the singular page and then
// the plural page of one group. Made for one drill and destroyed when it is left.
class PronounSingular : public QDialog, public FeedbackClient {
  Q_OBJECT
 public:
  PronounSingular(Session& session, int group_base);
  ~PronounSingular() override;

  const PronounDrill& drill() const { return *drill_; }
  // Box 1..15.
  QLineEdit& Pronoun(int box) { return *boxes_[box - 1]; }
  QLabel& PScore() { return *score_; }

  void Judge();
  void ShowAnswer();
  void Quit();
  void Unload();

  // FeedbackClient.
  QLabel* ScoreLabel() override;
  QLineEdit* AskedBox() override;
  std::uint64_t AskedItem() const override;
  void BeforeRightPause() override;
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
  void LayOut();
  void ArrangeRows();
  void ShowPage();
  void SetFrameCaptions();
  void AskCurrentBox();

  Session& session_;
  std::unique_ptr<PronounDrill> drill_;
  QFrame* panel_ = nullptr;
  QLabel* singular_picture_ = nullptr;
  QLabel* plural_picture_ = nullptr;
  QLabel* plural_label_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* score_ = nullptr;
  std::array<QGroupBox*, 3> frames_{};
  std::array<QLineEdit*, kPronounBoxes> boxes_{};
  std::array<std::array<QLabel*, 5>, 3> case_labels_{};
  QLabel* question_ = nullptr;
  QLabel* help_label_ = nullptr;
  QLineEdit* dummy_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* quit_ = nullptr;
  BoxGuard* guard_ = nullptr;
  std::array<bool, kPronounBoxes> answered_{};
  bool laying_out_ = false;
  bool unloading_ = false;
  int own_pauses_ = 0;
};

}  // namespace verbarium::drills
