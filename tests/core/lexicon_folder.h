#pragma once

// The shipped lexicon (verbs.cfg, nouns.cfg) alone in a folder of its own: table and find
// also read a folder's word files, and data/ holds the shipped core.words beside it.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace verbarium::testing {

// Made on first use, removed when the test program ends.
inline std::filesystem::path ShippedLexiconFolder() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      path = std::filesystem::temp_directory_path() /
             ("verbarium-lexicon-" + std::to_string(::getpid()));
      std::filesystem::create_directories(path);
      for (const char* name : {"verbs.cfg", "nouns.cfg"})
        std::filesystem::copy_file(std::filesystem::path(VERBARIUM_SOURCE_DATA_DIR) / name,
                                   path / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

}  // namespace verbarium::testing
