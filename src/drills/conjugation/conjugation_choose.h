#pragma once

#include "drills/list_chooser.h"

class QListWidget;

namespace verbarium::drills {

class ConjugationExercise;

// The conjugation chooser: the eight conjugations and the way to a particular tense.
// Loaded once for the run; every showing, activation and resize refreshes its texts in
// the interface language and disables OK until an entry is clicked.
class ConjugationChoose : public ListChooser {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "ConjugationChoose",
      .panel_name = "CCBigFrame",
      .width_twips = 6000,
      .height_twips = 4650,
      .divisor = 1.9,
      .fixed_size = true,
  };

  explicit ConjugationChoose(ConjugationExercise& exercise);

  QListWidget& ConjugationList() { return list(); }

  // Entry 0..7 starts a drill of its conjugation; entry 8 opens TenseMoodChooser.
  void Choose(int row) override;
  // Back to the main window; the chooser stays loaded.
  void Cancel() override;

 protected:
  void LaidOut() override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();

  ConjugationExercise& exercise_;
};

}  // namespace verbarium::drills
