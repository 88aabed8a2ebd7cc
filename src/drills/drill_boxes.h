#pragma once

#include <QColor>
#include <QObject>
#include <functional>
#include <vector>

class QLineEdit;

namespace verbarium::drills {

// A box waiting its turn: grey, with the no-drop pointer.
void StyleUnaskedBox(QLineEdit& box, const QColor& text);

// Watches a drill's boxes: the focus cannot stay in a box other than the asked one,
// the asked box getting the focus is reported, and "?" or "/" typed into a box is
// swallowed and reported as a request to show the answer.
class BoxGuard : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<QLineEdit*()> asked_box;  // nullptr while no box is asked
    std::function<void()> asked_box_entered;
    std::function<void()> show_answer;
  };
  BoxGuard(std::vector<QLineEdit*> boxes, Hooks hooks, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QLineEdit*> boxes_;
  Hooks hooks_;
};

}  // namespace verbarium::drills
