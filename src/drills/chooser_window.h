#pragma once

#include "drills/drill_dialog.h"

namespace verbarium::drills {

// A chooser: the list of what can be drilled, OK and Cancel. Loaded on first use, then
// hidden and shown. The student's close (the title bar) and Escape are its Cancel; a
// close the program asks for as it ends only hides it.
class ChooserWindow : public DrillDialog {
  Q_OBJECT
 public:
  // Back to the main window.
  virtual void Cancel() = 0;

 protected:
  using DrillDialog::DrillDialog;

  // The main window and the chooser hide; `drill` shows and gets the keyboard.
  void OpenDrill(QWidget& drill);
  // The chooser hides; the main window shows and gets the keyboard.
  void BackToMainWindow();

  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

}  // namespace verbarium::drills
