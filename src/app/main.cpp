#include <QApplication>

#include "app/app_state.h"
#include "app/placeholder_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  verbarium::app::AppState state;
  verbarium::app::LoadStartUpFiles(state);
  verbarium::app::PlaceholderWindow window;
  window.show();
  return application.exec();
}
