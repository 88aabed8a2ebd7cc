#include <QApplication>

#include "base/app_state.h"
#include "app/command_line.h"
#include "app/main_menu.h"
#include "drills/drill_entry.h"
#include "ui/artwork.h"

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("Verbarium");
  QCoreApplication::setApplicationVersion(VERBARIUM_VERSION);
  const verbarium::app::StartOptions options = verbarium::app::ParseCommandLine(argc, argv);
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName("org.verbarium.Verbarium");
  const auto folder = verbarium::app::PrepareStart(options);
  if (!folder) return 1;
  verbarium::app::QuitOnTerminationSignals();
  application.setWindowIcon(verbarium::ui::ProgramIcon());

  verbarium::base::AppState state(*folder);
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
