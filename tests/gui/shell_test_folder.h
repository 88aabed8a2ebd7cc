#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/settings.h"

namespace verbarium::testing {

// A working folder for one test: small word files with long-vowel colons, a start-up
// sound, and whatever settings the test writes.
class ShellFolder {
 public:
  ShellFolder() {
    Write("verbs.cfg", Lines({"Verbs", "1", "am", "ama:t", "ama:v", "love", "loved", "loved",
                              "loving", "--", "--", "0", "--", "--", "0", "--", "--", "0", "--",
                              "--", "0"}));
    Write("nouns.cfg",
          Lines({"Nouns", "1", "f", "puell", "girl", "nina", "fille", "Maedchen", "--", "--", "0",
                 "--", "--", "0", "--", "--", "0", "1", "n", "do:n", "gift", "regalo", "don",
                 "Geschenk", "--", "--", "0", "--", "--", "0", "--", "--", "0"}));
    Write("AULOS2.WAV", "RIFF-not-really-a-wave");
  }

  std::filesystem::path path() const { return dir_.path().toStdString(); }
  std::filesystem::path File(std::string_view name) const { return path() / name; }

  void Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }

  void WriteSettings(const base::Settings& settings) const {
    base::SaveSettingsFile(File(base::kSettingsFileName), settings);
  }

  static std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
      text += line;
      text += "\r\n";
    }
    return text;
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace verbarium::testing
