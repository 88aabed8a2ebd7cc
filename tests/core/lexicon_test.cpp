#include "base/lexicon.h"

#include <gtest/gtest.h>

#include "base/app_state.h"
#include "temp_folder.h"
#include "unreadable_files.h"

namespace verbarium::base {
namespace {

using testing::CrLf;
using testing::TempFolder;

TEST(StripOutColons, RemovesMarksOnlyWhenVowelLengthIsHidden) {
  struct Case {
    std::string in, hidden;
  };
  const Case cases[] = {{"ama:v", "amav"}, {":", ""},    {"a::b", "a:b"}, {"::", ":"},
                        {"abc", "abc"},    {"", ""},     {"a:b:c:", "abc"}, {":::", ":"}};
  for (const Case& c : cases) {
    std::string hidden = c.in;
    StripOutColons(hidden, false);
    EXPECT_EQ(hidden, c.hidden) << c.in;
    std::string shown = c.in;
    StripOutColons(shown, true);
    EXPECT_EQ(shown, c.in);
  }
}

// A verbs.cfg with one First verb, no Second verbs and one Third verb.
std::string SmallVerbs(std::string_view first_count = "1") {
  return CrLf({"Verbs", first_count, "am", "ama:t", "ama:v", "love", "loved", "loved", "loving",
               "--", "--", "0", "--", "--", "1", "du:c", "duct", "du:x", "lead", "led", "led",
               "leading", "--", "--", "0", "--", "--", "0"});
}

TEST(ReadVerbLexicon, ReadsClassesAndStripsStems) {
  TempFolder folder;
  folder.Write("verbs.cfg", SmallVerbs());
  Lexicon lexicon;
  EXPECT_FALSE(ReadVerbLexicon(folder / "verbs.cfg", false, lexicon));
  EXPECT_EQ(lexicon.Count(VerbClass::First), 1);
  EXPECT_EQ(lexicon.Count(VerbClass::Second), 0);
  EXPECT_EQ(lexicon.Count(VerbClass::Third), 1);
  const VerbEntry& amo = lexicon.Verb(VerbClass::First, 1);
  EXPECT_EQ(amo.PresentStem, "am");
  EXPECT_EQ(amo.ParticipleStem, "amat");
  EXPECT_EQ(amo.PerfectStem, "amav");
  EXPECT_EQ(amo.EnglPresentParticiple, "loving");
  EXPECT_EQ(lexicon.Verb(VerbClass::Third, 1).PresentStem, "duc");

  Lexicon marked;
  EXPECT_FALSE(ReadVerbLexicon(folder / "verbs.cfg", true, marked));
  EXPECT_EQ(marked.Verb(VerbClass::First, 1).PerfectStem, "ama:v");
  EXPECT_EQ(marked.Verb(VerbClass::Third, 1).PresentStem, "du:c");
}

TEST(ReadVerbLexicon, ZeroFirstCountGoesStraightToTheSeparators) {
  TempFolder folder;
  folder.Write("verbs.cfg", CrLf({"Verbs", "0", "--", "--", "1", "mon", "monit", "monu", "warn",
                                  "warned", "warned", "warning", "--", "--", "0", "--", "--", "0",
                                  "--", "--", "0"}));
  Lexicon lexicon;
  EXPECT_FALSE(ReadVerbLexicon(folder / "verbs.cfg", false, lexicon));
  EXPECT_EQ(lexicon.Count(VerbClass::First), 0);
  EXPECT_EQ(lexicon.Count(VerbClass::Second), 1);
  EXPECT_EQ(lexicon.Verb(VerbClass::Second, 1).PresentStem, "mon");
}

TEST(ReadVerbLexicon, FailureKeepsWhatWasReadIncludingTheCount) {
  TempFolder folder;
  // Two First verbs declared, the file ends inside the second.
  folder.Write("verbs.cfg", CrLf({"Verbs", "2", "am", "ama:t", "ama:v", "love", "loved", "loved",
                                  "loving", "laud", "lauda:t"}));
  Lexicon lexicon;
  lexicon.Count(VerbClass::Fourth) = 7;  // a class not reached keeps its count
  const LexiconReadResult failure = ReadVerbLexicon(folder / "verbs.cfg", false, lexicon);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 12);
  EXPECT_EQ(failure->field, "First verb 2, field PerfectStem");
  EXPECT_EQ(failure->reason, "the file ends here");
  EXPECT_EQ(lexicon.Count(VerbClass::First), 2);
  EXPECT_EQ(lexicon.Verb(VerbClass::First, 2).ParticipleStem, "laudat");
  EXPECT_EQ(lexicon.Count(VerbClass::Fourth), 7);
}

TEST(ReadVerbLexicon, CountAboveCapacityIsClampedAndStopsAtTheSixteenth) {
  std::vector<std::string> lines = {"Verbs", "17"};
  for (int i = 1; i <= 17; ++i) {
    for (const char* f : {"st", "pt", "pf", "b", "p", "pp", "ing"}) {
      lines.push_back(std::string(f) + std::to_string(i));
    }
  }
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  TempFolder folder;
  folder.Write("verbs.cfg", text);
  Lexicon lexicon;
  const LexiconReadResult failure = ReadVerbLexicon(folder / "verbs.cfg", false, lexicon);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, "more than 15 verbs in a class");
  EXPECT_EQ(failure->line, 3 + 15 * 7);
  EXPECT_EQ(lexicon.Count(VerbClass::First), 15);
  EXPECT_EQ(lexicon.Verb(VerbClass::First, 15).PresentStem, "st15");
}

