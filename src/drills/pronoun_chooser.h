#pragma once

#include <QDialog>

class QFrame;
class QListWidget;
class QPushButton;

namespace verbarium::drills {

class Session;

// The chooser of the pronoun drill: the five groups. Loaded once for the run, so its
// texts keep the interface language of its first showing.
class PronounChooser : public QDialog {
  Q_OBJECT
 public:
  explicit PronounChooser(Session& session);

  // Starts a drill of the selected group.
  void ChooseGroup();
  // Back to the main window; the chooser stays loaded.
  void Cancel();

  QListWidget& PronounChooseList() { return *list_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool event(QEvent* event) override;

 private:
  Session& session_;
  QFrame* panel_;
  QListWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool laying_out_ = false;
};

}  // namespace verbarium::drills
