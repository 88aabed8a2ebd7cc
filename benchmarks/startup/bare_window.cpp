// The yardstick for start-up: the least a Qt Widgets program does to show a window. With
// --maximized it fills the screen as the main window does, so that the memory of its
// backing store (width x height x 4 bytes) is counted on both sides.
#include <QApplication>
#include <QLabel>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label("Verbarium");
  if (argc > 1 && std::strcmp(argv[1], "--maximized") == 0) {
    label.showMaximized();
  } else {
    label.show();
  }
  return application.exec();
}
