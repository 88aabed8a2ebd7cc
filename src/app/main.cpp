#include <QApplication>

#include "app/app_state.h"
#include "app/main_menu.h"
#include "ui/artwork.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("Verbarium");
  application.setWindowIcon(verbarium::ui::ProgramIcon());

  verbarium::app::AppState state(".");
  verbarium::app::MainMenu main_menu(state);
  // Exercise windows plug in here, e.g.
  //   main_menu.SetExerciseOpener(verbarium::app::Exercise::Declension, [&] { ... });
  main_menu.show();
  return application.exec();
}