// A nouns.cfg with one noun in each of its eight sections.
std::string SmallNouns(std::string_view before_class4 = "") {
  std::string text = CrLf({"Nouns", "1", "f", "puell", "girl", "nina", "fille", "Maedchen", "--",
                           "--", "1", "m", "hort", "garden", "jardin", "jardin", "Garten", "--",
                           "--", "1", "m", "sermo:", "sermo:n", "speech", "discurso", "discours",
                           "Rede", "--", "--", "1", "m", "agr", "field", "campo", "champ", "Acker"});
  text += before_class4;
  text += CrLf({"1", "n", "do:n", "\"gift, present\"", "regalo", "don", "Geschenk", "--", "--", "1",
                "n", "corpus", "body", "cuerpo", "corps", "Koerper", "--", "--", "1", "n", "corn",
                "horn", "cuerno", "corne", "Horn", "--", "--", "1", "f", "r", "thing", "cosa",
                "chose", "Sache"});
  return text;
}

TEST(ReadNounLexicon, ReadsTheEightSectionsInFileOrder) {
  TempFolder folder;
  folder.Write("nouns.cfg", SmallNouns());
  Lexicon lexicon;
  EXPECT_FALSE(ReadNounLexicon(folder / "nouns.cfg", false, lexicon));
  for (int k : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_EQ(lexicon.NounCount[k], 1) << k;
  EXPECT_EQ(lexicon.NounCount[5], 0);
  EXPECT_EQ(lexicon.Nouns[8][1].MainStem, "sermo");
  EXPECT_EQ(lexicon.Nouns[8][1].SecondaryStem, "sermon");
  EXPECT_EQ(lexicon.Nouns[8][1].GermNTrans, "Rede");
  EXPECT_EQ(lexicon.Nouns[3][1].MainStem, "agr");
  EXPECT_EQ(lexicon.Nouns[4][1].MainStem, "don");
  EXPECT_EQ(lexicon.Nouns[4][1].EnglNTrans, "gift, present");
  EXPECT_EQ(lexicon.Nouns[7][1].FrenNTrans, "chose");
}

TEST(ReadNounLexicon, ExtraLinesBeforeClassFourAreTakenAsItsCount) {
  TempFolder folder;
  folder.Write("nouns.cfg", SmallNouns(CrLf({"--", "--"})));
  Lexicon lexicon;
  const LexiconReadResult failure = ReadNounLexicon(folder / "nouns.cfg", false, lexicon);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->field, "count of class 4");
  EXPECT_EQ(failure->reason, "'--' is not a number");
  EXPECT_EQ(failure->line, 37);
  EXPECT_EQ(lexicon.NounCount[3], 1);
  EXPECT_EQ(lexicon.NounCount[9], 0);
}

