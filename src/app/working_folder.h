#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace verbarium::app {

// The folder the program works in: the one named on the command line, else
// $VERBARIUM_HOME, else ~/Verbarium. Empty texts count as not given.
std::filesystem::path ChooseWorkingFolder(const std::optional<std::string>& from_command_line,
                                          const char* verbarium_home, const char* home);

struct PreparedFolder {
  bool ok = false;
  // One sentence for the student when !ok.
  std::string problem;
  // The shipped files copied this time (names only).
  std::vector<std::string> copied;
};

// Makes `folder` when it is missing and copies into it every regular file of `shipped` that it
// does not hold yet. A name that is already there in any form (a file, a folder, a link, even a
// broken one) is left alone, so nothing the user has is ever overwritten. A copy is written
// beside its final name and linked into place, so an interrupted copy leaves no half file that
// would stop the next start from copying it again. Fails when the folder cannot be made, or
// cannot be written while a shipped file is missing.
PreparedFolder PrepareWorkingFolder(const std::filesystem::path& folder,
                                    const std::filesystem::path& shipped);

}  // namespace verbarium::app
