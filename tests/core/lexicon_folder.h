#pragma once

// The shipped lexicon (verbs.cfg, nouns.cfg) alone in a folder of its own: table and find
// also read a folder's word files, and data/ holds the shipped core.words beside it.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace verbarium::testing {

inline std::filesystem::path ShippedLexiconFolder() {
  static const std::filesystem::path folder = [] {
    const auto path = std::filesystem::temp_directory_path() /
                      ("verbarium-lexicon-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    for (const char* name : {"verbs.cfg", "nouns.cfg"})
      std::filesystem::copy_file(std::filesystem::path(VERBARIUM_SOURCE_DATA_DIR) / name,
                                 path / name, std::filesystem::copy_options::overwrite_existing);
    return path;
  }();
  return folder;
}

}  // namespace verbarium::testing
