// verbarium-lexicon check on folders whose files cannot be read or hold what a terminal
// should not print raw.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "temp_folder.h"
#include "unreadable_files.h"

namespace verbarium {
namespace {

using testing::CrLf;
using testing::TempFolder;

struct CheckRun {
  int status = -1;
  std::string out;
};

CheckRun RunCheck(const std::filesystem::path& folder) {
  CheckRun run;
  const std::string command =
      std::string(VERBARIUM_LEXICON_TOOL) + " check '" + folder.string() + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The shipped word files, which read completely, copied into `folder`.
void CopyShipped(const TempFolder& folder) {
  for (const char* file : {"verbs.cfg", "nouns.cfg", "ll-vcab.lst"}) {
    std::filesystem::copy_file(std::filesystem::path(VERBARIUM_SOURCE_DATA_DIR) / file,
                               folder / file);
  }
}

TEST(LexiconCheck, AFileThatCannotBeReadIsReportedAsUnreadable) {
  struct Case {
    const char* file;
    const char* consequence;
  };
  const Case files[] = {{"verbs.cfg", " (the program then reads no nouns at all)"},
                        {"nouns.cfg", ""},
                        {"ll-vcab.lst", ""},
                        {"grammix.ini", " (the program uses its default settings)"}};
  for (const Case& c : files) {
    for (const testing::Unreadable& kind : testing::UnreadableKinds()) {
      TempFolder folder;
      CopyShipped(folder);
      std::filesystem::remove(folder / c.file);
      kind.make(folder / c.file);
      const CheckRun run = RunCheck(folder.path());
      const std::string what = std::string(c.file) + " as " + kind.name;
      EXPECT_EQ(run.status, 1) << what << "\n" << run.out;
      EXPECT_NE(run.out.find(std::string(c.file) + ": the file cannot be opened (" + kind.cause +
                             ")" + c.consequence + "\n"),
                std::string::npos)
          << what << "\n"
          << run.out;
    }
  }
}

TEST(LexiconCheck, MissingVerbsMeansNoNounsAndFails) {
  TempFolder folder;
  CopyShipped(folder);
  std::filesystem::remove(folder / "verbs.cfg");
  const CheckRun run = RunCheck(folder.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
            "verbs.cfg: missing (the program then reads no nouns at all)\n");
}

TEST(LexiconCheck, CutsALongValueAndEscapesWhatATerminalShouldNotGetRaw) {
  TempFolder folder;
  CopyShipped(folder);
  folder.Write("verbs.cfg", "Verbs\r\n" + std::string(5'000'000, '9') + "x\r\n");
  std::string settings = CrLf(
      {"6", "0", "0", "2", "Eng\x81l\x8D\x8F\x90\x9D\x1B[2J", "NGDAAb", "Sequential", "2", "-1"});
  for (int i = 0; i < 29; ++i) settings += "0\r\n";
  folder.Write("grammix.ini", settings);
  const CheckRun run = RunCheck(folder.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_LT(run.out.size(), 1000u);
  EXPECT_NE(run.out.find("verbs.cfg: reading stopped at line 2, count of First verbs: '" +
                         std::string(40, '9') +
                         "...' (5000001 characters) is not a number (the program then reads no "
                         "nouns at all)\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("language Eng\\x81l\\x8D\\x8F\\x90\\x9D\\x1B[2J, pause 2 s\n"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace verbarium
