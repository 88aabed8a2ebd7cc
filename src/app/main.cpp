#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <future>

#include "app/command_line.h"
#include "app/exercises.h"
#include "app/main_menu.h"
#include "base/app_state.h"
#include "drills/session.h"
#include "progress/progress_texts.h"
#include "ui/artwork.h"
#include "ui/start_up_style.h"

// The composition root: the state, the drills' shared services, the main window, then
// the exercises; they end in the reverse order.
int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("Verbarium");
  QCoreApplication::setApplicationVersion(VERBARIUM_VERSION);
  const verbarium::app::StartOptions options = verbarium::app::ParseCommandLine(argc, argv);
  // The working folder is prepared (on the first start: the shipped files copied and synced)
  // while the application object connects to the display and loads its plug-ins.
  std::future<verbarium::app::StartFolder> preparing =
      std::async(std::launch::async, verbarium::app::PrepareStartFolder,
                 verbarium::app::ChosenFolder(options), std::cref(options));
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName("org.verbarium.Verbarium");
  const auto folder = verbarium::app::FinishStart(preparing.get());
  if (!folder) return 1;
  verbarium::app::QuitOnTerminationSignals();
  QApplication::setStyle(new verbarium::ui::StartUpStyle);

  verbarium::base::AppState state(*folder);
  verbarium::drills::Session session(state);
  verbarium::app::MainMenu main_menu(state);
  session.SetMainWindow(main_menu);
  main_menu.AttachSession(session);
  verbarium::app::Exercises exercises(session, main_menu);
  main_menu.show();
  // The icon is the window manager's to draw: rendered while it maps the window, not before.
  QTimer::singleShot(0, &application,
                     [] { QApplication::setWindowIcon(verbarium::ui::ProgramIcon()); });
  const int status = application.exec();
  // Verdicts that waited in memory for another program's lock and never got in.
  if (session.FinishRecording() > 0) {
    QMessageBox::warning(nullptr, "Verbarium",
                         QString::fromStdString(verbarium::progress::NoticeText(
                             verbarium::progress::Notice::kNotKept,
                             verbarium::base::LanguageOf(state.settings))));
  }
  return status;
}
