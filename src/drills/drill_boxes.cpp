#include "drills/drill_boxes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "ui/pointer.h"

namespace verbarium::drills {

void StyleUnaskedBox(QLineEdit& box, const QColor& text) {
  QPalette palette = box.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, QColor(0x80, 0x80, 0x80));
    palette.setColor(group, QPalette::Text, text);
  }
  box.setPalette(palette);
  ui::ShowNoDrop(box);
}

BoxGuard::BoxGuard(std::vector<QLineEdit*> boxes, Hooks hooks, QObject* parent)
    : QObject(parent), boxes_(std::move(boxes)), hooks_(std::move(hooks)) {
  for (QLineEdit* box : boxes_) box->installEventFilter(this);
}

bool BoxGuard::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || std::find(boxes_.begin(), boxes_.end(), box) == boxes_.end()) {
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusIn) {
    QLineEdit* asked = hooks_.asked_box();
    if (asked != nullptr && asked != box) {
      asked->setFocus(Qt::OtherFocusReason);
      return true;
    }
    if (asked == box) hooks_.asked_box_entered();
  } else if (event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text == "?" || text == "/") {
      hooks_.show_answer();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace verbarium::drills
