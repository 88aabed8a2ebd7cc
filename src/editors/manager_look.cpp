#include "editors/manager_look.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>

namespace verbarium::editors {

void ColourManager(QWidget& window, QWidget& panel) {
  for (QWidget* widget : {&window, &panel}) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
  }
}

QListWidget* MakeList(QWidget& parent, const char* name, const QRect& geometry,
                      const QString& accessible_name) {
  auto* list = new QListWidget(&parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  list->setAccessibleName(accessible_name);
  return list;
}

QGroupBox* MakeFrame(QWidget& parent, const char* name, const QRect& geometry) {
  auto* frame = new QGroupBox(&parent);
  frame->setObjectName(name);
  frame->setGeometry(geometry);
  return frame;
}

QLabel* MakeFormLabel(QWidget& parent, const QRect& geometry) {
  auto* label = new QLabel(&parent);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLineEdit* MakeBox(QWidget& parent, const QString& name, const QRect& geometry,
                   const QString& accessible_name) {
  auto* box = new QLineEdit(&parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setAccessibleName(accessible_name);
  box->setToolTip(accessible_name);
  return box;
}

}  // namespace verbarium::editors
