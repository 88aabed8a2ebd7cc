#pragma once

#include "drills/chooser_window.h"

class QListWidget;
class QPushButton;

namespace verbarium::drills {

class Session;

// The chooser of the pronoun drill: the five groups. Loaded once for the run, so its
// texts keep the interface language of its first showing.
class PronounChooser : public ChooserWindow {
  Q_OBJECT
 public:
  explicit PronounChooser(Session& session);

  // Starts a drill of the selected group.
  void ChooseGroup();
  // Back to the main window; the chooser stays loaded.
  void Cancel() override;

  QListWidget& PronounChooseList() { return *list_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QListWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace verbarium::drills
