#include "app/command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/working_folder.h"

#include <sys/socket.h>
#include <unistd.h>

#ifndef VERBARIUM_INSTALLED_DATA_DIR
#define VERBARIUM_INSTALLED_DATA_DIR "../share/verbarium"
#endif

namespace verbarium::app {
namespace fs = std::filesystem;

namespace {

int signal_pipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  // Only async-signal-safe work here: the event loop does the rest.
  [[maybe_unused]] const ssize_t ignored = ::write(signal_pipe[1], &byte, 1);
}

}  // namespace

void QuitOnTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0) return;
  auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
    notifier->setEnabled(false);
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

fs::path ShippedDataFolder() {
  // The executable's own link, as the application object would read it: the command line is
  // read before that object exists.
  std::error_code error;
  fs::path program_folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  if (error && QCoreApplication::instance() != nullptr) {
    program_folder = QCoreApplication::applicationDirPath().toStdString();
  }
  if (fs::is_directory(program_folder / "data", error)) return program_folder / "data";
  return (program_folder / VERBARIUM_INSTALLED_DATA_DIR).lexically_normal();
}

StartOptions ParseCommandLine(int& argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Drills in Latin grammar: declensions, conjugations, pronouns and vocabulary.");
  const QCommandLineOption help_option = parser.addHelpOption();
  const QCommandLineOption version_option = parser.addVersionOption();
  const QCommandLineOption folder_option(
      "working-folder", "Work in DIR instead of $VERBARIUM_HOME or ~/Verbarium.", "DIR");
  parser.addOption(folder_option);
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
    std::fprintf(stderr, "Run 'verbarium --help' for the options.\n");
    std::exit(2);
  }
  if (parser.isSet(help_option) || parser.isSet(version_option)) {
    // Only the answers to --help and --version need a core application (it names the program
    // in the usage line); making one costs every other start a millisecond.
    QCoreApplication core(argc, argv);
    if (parser.isSet(help_option)) parser.showHelp(0);
    parser.showVersion();
  }
  if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "Verbarium needs a graphical display, and none is available here.\n");
    std::exit(1);
  }
  StartOptions options;
  if (parser.isSet(folder_option)) options.working_folder = parser.value(folder_option).toStdString();
  options.shipped_data = ShippedDataFolder();
  return options;
}

fs::path ChosenFolder(const StartOptions& options) {
  return ChooseWorkingFolder(options.working_folder, std::getenv("VERBARIUM_HOME"),
                             std::getenv("HOME"));
}

StartFolder PrepareStartFolder(fs::path folder, const StartOptions& options) {
  StartFolder start;
  start.folder = std::move(folder);
  start.prepared = PrepareWorkingFolder(start.folder, options.shipped_data);
  return start;
}

std::optional<fs::path> FinishStart(const StartFolder& start) {
  const fs::path& folder = start.folder;
  const PreparedFolder& prepared = start.prepared;
  std::error_code error;
  if (prepared.ok) {
    fs::current_path(folder, error);
    if (!error) return fs::absolute(folder, error);
  }
  const std::string problem = prepared.ok ? "Verbarium cannot change into its working folder \"" +
                                                folder.string() + "\"."
                                          : prepared.problem;
  std::fprintf(stderr, "%s\n", problem.c_str());
  QMessageBox::critical(nullptr, "Verbarium", QString::fromStdString(problem));
  return std::nullopt;
}

}  // namespace verbarium::app
