#include "ui/pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace verbarium::ui {

void ShowHourglass() {
  if (QGuiApplication::overrideCursor() != nullptr) {
    QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
}

void ShowArrow() {
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

bool IsHourglassShown() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

void ShowNoDrop(QWidget& control) { control.setCursor(QCursor(Qt::ForbiddenCursor)); }

void ClearControlPointer(QWidget& control) { control.unsetCursor(); }

}  // namespace verbarium::ui
