#pragma once

#include "drills/list_chooser.h"

namespace verbarium::drills {

class DeclensionExercise;

// The chooser of the declension drill: the nine classes in textbook order.
class DeclinationChoose : public ListChooser {
  Q_OBJECT
 public:
  // The design record: designed size in twips, panel, layout divisor.
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "DeclinationChoose",
      .panel_name = "CDBigFrame",
      .width_twips = 5400,
      .height_twips = 4410,
      .divisor = 1.75,
      .fixed_size = true,
  };

  explicit DeclinationChoose(DeclensionExercise& exercise);

  // Starts a drill of the selected row's class: the chooser and the main window hide,
  // a new Declination window shows.
  void GotoDeclination();
  void Choose(int row) override;
  // Back to the main window; the chooser is unloaded.
  void Cancel() override;

  QListWidget& DeclinationList() { return list(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();

  DeclensionExercise& exercise_;
  bool leaving_ = false;
};

}  // namespace verbarium::drills
