#include <QApplication>

#include "base/app_state.h"
#include "app/main_menu.h"
#include "drills/drill_entry.h"
#include "ui/artwork.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("Verbarium");
  application.setWindowIcon(verbarium::ui::ProgramIcon());

  verbarium::base::AppState state(".");
  verbarium::app::MainMenu main_menu(state);
  using verbarium::app::Exercise;
  main_menu.SetExerciseOpener(Exercise::Declension, [&] {
    verbarium::drills::OpenDeclensionExercise(state, main_menu);
  });
  main_menu.SetExerciseOpener(Exercise::Pronouns, [&] {
    verbarium::drills::OpenPronounExercise(state, main_menu);
  });
  main_menu.show();
  return application.exec();
}
