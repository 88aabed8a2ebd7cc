#include "paradigm/noun_stems.h"

#include <gtest/gtest.h>

#include <string>

#include "base/lexicon.h"

namespace verbarium::paradigm {
namespace {

// Nominative as the lexicon writes it (colons after long vowels), the oblique stem with
// vowel length shown, and the stem with it hidden (nominative read without colons).
struct StemCase {
  const char* nominative;
  const char* shown;
  const char* hidden;
};

TEST(Class9ObliqueStem, FollowsTheNeuterRulesInBothVowelLengthSettings) {
  const StemCase cases[] = {
      // -us to -or
      {"corpus", "corpor", "corpor"},
      {"tempus", "tempor", "tempor"},
      {"li:tus", "li:tor", "litor"},
      {"pectus", "pector", "pector"},
      // the -us family with an e-stem
      {"genus", "gener", "gener"},
      {"opus", "oper", "oper"},
      {"onus", "oner", "oner"},
      {"vulnus", "vulner", "vulner"},
      {"scelus", "sceler", "sceler"},
      {"si:dus", "si:der", "sider"},
      {"foedus", "foeder", "foeder"},
      {"fu:nus", "fu:ner", "funer"},
      {"latus", "later", "later"},
      {"pondus", "ponder", "ponder"},
      {"mu:nus", "mu:ner", "muner"},
      {"olus", "oler", "oler"},
      // -men to -min
      {"no:men", "no:min", "nomin"},
      {"flu:men", "flu:min", "flumin"},
      {"carmen", "carmin", "carmin"},
      // final -e dropped
      {"mare", "mar", "mar"},
      {"re:te", "re:t", "ret"},
      {"cubi:le", "cubi:l", "cubil"},
      // -al and -ar keep their letters; their a is long in the other cases
      {"animal", "anima:l", "animal"},
      {"exemplar", "exempla:r", "exemplar"},
      {"vectigal", "vectiga:l", "vectigal"},
      // -ut to -it, -ma to -mat
      {"caput", "capit", "capit"},
      {"poe:ma", "poe:mat", "poemat"},
      // the whole words, tried before the endings
      {"cor", "cord", "cord"},
      {"lac", "lact", "lact"},
      {"iter", "itiner", "itiner"},
      {"os", "oss", "oss"},
      {"mel", "mell", "mell"},
      {"iu:s", "iu:r", "iur"},
      {"ru:s", "ru:r", "rur"},
      {"aes", "aer", "aer"},
      {"va:s", "va:s", "vas"},
      {"far", "farr", "farr"},
      {"nectar", "nectar", "nectar"},
      {"ro:bur", "ro:bor", "robor"},
      // no rule: the nominative is its own stem
      {"ve:r", "ve:r", "ver"},
      {"fulgur", "fulgur", "fulgur"},
      {"", "", ""},
      {"us", "us", "us"},
      {"e", "e", "e"},
      // os is bone: a marked o:s is not taken for the mouth
      {"o:s", "o:ss", "oss"},
  };
  for (const StemCase& c : cases) {
    EXPECT_EQ(Class9ObliqueStem(c.nominative, ":"), c.shown) << c.nominative;
    std::string stripped = c.nominative;
    base::StripOutColons(stripped, false);
    EXPECT_EQ(Class9ObliqueStem(stripped, ""), c.hidden) << c.nominative;
  }
}

TEST(Class9ObliqueStem, MatchesPastTheColonsOfTheDroppedLetters) {
  // A nominative marked on the letters a rule drops loses their marks with them.
  EXPECT_EQ(Class9ObliqueStem("anima:l", ":"), "anima:l");
  EXPECT_EQ(Class9ObliqueStem("exempla:r", ""), "exemplar");
  EXPECT_EQ(Class9ObliqueStem("mu:nu:s", ":"), "mu:ner");
}

}  // namespace
}  // namespace verbarium::paradigm
