#pragma once

#include <QWidget>

namespace verbarium::app {

// Stands in for the main window until it is built.
class PlaceholderWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PlaceholderWindow(QWidget* parent = nullptr);
};

}  // namespace verbarium::app
