#pragma once

#include <QDialog>

#include "base/app_state.h"

class QLabel;
class QPushButton;

namespace verbarium::app {

// The About window: the program's name, icon and version. Loaded once, hidden by OK and
// shown again as it was.
class About : public QDialog {
  Q_OBJECT
 public:
  About(base::AppState& state, QWidget* main_window);

  // Shows the window where it was first placed (centred on the screen).
  void ShowAbout();

  // The help topic of F1 in this window.
  static constexpr int kHelpTopic = 20;

 public slots:
  void accept() override;  // Command1
  void reject() override;  // Escape and the title bar's close do what OK does

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* Label1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* EditionLabel = nullptr;
  QLabel* ContactLabel = nullptr;
  QPushButton* Command1 = nullptr;
};

}  // namespace verbarium::app
