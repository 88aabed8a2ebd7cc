#pragma once

#include <QDialog>

class QFrame;
class QListWidget;
class QPushButton;

namespace verbarium::drills {

class Session;

// The chooser of the declension drill: the nine classes in textbook order.
class DeclinationChoose : public QDialog {
  Q_OBJECT
 public:
  explicit DeclinationChoose(Session& session);

  // Starts a drill of the selected row's class: the chooser and the main window hide,
  // a new Declination window shows.
  void GotoDeclination();
  // Back to the main window; the chooser is unloaded.
  void Cancel();

  QListWidget& DeclinationList() { return *list_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Activate();

  Session& session_;
  QFrame* panel_;
  QListWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool laying_out_ = false;
  bool leaving_ = false;
};

}  // namespace verbarium::drills
