#include "words/entry_text.h"

#include <gtest/gtest.h>

namespace verbarium::words {
namespace {

struct NotationCase {
  const char* given;
  const char* expected;
};

// The ways a textbook, a teacher or another program marks length, and what the
// program's notation makes of them.
TEST(EntryText, LongVowelsBecomeColonsWhateverTheirMark) {
  const NotationCase cases[] = {
      {"amō, amāre, amāvī, amātum", "amo:, ama:re, ama:vi:, ama:tum"},  // precomposed
      {"amo\xCC\x84, ama\xCC\x84re", "amo:, ama:re"},                  // combining U+0304
      {"Ēheu, Ōceanus, Ūlixēs", "E:heu, O:ceanus, U:lixe:s"},           // capitals
      {"amo:, ama:re", "amo:, ama:re"},                                 // colons kept
      {"amo, amare", "amo, amare"},                                     // unmarked stays so
      {"nŏvus, hŏmo", "novus, homo"},                                   // breves dropped
      {"no\xCC\x86vus", "novus"},                                       // combining breve
      {"rēx, rēgis m. king", "re:x, re:gis m. king"},
      {"Straße ß", "Straße ß"},                                         // other letters kept
      {"\xFF" "a", "\xFF" "a"},                                         // a stray byte kept
  };
  for (const auto& c : cases) EXPECT_EQ(ToColonNotation(c.given), c.expected) << c.given;
}

TEST(EntryText, PartsAreSplitAtCommasAndTrimmed) {
  EXPECT_EQ(SplitParts(" bonus , -a,-um "),
            (std::vector<std::string>{"bonus", "-a", "-um"}));
  EXPECT_EQ(SplitParts("a, , b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(TrimBlanks("\xC2\xA0 rex\t\r\n"), "rex");
  EXPECT_TRUE(EndsWithIgnoringLength("ama:re", "are"));
  EXPECT_FALSE(EndsWithIgnoringLength("re", "are"));
}

}  // namespace
}  // namespace verbarium::words
