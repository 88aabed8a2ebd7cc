// The noun quiz drawing from the student's own nouns: which cells it may ask, and that
// every chosen noun can come up.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/random.h"
#include "drills/noun_quiz/noun_quiz_drill.h"
#include "words/entry.h"

namespace verbarium::drills {
namespace {

using base::ScriptedRandom;
using Decl = NounQuizDeclension;

paradigm::Paradigm Inflected(const std::string& entry) {
  const words::EntryResult read = words::ReadEntry(entry);
  EXPECT_TRUE(std::holds_alternative<paradigm::Word>(read)) << entry;
  if (!std::holds_alternative<paradigm::Word>(read)) return {};
  return words::Inflect(std::get<paradigm::Word>(read));
}

// The forms come from the grammar's tables: puella (Allen and Greenough §37), servus
// (§45), re:x (§79), fructus (§89), re:s (§96).
TEST(NounQuizWords, FormsStandInTheQuizSlots) {
  struct Case {
    std::string entry;
    Decl declension;
    int slot;
    std::string form;
  };
  const std::vector<Case> cases = {
      {"puella, -ae f.", Decl::kFirst, 1, "puellae"},
      {"servus, -i: m.", Decl::kSecond, 6, "servo:rum"},
      {"re:x, re:gis m.", Decl::kThird, 3, "re:gem"},
      {"fru:ctus, -u:s m.", Decl::kFourth, 1, "fru:ctu:s"},
      {"re:s, rei: f.", Decl::kFifth, 5, "re:s"},
  };
  for (const Case& c : cases) {
    const paradigm::Paradigm noun = Inflected(c.entry);
    EXPECT_EQ(NounQuizDeclensionOfWord(noun.word), c.declension) << c.entry;
    EXPECT_EQ(NounQuizFormsOf(noun)[c.slot], c.form) << c.entry;
  }
}

TEST(NounQuizWords, AnIStemNamesItsOwnEntryAndAVerbNone) {
  paradigm::Word turris;
  turris.kind = paradigm::WordKind::Noun;
  turris.group = 3;
  turris.varieties = {"i-stem"};
  EXPECT_EQ(NounQuizDeclensionOfWord(turris), Decl::kThirdIStem);
  const paradigm::Paradigm amo = Inflected("amo:, ama:re, ama:vi:, ama:tum");
  EXPECT_FALSE(NounQuizDeclensionOfWord(amo.word).has_value());

  ScriptedRandom random;
  EXPECT_FALSE(DrawNounQuizWord({amo}, random).has_value());
  EXPECT_FALSE(DrawNounQuizWord({}, random).has_value());
}

// Every chosen noun comes up for some value of chance; a verb among them never does.
TEST(NounQuizWords, EveryChosenNounIsReachable) {
  const std::vector<paradigm::Paradigm> chosen = {
      Inflected("puella, -ae f."), Inflected("amo:, ama:re, ama:vi:, ama:tum"),
      Inflected("re:x, re:gis m."), Inflected("re:s, rei: f.")};
  std::set<std::size_t> drawn;
  for (int k = 0; k < 3; ++k) {
    ScriptedRandom random({ScriptedRandom::For(k, 3), 0.0});
    const auto draw = DrawNounQuizWord(chosen, random);
    ASSERT_TRUE(draw.has_value());
    drawn.insert(draw->word);
  }
  EXPECT_EQ(drawn, (std::set<std::size_t>{0, 2, 3}));
}

// A noun lacking cells (here one given by hand with only three filled, the ablative
// plural among them) is asked only in filled cells the quiz asks: never the empty ones,
// never the ablative plural.
TEST(NounQuizWords, OnlyFilledAskedCellsAreDrawn) {
  paradigm::Paradigm noun;
  noun.word.kind = paradigm::WordKind::Noun;
  noun.word.group = 1;
  const auto cell = [](paradigm::Case c, paradigm::Number n, std::vector<std::string> forms) {
    paradigm::Cell made;
    made.features.grammatical_case = c;
    made.features.number = n;
    made.forms = std::move(forms);
    return made;
  };
  using paradigm::Case;
  using paradigm::Number;
  noun.cells = {cell(Case::Nominative, Number::Singular, {}),
                cell(Case::Genitive, Number::Singular, {"ae"}),
                cell(Case::Vocative, Number::Singular, {"a"}),
                cell(Case::Accusative, Number::Plural, {"a:s"}),
                cell(Case::Ablative, Number::Plural, {"i:s"})};
  std::set<int> slots;
  for (double u : {0.0, 0.3, 0.6, 0.99}) {
    ScriptedRandom random({0.0, u});
    const auto draw = DrawNounQuizWord({noun}, random);
    ASSERT_TRUE(draw.has_value());
    slots.insert(draw->slot);
  }
  EXPECT_EQ(slots, (std::set<int>{1, 8}));

  noun.cells = {cell(Case::Ablative, Number::Plural, {"i:s"}), cell(Case::Dative, Number::Singular, {})};
  ScriptedRandom random;
  EXPECT_FALSE(DrawNounQuizWord({noun}, random).has_value());
}

}  // namespace
}  // namespace verbarium::drills
