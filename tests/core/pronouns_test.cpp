#include "paradigm/pronouns.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/settings.h"

namespace verbarium::paradigm {
namespace {

// The forms with vowel length shown, one row per case row 1..10, columns 1..15; nullptr
// is a cell without a form.
using Row = std::array<const char*, 15>;
constexpr std::array<Row, 10> kShown = {{
    {"ego", "tu:", nullptr, "is", "ea", "id", "hic", "haec", "hoc", "ille", "illa", "illud",
     "qui:", "quae", "quod"},
    {"mei:", "tui:", "sui:", "eius", "eius", "eius", "huius", "huius", "huius", "illi:us",
     "illi:us", "illi:us", "cuius", "cuius", "cuius"},
    {"mihi", "tibi", "sibi", "ei:", "ei:", "ei:", "huic", "huic", "huic",
     "illi:", "illi:", "illi:", "cui", "cui", "cui"},
    {"me:", "te:", "se:", "eum", "eam", "id", "hunc", "hanc", "hoc", "illum", "illam", "illud",
     "quem", "quam", "quod"},
    {"me:", "te:", "se:", "eo:", "ea:", "eo:", "ho:c", "ha:c", "ho:c",
     "illo:", "illa:", "illo:", "quo:", "qua:", "quo:"},
    {"no:s", "vo:s", nullptr, "ii:", "eae", "ea", "hi:", "hae", "haec", "illi:", "illae", "illa",
     "qui:", "quae", "quae"},
    {"nostri:", "vestri:", "sui:", "eo:rum", "ea:rum", "eo:rum", "ho:rum", "ha:rum", "ho:rum",
     "illo:rum", "illa:rum", "illo:rum", "quo:rum", "qua:rum", "quo:rum"},
    {"no:bi:s", "vo:bi:s", "sibi", "ii:s", "ii:s", "ii:s", "hi:s", "hi:s", "hi:s", "illi:s",
     "illi:s", "illi:s", "quibus", "quibus", "quibus"},
    {"no:s", "vo:s", "se:", "eo:s", "ea:s", "ea", "ho:s", "ha:s", "haec", "illo:s", "illa:s",
     "illa", "quo:s", "qua:s", "quae"},
    {"no:bi:s", "vo:bi:s", "se:", "ii:s", "ii:s", "ii:s", "hi:s", "hi:s", "hi:s", "illi:s",
     "illi:s", "illi:s", "quibus", "quibus", "quibus"},
}};

// The same forms with vowel length hidden.
constexpr std::array<Row, 10> kHidden = {{
    {"ego", "tu", nullptr, "is", "ea", "id", "hic", "haec", "hoc", "ille", "illa", "illud", "qui",
     "quae", "quod"},
    {"mei", "tui", "sui", "eius", "eius", "eius", "huius", "huius", "huius", "illius", "illius",
     "illius", "cuius", "cuius", "cuius"},
    {"mihi", "tibi", "sibi", "ei", "ei", "ei", "huic", "huic", "huic", "illi", "illi", "illi",
     "cui", "cui", "cui"},
    {"me", "te", "se", "eum", "eam", "id", "hunc", "hanc", "hoc", "illum", "illam", "illud", "quem",
     "quam", "quod"},
    {"me", "te", "se", "eo", "ea", "eo", "hoc", "hac", "hoc", "illo", "illa", "illo", "quo", "qua",
     "quo"},
    {"nos", "vos", nullptr, "ii", "eae", "ea", "hi", "hae", "haec", "illi", "illae", "illa", "qui",
     "quae", "quae"},
    {"nostri", "vestri", "sui", "eorum", "earum", "eorum", "horum", "harum", "horum", "illorum",
     "illarum", "illorum", "quorum", "quarum", "quorum"},
    {"nobis", "vobis", "sibi", "iis", "iis", "iis", "his", "his", "his", "illis", "illis", "illis",
     "quibus", "quibus", "quibus"},
    {"nos", "vos", "se", "eos", "eas", "ea", "hos", "has", "haec", "illos", "illas", "illa", "quos",
     "quas", "quae"},
    {"nobis", "vobis", "se", "iis", "iis", "iis", "his", "his", "his", "illis", "illis", "illis",
     "quibus", "quibus", "quibus"},
}};

TEST(BuildPronounTable, FillsAllCellsInBothVowelLengthSettings) {
  for (const bool shown : {true, false}) {
    base::Settings settings;
    settings.ShowVowelLength = shown ? base::kOn : base::kOff;
    PronounTables pronouns;
    BuildPronounTable(pronouns, base::VowelMarkFor(settings));
    const auto& expected = shown ? kShown : kHidden;
    for (int row = 1; row <= 10; ++row) {
      for (int column = 1; column <= 15; ++column) {
        const char* form = expected[row - 1][column - 1];
        EXPECT_EQ(pronouns.PronounForms[column][row], form ? form : "")
            << (shown ? "shown" : "hidden") << " column " << column << " row " << row;
        EXPECT_EQ(pronouns.PronounBlank[column][row], form ? 0 : 1)
            << "column " << column << " row " << row;
      }
    }
  }
}

TEST(BuildPronounTable, OnlyTheReflexiveNominativesAreBlank) {
  PronounTables pronouns;
  BuildPronounTable(pronouns, base::VowelMarkFor(base::Settings{}));
  int blanks = 0;
  for (const auto& column : pronouns.PronounBlank) {
    for (int flag : column) blanks += flag;
  }
  EXPECT_EQ(blanks, 2);
  EXPECT_EQ(pronouns.PronounBlank[3][1], 1);
  EXPECT_EQ(pronouns.PronounBlank[3][6], 1);
  // The reserved cells outside 1..15 by 1..10 stay empty.
  EXPECT_EQ(pronouns.PronounForms[0][1], "");
  EXPECT_EQ(pronouns.PronounForms[16][1], "");
  EXPECT_EQ(pronouns.PronounForms[1][11], "");
}

TEST(BuildPronounTable, FollowsTheCurrentVowelMarkOnEveryBuild) {
  PronounTables pronouns;
  BuildPronounTable(pronouns, ":");
  EXPECT_EQ(pronouns.PronounForms[1][8], "no:bi:s");
  EXPECT_EQ(pronouns.PronounForms[13][1], "qui:");
  BuildPronounTable(pronouns, "");
  EXPECT_EQ(pronouns.PronounForms[1][8], "nobis");
  EXPECT_EQ(pronouns.PronounForms[13][1], "qui");
  EXPECT_EQ(pronouns.PronounForms[3][1], "");
}

}  // namespace
}  // namespace verbarium::paradigm
