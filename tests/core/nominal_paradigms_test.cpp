// Nouns and adjectives read from their dictionary entries and declined: every form
// against the tables of Allen and Greenough (A&G) and Bennett (B.), vowel length as the
// books print it, in the program's colon notation. A cell with several accepted forms
// lists them with '/', the first the one the book prints first; "" is a cell the word
// lacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words/adjective_entry.h"
#include "words/entry_text.h"
#include "words/noun_entry.h"

namespace verbarium::words {
namespace {

using paradigm::Case;
using paradigm::Degree;
using paradigm::Features;
using paradigm::Gender;
using paradigm::Number;
using paradigm::Verbal;

std::string Joined(const std::vector<std::string>& forms) {
  std::string out;
  for (const auto& f : forms) out += (out.empty() ? "" : "/") + f;
  return out;
}

constexpr Case kCases[] = {Case::Nominative, Case::Genitive, Case::Dative,
                           Case::Accusative, Case::Ablative, Case::Vocative};

// The word of `entry`. The books mark every long vowel, so a word without one (hostis,
// corpus) is read as a word file that marks its vowels reads it: not "unmarked".
paradigm::Word Read(const std::string& entry, [[maybe_unused]] bool noun, bool marked = true) {
  const std::string text = ToColonNotation(entry);
  const EntryResult read = ReadNounEntry(text);  // ADJ
  if (const auto* refusal = std::get_if<Refusal>(&read)) {
    ADD_FAILURE() << entry << " refused: " << NominalRefusalText(*refusal, base::Language::English);
    return {};
  }
  paradigm::Word word = std::get<paradigm::Word>(read);
  if (marked) std::erase(word.varieties, std::string("unmarked"));
  return word;
}

paradigm::Paradigm NounParadigm(const std::string& entry, bool marked = true) {
  return DeclineNounWord(Read(entry, true, marked));
}

// Nominative, genitive, dative, accusative, ablative, vocative.
using Column = std::vector<std::string>;

struct NounCase {
  const char* source;
  const char* entry;
  Column singular, plural;
  const char* locative = nullptr;  // the one number's locative, where the noun has one
  Number locative_number = Number::Singular;
};

const NounCase kNouns[] = {
    {"A&G 40", "stēlla, -ae f. star",
     {"stēlla", "stēllae", "stēllae", "stēllam", "stēllā", "stēlla"},
     {"stēllae", "stēllārum", "stēllīs", "stēllās", "stēllīs", "stēllae"}},
    {"A&G 43 e", "fīlia, -ae f. daughter",
     {"fīlia", "fīliae", "fīliae", "fīliam", "fīliā", "fīlia"},
     {"fīliae", "fīliārum", "fīliābus", "fīliās", "fīliābus", "fīliae"}},
    {"A&G 43 c", "Rōma, -ae f.",
     {"Rōma", "Rōmae", "Rōmae", "Rōmam", "Rōmā", "Rōma"}, {"", "", "", "", "", ""}, "Rōmae"},
    {"A&G 45", "servus, -ī m. slave",
     {"servus", "servī", "servō", "servum", "servō", "serve"},
     {"servī", "servōrum", "servīs", "servōs", "servīs", "servī"}},
    {"A&G 45", "puer, puerī m. boy",
     {"puer", "puerī", "puerō", "puerum", "puerō", "puer"},
     {"puerī", "puerōrum", "puerīs", "puerōs", "puerīs", "puerī"}},
    {"A&G 45", "ager, agrī m. field",
     {"ager", "agrī", "agrō", "agrum", "agrō", "ager"},
     {"agrī", "agrōrum", "agrīs", "agrōs", "agrīs", "agrī"}},
    {"A&G 45", "vir, -ī m. man",
     {"vir", "virī", "virō", "virum", "virō", "vir"},
     {"virī", "virōrum", "virīs", "virōs", "virīs", "virī"}},
    {"A&G 45", "bellum, -ī n. war",
     {"bellum", "bellī", "bellō", "bellum", "bellō", "bellum"},
     {"bella", "bellōrum", "bellīs", "bella", "bellīs", "bella"}, "bellī"},
    {"A&G 49 b c", "fīlius, -ī m. son",
     {"fīlius", "fīlī/fīliī", "fīliō", "fīlium", "fīliō", "fīlī"},
     {"fīliī", "fīliōrum", "fīliīs", "fīliōs", "fīliīs", "fīliī"}},
    {"A&G 49 b", "cōnsilium, -ī n. plan",
     {"cōnsilium", "cōnsilī/cōnsiliī", "cōnsiliō", "cōnsilium", "cōnsiliō", "cōnsilium"},
     {"cōnsilia", "cōnsiliōrum", "cōnsiliīs", "cōnsilia", "cōnsiliīs", "cōnsilia"}},
    // Third declension, consonant stems.
    {"A&G 56", "rēx, rēgis m. king",
     {"rēx", "rēgis", "rēgī", "rēgem", "rēge", "rēx"},
     {"rēgēs", "rēgum", "rēgibus", "rēgēs", "rēgibus", "rēgēs"}},
    {"A&G 56", "mīles, -itis m. soldier",
     {"mīles", "mīlitis", "mīlitī", "mīlitem", "mīlite", "mīles"},
     {"mīlitēs", "mīlitum", "mīlitibus", "mīlitēs", "mīlitibus", "mīlitēs"}},
    {"A&G 61", "nōmen, -inis n. name",
     {"nōmen", "nōminis", "nōminī", "nōmen", "nōmine", "nōmen"},
     {"nōmina", "nōminum", "nōminibus", "nōmina", "nōminibus", "nōmina"}},
    {"A&G 62", "corpus, -oris n. body",
     {"corpus", "corporis", "corporī", "corpus", "corpore", "corpus"},
     {"corpora", "corporum", "corporibus", "corpora", "corporibus", "corpora"}},
    // i-stems: parisyllabic, two consonants, neuters in -e, -al, -ar, and a pure one.
    {"A&G 78", "hostis, -is m. enemy",
     {"hostis", "hostis", "hostī", "hostem", "hoste", "hostis"},
     {"hostēs", "hostium", "hostibus", "hostīs/hostēs", "hostibus", "hostēs"}},
    {"A&G 78", "nūbēs, nūbis f. cloud",
     {"nūbēs", "nūbis", "nūbī", "nūbem", "nūbe", "nūbēs"},
     {"nūbēs", "nūbium", "nūbibus", "nūbīs/nūbēs", "nūbibus", "nūbēs"}},
    {"A&G 78", "urbs, urbis f. city",
     {"urbs", "urbis", "urbī", "urbem", "urbe", "urbs"},
     {"urbēs", "urbium", "urbibus", "urbīs/urbēs", "urbibus", "urbēs"}},
    {"A&G 78", "nox, noctis f. night",
     {"nox", "noctis", "noctī", "noctem", "nocte", "nox"},
     {"noctēs", "noctium", "noctibus", "noctīs/noctēs", "noctibus", "noctēs"}},
    {"A&G 78", "mare, maris n. sea",
     {"mare", "maris", "marī", "mare", "marī", "mare"},
     {"maria", "marium", "maribus", "maria", "maribus", "maria"}},
    {"A&G 78", "animal, animālis n. animal",
     {"animal", "animālis", "animālī", "animal", "animālī", "animal"},
     {"animālia", "animālium", "animālibus", "animālia", "animālibus", "animālia"}},
    {"A&G 78", "calcar, -āris n. spur",
     {"calcar", "calcāris", "calcārī", "calcar", "calcārī", "calcar"},
     {"calcāria", "calcārium", "calcāribus", "calcāria", "calcāribus", "calcāria"}},
    {"A&G 75 a, 76 a", "sitis, -is f. thirst (i-stem) (sg. only)",
     {"sitis", "sitis", "sitī", "sitim", "sitī", "sitis"}, {"", "", "", "", "", ""}},
    {"A&G 78 b", "canis, -is m./f. dog",
     {"canis", "canis", "canī", "canem", "cane", "canis"},
     {"canēs", "canum", "canibus", "canēs", "canibus", "canēs"}},
    {"A&G 80", "rūs, rūris n. country",
     {"rūs", "rūris", "rūrī", "rūs", "rūre", "rūs"},
     {"rūra", "rūrum", "rūribus", "rūra", "rūribus", "rūra"}, "rūrī/rūre"},
    {"A&G 80", "Carthāgō, -inis f.",
     {"Carthāgō", "Carthāginis", "Carthāginī", "Carthāginem", "Carthāgine", "Carthāgō"},
     {"", "", "", "", "", ""}, "Carthāginī/Carthāgine"},
    // Fourth and fifth declensions.
    {"A&G 89", "frūctus, -ūs m. fruit",
     {"frūctus", "frūctūs", "frūctuī", "frūctum", "frūctū", "frūctus"},
     {"frūctūs", "frūctuum", "frūctibus", "frūctūs", "frūctibus", "frūctūs"}},
    {"A&G 89", "cornū, -ūs n. horn",
     {"cornū", "cornūs", "cornū", "cornū", "cornū", "cornū"},
     {"cornua", "cornuum", "cornibus", "cornua", "cornibus", "cornua"}},
    {"A&G 96", "diēs, diēī m. day",
     {"diēs", "diēī", "diēī", "diem", "diē", "diēs"},
     {"diēs", "diērum", "diēbus", "diēs", "diēbus", "diēs"}},
    {"A&G 96", "rēs, reī f. thing",
     {"rēs", "reī", "reī", "rem", "rē", "rēs"},
     {"rēs", "rērum", "rēbus", "rēs", "rēbus", "rēs"}},
    {"A&G 98 a", "spēs, -eī f. hope",
     {"spēs", "speī", "speī", "spem", "spē", "spēs"}, {"spēs", "", "", "spēs", "", ""}},
    {"A&G 98 a", "fidēs, -eī f. faith",
     {"fidēs", "fideī", "fideī", "fidem", "fidē", "fidēs"}, {"", "", "", "", "", ""}},
    // Plurals only (A&G 101).
    {"A&G 101", "castra, -ōrum n. pl. camp", {"", "", "", "", "", ""},
     {"castra", "castrōrum", "castrīs", "castra", "castrīs", "castra"}},
    {"A&G 101", "arma, -ōrum n. arms", {"", "", "", "", "", ""},
     {"arma", "armōrum", "armīs", "arma", "armīs", "arma"}},
    {"A&G 101", "dīvitiae, -ārum f. riches", {"", "", "", "", "", ""},
     {"dīvitiae", "dīvitiārum", "dīvitiīs", "dīvitiās", "dīvitiīs", "dīvitiae"}},
    {"A&G 80", "Athēnae, -ārum f.", {"", "", "", "", "", ""},
     {"Athēnae", "Athēnārum", "Athēnīs", "Athēnās", "Athēnīs", "Athēnae"}, "Athēnīs",
     Number::Plural},
    // Irregular nouns.
    {"A&G 79", "vīs, vīs f. force",
     {"vīs", "vīs", "vī", "vim", "vī", "vīs"},
     {"vīrēs", "vīrium", "vīribus", "vīrīs/vīrēs", "vīribus", "vīrēs"}},
    {"A&G 79", "bōs, bovis c. ox, cow",
     {"bōs", "bovis", "bovī", "bovem", "bove", "bōs"},
     {"bovēs", "boum", "bōbus/būbus", "bovēs", "bōbus/būbus", "bovēs"}},
    {"A&G 79", "Iuppiter, Iovis m.",
     {"Iuppiter", "Iovis", "Iovī", "Iovem", "Iove", "Iuppiter"}, {"", "", "", "", "", ""}},
    {"A&G 93", "domus, -ūs f. house",
     {"domus", "domūs", "domuī/domō", "domum", "domō/domū", "domus"},
     {"domūs", "domuum/domōrum", "domibus", "domōs/domūs", "domibus", "domūs"}, "domī"},
    {"A&G 49 g", "deus, -ī m. god",
     {"deus", "deī", "deō", "deum", "deō", "deus"},
     {"dī/deī/diī", "deōrum/deum", "dīs/deīs/diīs", "deōs", "dīs/deīs/diīs", "dī/deī/diī"}},
};

TEST(NounParadigms, EveryDeclensionAsTheGrammarGivesIt) {
  for (const auto& row : kNouns) {
    SCOPED_TRACE(std::string(row.source) + ": " + row.entry);
    const paradigm::Paradigm p = NounParadigm(row.entry);
    for (const auto& [number, column] :
         {std::pair{Number::Singular, &row.singular}, std::pair{Number::Plural, &row.plural}}) {
      for (std::size_t i = 0; i < 6; ++i) {
        Features f;
        f.grammatical_case = kCases[i];
        f.number = number;
        const paradigm::Cell* cell = p.Find(f);
        ASSERT_NE(cell, nullptr) << "case " << i;
        EXPECT_EQ(Joined(cell->forms), ToColonNotation((*column)[i]))
            << (number == Number::Singular ? "singular" : "plural") << " case " << i;
      }
    }
    for (const Number number : {Number::Singular, Number::Plural}) {
      Features f;
      f.grammatical_case = Case::Locative;
      f.number = number;
      const paradigm::Cell* cell = p.Find(f);
      if (row.locative != nullptr && number == row.locative_number) {
        ASSERT_NE(cell, nullptr) << "locative";
        EXPECT_EQ(Joined(cell->forms), ToColonNotation(row.locative));
      } else {
        EXPECT_EQ(cell, nullptr) << "a locative the noun lacks";
      }
    }
  }
}

// An entry written without marks gives forms without marks (the endings' long vowels
// included), and the same forms otherwise.
TEST(NounParadigms, AnUnmarkedEntryInflectsWithoutMarks) {
  const paradigm::Paradigm p = NounParadigm("rex, regis m. king", false);
  Features f;
  f.grammatical_case = Case::Dative;
  f.number = Number::Singular;
  ASSERT_NE(p.Find(f), nullptr);
  EXPECT_EQ(p.Find(f)->forms, std::vector<std::string>{"regi"});
  f.grammatical_case = Case::Nominative;
  f.number = Number::Plural;
  EXPECT_EQ(p.Find(f)->forms, std::vector<std::string>{"reges"});
  const paradigm::Paradigm domus = NounParadigm("domus, -us f.", false);
  f.grammatical_case = Case::Ablative;
  f.number = Number::Singular;
  EXPECT_EQ(domus.Find(f)->forms, (std::vector<std::string>{"domo", "domu"}));
}

}  // namespace
}  // namespace verbarium::words
