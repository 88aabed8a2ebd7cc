#pragma once

#include "drills/chooser_window.h"

class QListWidget;
class QPushButton;

namespace verbarium::drills {

class Session;

// The chooser of the declension drill: the nine classes in textbook order.
class DeclinationChoose : public ChooserWindow {
  Q_OBJECT
 public:
  explicit DeclinationChoose(Session& session);

  // Starts a drill of the selected row's class: the chooser and the main window hide,
  // a new Declination window shows.
  void GotoDeclination();
  // Back to the main window; the chooser is unloaded.
  void Cancel() override;

  QListWidget& DeclinationList() { return *list_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();

  QListWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool leaving_ = false;
};

}  // namespace verbarium::drills
