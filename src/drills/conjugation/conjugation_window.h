#pragma once

#include <utility>

#include <memory>

#include "drills/case_grid.h"
#include "drills/conjugation/conjugation_drill.h"
#include "drills/drill_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace verbarium::drills {

class ConjugationExercise;

// The conjugation drill window: six boxes in the frames Singular and Plural, the tense
// header, the infinitive and under it the gloss of the asked form. Made for one drill
// and destroyed when it ends or is left.
class Conjugation : public DrillWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "Conjugation",
      .panel_name = "CBigFrame",
      .width_twips = 9300,
      .height_twips = 6180,
      .divisor = 1.85,
      .maximized_frame = {5, 3},
      .fixed_size = true,
  };

  // What the drill runs: a conjugation (1..8) from its first tense, or a particular tense
  // (1..21) through the five regular conjugations.
  struct Start {
    bool particular_tense = false;
    int number = 1;
  };

  // Builds the verb tables twice, as the drill starts, and asks the first box.
  Conjugation(ConjugationExercise& exercise, Start start);

  const ConjugationDrill& drill() const { return *drill_; }
  // Box 0..5 (CurrentPerson).
  QLineEdit& ConjText(int box) { return grid_->box(box / 3, box % 3); }
  QLabel& CScore() { return *score_; }
  QLabel& Ctransl() { return *gloss_; }
  QLabel& TenseName() { return *tense_name_; }
  QLabel& BaseForm() { return *base_form_; }

  // FeedbackClient.
  void BeforeRightPause() override;
  void AfterRightPause() override;
  void AfterWrongPause() override;

 protected:
  void LaidOut() override;
  std::vector<Diagnosis> DiagnoseAnswer(std::string_view typed) const override;
  void AskedBoxEntered(QLineEdit& box) override;
  std::optional<AnswerRecord> JudgedAnswer() const override;
  void ShowingAnswer() override;
  void Leaving() override;
  QWidget& Chooser() override;
  bool event(QEvent* event) override;

 private:
  Controls BuildControls();
  // The activation steps, also run when a feedback window has done with the drill.
  void Activate();
  // The header, the title and the infinitive of the asked form.
  void PrepareAskedForm();

  ConjugationExercise& exercise_;
  std::unique_ptr<ConjugationDrill> drill_;
  std::unique_ptr<CaseRowGrid> grid_;
  QLabel* tense_name_ = nullptr;
  QLabel* base_form_ = nullptr;
  QLabel* gloss_ = nullptr;
  QLabel* score_ = nullptr;
  QLabel* help_label_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* quit_ = nullptr;
  // The verb and tense last said to a screen reader.
  std::pair<int, int> announced_{-1, -1};
};

}  // namespace verbarium::drills
