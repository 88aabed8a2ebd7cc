#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace verbarium::app {

struct StartOptions {
  std::optional<std::string> working_folder;
};

// Reads the command line before any window exists, so that --help and --version answer
// without a display; they, and a command line in error, end the program here. Without a
// display it says so in one sentence and ends too.
StartOptions ParseCommandLine(int& argc, char** argv);

// Chooses the working folder, prepares it from the shipped files and changes into it. Returns
// the folder, or nullopt after telling the student (terminal and message box) why it cannot be
// used. Needs the application object.
std::optional<std::filesystem::path> PrepareStart(const StartOptions& options);

// A desktop session that ends sends SIGTERM (and a terminal SIGINT): the program then quits
// its event loop as after a window-manager close, writing nothing, and exits with 0.
void QuitOnTerminationSignals();

// Where the shipped files are: data/ beside the executable in a build tree, else the installed
// data folder relative to the executable.
std::filesystem::path ShippedDataFolder();

}  // namespace verbarium::app
