#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace verbarium::testing {

// The things that can stand where a file of the program should be and cannot be read.
struct Unreadable {
  const char* name;
  void (*make)(const std::filesystem::path& path);
  const char* cause;  // what the reader's reason names
};

inline const std::vector<Unreadable>& UnreadableKinds() {
  static const std::vector<Unreadable> kinds = {
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
       "it is a folder"},
      {"a loop of symbolic links",
       [](const std::filesystem::path& p) {
         std::filesystem::create_symlink(p.filename().string() + ".b", p);
         std::filesystem::create_symlink(p.filename(), p.string() + ".b");
       },
       "its symbolic links run in a loop"},
      {"a link to itself",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); },
       "its symbolic links run in a loop"},
      {"a named pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); },
       "it is not an ordinary file"},
      {"a link to a device",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "it is not an ordinary file"},
  };
  return kinds;
}

}  // namespace verbarium::testing