TEST(ReadNounLexicon, UnquotedCommaShiftsEveryLaterField) {
  std::string text = SmallNouns();
  text.replace(text.find("\"gift, present\""), 15, "gift, present");
  TempFolder folder;
  folder.Write("nouns.cfg", text);
  Lexicon lexicon;
  const LexiconReadResult failure = ReadNounLexicon(folder / "nouns.cfg", false, lexicon);
  ASSERT_TRUE(failure);  // "--" lands on the count of class 9
  EXPECT_EQ(lexicon.Nouns[4][1].EnglNTrans, "gift");
  EXPECT_EQ(lexicon.Nouns[4][1].SpanNTrans, "present");
  EXPECT_EQ(lexicon.Nouns[4][1].GermNTrans, "don");
}

TEST(StartUp, MissingVerbsLeavesTheNounsUnreadAndStillLoadsSettings) {
  TempFolder folder;
  folder.Write("nouns.cfg", SmallNouns());
  folder.Write("grammix.ini", CrLf({"6", "-1", "0", "5", "Latin", "NAGDAb", "Random", "0", "-1",
                                    "-1", "0", "0", "0", "0", "0", "0", "0", "-1", "0", "0", "0",
                                    "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                    "0", "0", "0", "0", "0"}));
  AppState state(folder.path(), std::make_unique<ScriptedRandom>());
  const StartUpReport report = LoadStartUpFiles(state);
  EXPECT_TRUE(report.settings_read);
  EXPECT_TRUE(report.verbs);
  EXPECT_TRUE(report.nouns_skipped);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(state.lexicon.NounCount[k], 0);
  EXPECT_EQ(state.settings.InterfaceLanguage, "Latin");
  EXPECT_EQ(state.VowelMark(), ":");
}

TEST(StartUp, VowelLengthToggleRereadsVerbsOnly) {
  TempFolder folder;
  folder.Write("verbs.cfg", SmallVerbs());
  folder.Write("nouns.cfg", SmallNouns());
  AppState state(folder.path(), std::make_unique<ScriptedRandom>());
  LoadStartUpFiles(state);  // no grammix.ini: vowel length hidden
  EXPECT_EQ(state.lexicon.Verb(VerbClass::First, 1).PerfectStem, "amav");
  EXPECT_EQ(state.lexicon.Nouns[8][1].SecondaryStem, "sermon");

  SetVowelLength(state, true);
  EXPECT_EQ(state.VowelMark(), ":");
  EXPECT_EQ(state.settings.ShowVowelLength, kOn);
  EXPECT_EQ(state.lexicon.Verb(VerbClass::First, 1).PerfectStem, "ama:v");
  EXPECT_EQ(state.lexicon.Nouns[8][1].SecondaryStem, "sermon");

  SetVowelLength(state, false);
  EXPECT_EQ(state.VowelMark(), "");
  EXPECT_EQ(state.lexicon.Verb(VerbClass::First, 1).PerfectStem, "amav");

  // verbs.cfg gone at the moment of the toggle: the previous verb half stays.
  std::filesystem::remove(folder / "verbs.cfg");
  SetVowelLength(state, true);
  EXPECT_EQ(state.lexicon.Count(VerbClass::First), 1);
  EXPECT_EQ(state.lexicon.Verb(VerbClass::First, 1).PerfectStem, "amav");
}


TEST(StartUp, AWordFileThatCannotBeReadStopsItsReadingWithoutThrowing) {
  for (const char* file : {"verbs.cfg", "nouns.cfg", "grammix.ini"}) {
    for (const testing::Unreadable& kind : testing::UnreadableKinds()) {
      TempFolder folder;
      folder.Write("verbs.cfg", SmallVerbs());
      folder.Write("nouns.cfg", SmallNouns());
      std::filesystem::remove(folder / file);
      kind.make(folder / file);
      AppState state(folder.path(), std::make_unique<ScriptedRandom>());
      const StartUpReport report = LoadStartUpFiles(state);  // the fault: this threw
      const std::string what = std::string(file) + " as " + kind.name;
      EXPECT_EQ(report.settings_read, false) << what;
      EXPECT_EQ(report.verbs.has_value(), std::string(file) == "verbs.cfg") << what;
      EXPECT_EQ(report.nouns.has_value(), std::string(file) == "nouns.cfg") << what;
      EXPECT_EQ(state.lexicon.Count(VerbClass::First), std::string(file) == "verbs.cfg" ? 0 : 1)
          << what;
    }
  }
}

}  // namespace
}  // namespace verbarium::base
