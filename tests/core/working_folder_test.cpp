#include "app/working_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "temp_folder.h"

namespace verbarium::app {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(WorkingFolderTest, CommandLineThenEnvironmentThenHome) {
  struct Row {
    std::optional<std::string> option;
    const char* verbarium_home;
    const char* home;
    fs::path expected;
  };
  const Row rows[] = {
      {"/tmp/mine", "/srv/theirs", "/home/ann", "/tmp/mine"},
      {std::nullopt, "/srv/theirs", "/home/ann", "/srv/theirs"},
      {std::string(), "", "/home/ann", "/home/ann/Verbarium"},
      {std::nullopt, nullptr, nullptr, "./Verbarium"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ChooseWorkingFolder(row.option, row.verbarium_home, row.home), row.expected);
  }
}

TEST(WorkingFolderTest, CopiesWhatIsMissingAndKeepsWhatTheUserHas) {
  TempFolder shipped;
  shipped.Write("verbs.cfg", "shipped verbs");
  shipped.Write("nouns.cfg", "shipped nouns");
  shipped.Write("ll-vcab.lst", "shipped cards");
  shipped.Write("grammix.html", "help");
  fs::create_directory(shipped / "not-a-file");

  TempFolder home;
  const fs::path folder = home / "deep" / "Verbarium";
  fs::create_directories(folder);
  std::ofstream(folder / "ll-vcab.lst", std::ios::binary) << "my own cards";
  fs::create_symlink("/nowhere/at/all", folder / "nouns.cfg");  // a broken link is the user's too

  const PreparedFolder first = PrepareWorkingFolder(folder, shipped.path());
  ASSERT_TRUE(first.ok) << first.problem;
  std::vector<std::string> copied = first.copied;
  std::sort(copied.begin(), copied.end());
  EXPECT_EQ(copied, (std::vector<std::string>{"grammix.html", "verbs.cfg"}));
  EXPECT_EQ(TempFolder::ReadFile(folder / "verbs.cfg"), "shipped verbs");
  EXPECT_EQ(TempFolder::ReadFile(folder / "ll-vcab.lst"), "my own cards");
  EXPECT_TRUE(fs::is_symlink(folder / "nouns.cfg"));
  EXPECT_FALSE(fs::exists(folder / "not-a-file"));

  // A second start copies nothing and leaves no temporary file behind.
  const PreparedFolder second = PrepareWorkingFolder(folder, shipped.path());
  EXPECT_TRUE(second.ok);
  EXPECT_TRUE(second.copied.empty());
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 4);
}

TEST(WorkingFolderTest, AFolderThatCannotBeMadeIsToldInOneSentence) {
  TempFolder home;
  home.Write("Verbarium", "a file where the folder should be");
  TempFolder shipped;
  shipped.Write("verbs.cfg", "v");
  const PreparedFolder result = PrepareWorkingFolder(home / "Verbarium", shipped.path());
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.problem.find("cannot be made"), std::string::npos) << result.problem;
  EXPECT_EQ(result.problem.back(), '.');
  EXPECT_EQ(home.Read("Verbarium"), "a file where the folder should be");

  const PreparedFolder no_data = PrepareWorkingFolder(home / "other", home / "no-such-data");
  EXPECT_FALSE(no_data.ok);
  EXPECT_NE(no_data.problem.find("shipped files"), std::string::npos);
}

}  // namespace
}  // namespace verbarium::app
