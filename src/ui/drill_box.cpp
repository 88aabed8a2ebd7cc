#include "ui/drill_box.h"

#include <QLineEdit>
#include <QPalette>

#include "ui/pointer.h"

namespace verbarium::ui {

namespace {

void Paint(QLineEdit& box, const QColor& base, const QColor& text) {
  QPalette palette = box.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::Text, text);
  }
  box.setPalette(palette);
}

}  // namespace

void StyleAskedBox(QLineEdit& box) {
  Paint(box, Qt::white, QColor(0, 0, 255));
  ClearControlPointer(box);
}

void StyleWaitingBox(QLineEdit& box, const QColor& text) {
  Paint(box, QColor(0x80, 0x80, 0x80), text);
  ShowNoDrop(box);
}

void StyleAnsweredBox(QLineEdit& box) {
  Paint(box, QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0));
  ShowNoDrop(box);
}

void StyleShownAnswerBox(QLineEdit& box) { Paint(box, Qt::white, QColor(255, 0, 0)); }

}  // namespace verbarium::ui
