#include "base/settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "base/atomic_file.h"
#include "temp_folder.h"
#include "unreadable_files.h"

namespace verbarium::base {
namespace {

using testing::TempFolder;

// The 38 lines of a grammix.ini, with line `n` (1-based) replaced where asked.
std::vector<std::string> IniLines() {
  std::vector<std::string> lines = {"6", "-1", "-1", "3", "German", "NAGDAb", "Random", "0", "0"};
  for (int i = 0; i < 8; ++i) lines.push_back(i % 2 == 0 ? "-1" : "0");
  for (int i = 0; i < 21; ++i) lines.push_back(i % 3 == 0 ? "-1" : "0");
  return lines;
}

std::string Join(const std::vector<std::string>& lines, std::size_t count = 38) {
  std::string text;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

void ExpectDefaults(const Settings& s) {
  EXPECT_EQ(s.ShowVowelLength, 0);
  EXPECT_EQ(s.SoundEffects, 0);
  EXPECT_EQ(s.DelayFactor, 2);
  EXPECT_EQ(s.InterfaceLanguage, "English");
  EXPECT_EQ(s.CaseOrder, "NGDAAb");
  EXPECT_EQ(s.DrillOrder, "Sequential");
  EXPECT_EQ(s.WindowMode, 2);
  EXPECT_EQ(s.SaveCurrentSettings, -1);
  EXPECT_EQ(s.IncludedConjugations[0], -1);
  EXPECT_EQ(s.IncludedTenses[0], -1);
}

TEST(LoadSettings, MissingFileGivesTheDefaults) {
  TempFolder folder;
  Settings s;
  EXPECT_FALSE(LoadSettings(folder / "grammix.ini", s));
  ExpectDefaults(s);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(s.IncludedConjugations[i], 0);
  for (int i = 1; i < 21; ++i) EXPECT_EQ(s.IncludedTenses[i], 0);
}

TEST(LoadSettings, ReadsAllThirtyEightLines) {
  TempFolder folder;
  folder.Write("grammix.ini", Join(IniLines()));
  Settings s;
  EXPECT_TRUE(LoadSettings(folder / "grammix.ini", s));
  EXPECT_EQ(s.ShowVowelLength, -1);
  EXPECT_EQ(s.DelayFactor, 3);
  EXPECT_EQ(s.InterfaceLanguage, "German");
  EXPECT_EQ(s.CaseOrder, "NAGDAb");
  EXPECT_EQ(s.DrillOrder, "Random");
  EXPECT_EQ(s.WindowMode, 0);
  EXPECT_EQ(s.SaveCurrentSettings, 0);
  EXPECT_EQ(s.IncludedConjugations[6], -1);
  EXPECT_EQ(s.IncludedConjugations[7], 0);
  EXPECT_EQ(s.IncludedTenses[18], -1);
  EXPECT_EQ(s.IncludedTenses[20], 0);
}

TEST(LoadSettings, DelayFactorOutsideOneToHundredBecomesTwo) {
  const std::pair<std::string, int> cases[] = {{"0", 2},   {"101", 2}, {"-5", 2},
                                               {"100", 100}, {"1", 1}, {" 7 ", 7}};
  for (const auto& [line, expected] : cases) {
    std::vector<std::string> lines = IniLines();
    lines[3] = line;
    TempFolder folder;
    folder.Write("grammix.ini", Join(lines));
    Settings s;
    EXPECT_TRUE(LoadSettings(folder / "grammix.ini", s)) << line;
    EXPECT_EQ(s.DelayFactor, expected) << line;
  }
}

TEST(LoadSettings, FileCutAfterLineTwentyKeepsTheQuizFlagsReadSoFar) {
  TempFolder folder;
  folder.Write("grammix.ini", Join(IniLines(), 20));
  Settings s;
  EXPECT_FALSE(LoadSettings(folder / "grammix.ini", s));
  ExpectDefaults(s);
  // Lines 11-17 are conjugation flags 1..7, lines 19-20 tense flags 1..2.
  const std::array<std::int16_t, 8> conjugations = {-1, 0, -1, 0, -1, 0, -1, 0};
  EXPECT_EQ(s.IncludedConjugations, conjugations);
  EXPECT_EQ(s.IncludedTenses[1], 0);
  EXPECT_EQ(s.IncludedTenses[2], 0);
  EXPECT_EQ(s.IncludedTenses[3], 0);

  std::vector<std::string> lines = IniLines();
  lines[18] = "-1";  // tense flag 1
  folder.Write("grammix.ini", Join(lines, 20));
  Settings t;
  LoadSettings(folder / "grammix.ini", t);
  EXPECT_EQ(t.IncludedTenses[1], -1);
}

TEST(LoadSettings, NonNumericFlagRevertsToDefaultsAndOddTextsStayAsRead) {
  std::vector<std::string> lines = IniLines();
  lines[5] = "NGDAAB";  // not recognised, but that is for the main window to mend
  TempFolder folder;
  folder.Write("grammix.ini", Join(lines));
  Settings s;
  EXPECT_TRUE(LoadSettings(folder / "grammix.ini", s));
  EXPECT_EQ(s.CaseOrder, "NGDAAB");

  lines[7] = "max";
  folder.Write("grammix.ini", Join(lines));
  Settings t;
  EXPECT_FALSE(LoadSettings(folder / "grammix.ini", t));
  ExpectDefaults(t);
}

TEST(SaveSettingsFile, WritesThirtyEightLinesThatReadBack) {
  TempFolder folder;
  Settings s;
  s.ShowVowelLength = kOn;
  s.DelayFactor = 0;  // not range-checked on writing
  s.InterfaceLanguage = "Spanish";
  s.IncludedTenses[20] = kOn;
  ASSERT_TRUE(SaveSettingsFile(folder / "grammix.ini", s));
  const std::string text = folder.Read("grammix.ini");
  EXPECT_EQ(text.substr(0, 22), "6\r\n-1\r\n0\r\n0\r\nSpanish\r\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 38);
  EXPECT_EQ(text.find('\n', 0) - 1, text.find('\r'));

  Settings back;
  EXPECT_TRUE(LoadSettings(folder / "grammix.ini", back));
  EXPECT_EQ(back.DelayFactor, 2);  // 0 loads as 2 at the next start
  EXPECT_EQ(back.InterfaceLanguage, "Spanish");
  EXPECT_EQ(back.IncludedTenses[20], kOn);
}

TEST(SaveSettingsFile, FailedWriteLeavesThePreviousFileWhole) {
  TempFolder folder;
  const std::string old_text = "6\r\n0\r\n";
  folder.Write("grammix.ini", old_text);

  // A full disk, as far as the writer can tell: no file may grow past 16 bytes.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tiny = saved;
  tiny.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool written = SaveSettingsFile(folder / "grammix.ini", Settings{});
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_FALSE(written);
  EXPECT_EQ(folder.Read("grammix.ini"), old_text);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left behind";

  EXPECT_FALSE(SaveSettingsFile(folder / "no-such-folder" / "grammix.ini", Settings{}));
}


TEST(SaveSettingsFile, WritesOnlyWhatReadsBackTheSame) {
  struct Case {
    const char* name;
    std::string language;
    bool storable;
  };
  const Case cases[] = {
      {"plain", "English", true},
      {"a comma", "Eng,lish", true},
      {"a line break", "Eng\r\nlish", true},
      {"a lone line feed", "Eng\nlish", true},
      {"a leading space", " English", true},
      {"a trailing space", "English ", true},
      {"only spaces", "  ", true},
      {"empty", "", true},
      {"a quote inside", "Eng\"lish", true},
      {"a leading quote", "\"English", false},
      {"a quote and a comma", "Eng\"l,ish", false},
      {"a quote and an edge space", "Eng\"lish ", false},
      {"outside Windows-1252", "Engl\u0101sh", false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string old_text = Join(IniLines());
    folder.Write("grammix.ini", old_text);
    Settings s;
    s.InterfaceLanguage = c.language;
    s.CaseOrder = c.language;
    s.IncludedTenses[20] = kOn;
    std::string why;
    EXPECT_EQ(SaveSettingsFile(folder / "grammix.ini", s, &why), c.storable) << c.name;
    if (c.storable) {
      Settings back;
      EXPECT_TRUE(LoadSettings(folder / "grammix.ini", back)) << c.name;
      EXPECT_EQ(back, s) << c.name;
    } else {
      EXPECT_FALSE(why.empty()) << c.name;
      EXPECT_EQ(folder.Read("grammix.ini"), old_text) << c.name << ": the old file stays";
    }
  }
}

TEST(SaveSettingsFile, QuotesAValueWithACommaSoLaterLinesStayInPlace) {
  // The fault: "Eng,lish" was written bare, every later line read one place off, and the
  // next start fell back to all defaults.
  TempFolder folder;
  std::vector<std::string> lines = IniLines();
  lines[4] = "\"Eng,lish\"";
  folder.Write("grammix.ini", Join(lines));
  Settings s;
  ASSERT_TRUE(LoadSettings(folder / "grammix.ini", s));
  ASSERT_EQ(s.InterfaceLanguage, "Eng,lish");
  ASSERT_TRUE(SaveSettingsFile(folder / "grammix.ini", s));
  EXPECT_NE(folder.Read("grammix.ini").find("\r\n\"Eng,lish\"\r\n"), std::string::npos);
  Settings back;
  EXPECT_TRUE(LoadSettings(folder / "grammix.ini", back));
  EXPECT_EQ(back, s);
}

TEST(SaveSettingsFile, WritesThroughASymbolicLinkToItsTarget) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "shared");
  folder.Write("shared/grammix.ini", Join(IniLines()));
  std::filesystem::create_symlink("shared/grammix.ini", folder / "grammix.ini");
  Settings s;
  s.InterfaceLanguage = "Latin";
  ASSERT_TRUE(SaveSettingsFile(folder / "grammix.ini", s));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "grammix.ini"));
  Settings back;
  EXPECT_TRUE(LoadSettings(folder / "shared" / "grammix.ini", back));
  EXPECT_EQ(back.InterfaceLanguage, "Latin");
}

TEST(SaveSettingsFile, AFullDiskIsAFailedSaveAndTheOldFileStays) {
  TempFolder folder;
  const std::string old_text = Join(IniLines());
  folder.Write("grammix.ini", old_text);
  // The atomic writer's seam: a disk that takes 20 bytes and is then full.
  SetDiskFaultsForTesting({.write_error = ENOSPC, .bytes_before_error = 20});
  std::string why;
  const bool written = SaveSettingsFile(folder / "grammix.ini", Settings{}, &why);
  SetDiskFaultsForTesting({});
  EXPECT_FALSE(written);
  EXPECT_EQ(why, std::strerror(ENOSPC));
  EXPECT_EQ(folder.Read("grammix.ini"), old_text);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(LoadSettings, AFileThatCannotBeReadGivesTheDefaultsWithoutThrowing) {
  for (const testing::Unreadable& kind : testing::UnreadableKinds()) {
    TempFolder folder;
    kind.make(folder / "grammix.ini");
    Settings s;
    s.InterfaceLanguage = "Latin";
    ReadFailure failure;
    EXPECT_FALSE(LoadSettings(folder / "grammix.ini", s, &failure)) << kind.name;
    EXPECT_TRUE(failure.unopened) << kind.name;
    ExpectDefaults(s);
    // Nor is such a thing replaced by a save: the folder stays a folder, the loop a loop.
    const auto type = std::filesystem::symlink_status(folder / "grammix.ini").type();
    EXPECT_FALSE(SaveSettingsFile(folder / "grammix.ini", s)) << kind.name;
    EXPECT_EQ(std::filesystem::symlink_status(folder / "grammix.ini").type(), type) << kind.name;
  }
}

}  // namespace
}  // namespace verbarium::base
