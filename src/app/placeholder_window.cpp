#include "app/placeholder_window.h"

#include <QLabel>
#include <QVBoxLayout>

namespace verbarium::app {

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Verbarium");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Verbarium", this));
}

}  // namespace verbarium::app
