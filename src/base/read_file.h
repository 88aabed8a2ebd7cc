#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace verbarium::base {

// Why a file could not be read.
struct FileReadError {
  bool missing = false;  // nothing at all is there
  std::string reason;    // "the file cannot be opened", with the cause in parentheses
};

// The program's files are small; anything larger is no file of ours, and reading it
// whole could exhaust memory.
inline constexpr std::size_t kLargestReadableFile = 64u << 20;

// Reads a whole regular file. Never throws and never blocks: a folder, a loop of
// symbolic links, a missing permission, a named pipe or device, a file above
// kLargestReadableFile and a read error all come back as an error instead.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         FileReadError* error = nullptr);

}  // namespace verbarium::base
