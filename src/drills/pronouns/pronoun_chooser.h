#pragma once

#include "drills/list_chooser.h"

namespace verbarium::drills {

class PronounExercise;

// The chooser of the pronoun drill: the five groups. Loaded once for the run, so its
// texts keep the interface language of its first showing.
class PronounChooser : public ListChooser {
  Q_OBJECT
 public:
  // The design record: designed size in twips, panel, layout divisor.
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "PronounChooser",
      .panel_name = "CPBigFrame",
      .width_twips = 3795,
      .height_twips = 4035,
      .divisor = 1.75,
  };

  explicit PronounChooser(PronounExercise& exercise);

  // Starts a drill of the selected group.
  void ChooseGroup();
  void Choose(int row) override;
  // Back to the main window; the chooser stays loaded.
  void Cancel() override;

  QListWidget& PronounChooseList() { return list(); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  PronounExercise& exercise_;
};

}  // namespace verbarium::drills
