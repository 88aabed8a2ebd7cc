#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

class QFrame;
class QPushButton;

namespace verbarium::drills {

class Session;

// A window of the drills, chooser or drill: its designed size, a dark grey content panel
// that fills it, F1 for the help, and the layout step for WindowMode, run when the window
// is shown and again when the student resizes it.
class DrillDialog : public QDialog {
  Q_OBJECT
 public:
  struct Design {
    const char* window_name;  // its class name, which also picks the layout divisor
    const char* panel_name;   // the content panel's objectName
    QSize size;               // in pixels
    // A fixed-size window keeps its designed size unless it is maximized.
    bool fixed_size = false;
  };

  QFrame& panel() const { return *panel_; }

 protected:
  DrillDialog(Session& session, const Design& design);

  Session& session() const { return session_; }
  // A button on the panel.
  QPushButton* MakeButton(const char* name, const QRect& geometry);
  // Runs after every layout step: when the window is shown and after a resize by the
  // student.
  virtual void LaidOut() {}

  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitSizeToMode();

  Session& session_;
  const Design design_;
  QFrame* panel_;
  bool laying_out_ = false;
};

}  // namespace verbarium::drills
