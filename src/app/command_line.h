#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/working_folder.h"

namespace verbarium::app {

struct StartOptions {
  std::optional<std::string> working_folder;
  // Found while the command line is read, so that the folder can be prepared before the
  // windows' application object exists.
  std::filesystem::path shipped_data;
};

// Reads the command line before any window exists, so that --help and --version answer
// without a display; they, and a command line in error, end the program here. Without a
// display it says so in one sentence and ends too.
StartOptions ParseCommandLine(int& argc, char** argv);

struct StartFolder {
  std::filesystem::path folder;
  PreparedFolder prepared;
};

// The working folder the options and the environment name (read here, on the calling thread:
// the application object changes the environment while it starts).
std::filesystem::path ChosenFolder(const StartOptions& options);

// Prepares `folder` from the shipped files. Needs no application object and touches neither
// Qt nor the environment, so it may run on a thread while that object connects to the display.
StartFolder PrepareStartFolder(std::filesystem::path folder, const StartOptions& options);

// Changes into the prepared folder. Returns it, or nullopt after telling the student (terminal
// and message box) why it cannot be used. Needs the application object.
std::optional<std::filesystem::path> FinishStart(const StartFolder& start);

// A desktop session that ends sends SIGTERM (and a terminal SIGINT): the program then quits
// its event loop as after a window-manager close, writing nothing, and exits with 0.
void QuitOnTerminationSignals();

// Where the shipped files are: data/ beside the executable in a build tree, else the installed
// data folder relative to the executable.
std::filesystem::path ShippedDataFolder();

}  // namespace verbarium::app
