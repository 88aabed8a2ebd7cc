// Nouns and adjectives read from their dictionary entries and declined: every form
// against the tables of Allen and Greenough (A&G) and Bennett (B.), vowel length as the
// books print it, in the program's colon notation. A cell with several accepted forms
// lists them with '/', the first the one the book prints first; "" is a cell the word
// lacks; a number left out ({}) is one the row does not check.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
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
paradigm::Word Read(const std::string& entry, bool noun, bool marked = true) {
  const std::string text = ToColonNotation(entry);
  const EntryResult read = noun ? ReadNounEntry(text) : ReadAdjectiveEntry(text);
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

// clang-format off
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
    // A neuter plural beside the masculine, first as A&G 106 b prints it.
    {"A&G 106 b", "locus, -ī m. place",
     {"locus", "locī", "locō", "locum", "locō", "loce"},
     {"loca/locī", "locōrum", "locīs", "loca/locōs", "locīs", "loca/locī"}},
    {"A&G 106 b", "iocus, -ī m. jest",
     {"iocus", "iocī", "iocō", "iocum", "iocō", "ioce"},
     {"ioca/iocī", "iocōrum", "iocīs", "ioca/iocōs", "iocīs", "ioca/iocī"}},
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
    {"A&G 57", "rēx, rēgis m. king",
     {"rēx", "rēgis", "rēgī", "rēgem", "rēge", "rēx"},
     {"rēgēs", "rēgum", "rēgibus", "rēgēs", "rēgibus", "rēgēs"}},
    {"A&G 57, B. 31", "prīnceps, -ipis c. chief",
     {"prīnceps", "prīncipis", "prīncipī", "prīncipem", "prīncipe", "prīnceps"},
     {"prīncipēs", "prīncipum", "prīncipibus", "prīncipēs", "prīncipibus", "prīncipēs"}},
    {"A&G 57", "mīles, -itis m. soldier",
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
    // Accusative -im sometimes (A&G 75 b), ablative -ī sometimes (A&G 76 b); secūris
    // always -ī (A&G 76 a 1). The regular form first.
    {"A&G 75 b, 76 b", "turris, -is f. tower",
     {"turris", "turris", "turrī", "turrem/turrim", "turre/turrī", "turris"},
     {"turrēs", "turrium", "turribus", "turrīs/turrēs", "turribus", "turrēs"}},
    {"A&G 75 b, 76 b", "puppis, -is f. stern",
     {"puppis", "puppis", "puppī", "puppem/puppim", "puppe/puppī", "puppis"},
     {"puppēs", "puppium", "puppibus", "puppīs/puppēs", "puppibus", "puppēs"}},
    {"A&G 75 b, 76 a", "secūris, -is f. axe",
     {"secūris", "secūris", "secūrī", "secūrem/secūrim", "secūrī", "secūris"},
     {"secūrēs", "secūrium", "secūribus", "secūrīs/secūrēs", "secūribus", "secūrēs"}},
    {"A&G 76 b", "nāvis, -is f. ship",
     {"nāvis", "nāvis", "nāvī", "nāvem", "nāve/nāvī", "nāvis"},
     {"nāvēs", "nāvium", "nāvibus", "nāvīs/nāvēs", "nāvibus", "nāvēs"}},
    {"A&G 76 b", "īgnis, -is m. fire",
     {"īgnis", "īgnis", "īgnī", "īgnem", "īgne/īgnī", "īgnis"},
     {"īgnēs", "īgnium", "īgnibus", "īgnīs/īgnēs", "īgnibus", "īgnēs"}},
    {"A&G 78", "cīvis, -is m./f. citizen",
     {"cīvis", "cīvis", "cīvī", "cīvem", "cīve", "cīvis"},
     {"cīvēs", "cīvium", "cīvibus", "cīvīs/cīvēs", "cīvibus", "cīvēs"}},
    {"A&G 79 e", "vās, vāsis n. vessel",
     {"vās", "vāsis", "vāsī", "vās", "vāse", "vās"},
     {"vāsa", "vāsōrum", "vāsīs/vāsibus", "vāsa", "vāsīs/vāsibus", "vāsa"}},
    {"A&G 78 b", "canis, -is m./f. dog",
     {"canis", "canis", "canī", "canem", "cane", "canis"},
     {"canēs", "canum", "canibus", "canēs", "canibus", "canēs"}},
    {"A&G 80", "rūs, rūris n. country",
     {"rūs", "rūris", "rūrī", "rūs", "rūre", "rūs"},
     {}, "rūrī/rūre"},
    {"A&G 80", "Carthāgō, -inis f.",
     {"Carthāgō", "Carthāginis", "Carthāginī", "Carthāginem", "Carthāgine", "Carthāgō"},
     {"", "", "", "", "", ""}, "Carthāginī/Carthāgine"},
    // Fourth and fifth declensions.
    {"A&G 89", "frūctus, -ūs m. fruit",
     {"frūctus", "frūctūs", "frūctuī", "frūctum", "frūctū", "frūctus"},
     {"frūctūs", "frūctuum", "frūctibus", "frūctūs", "frūctibus", "frūctūs"}},
    // -ubus: always in tribus, partus, artus, lacus; portus and specus both (A&G 92 c).
    {"A&G 89, 92 c", "lacus, -ūs m. lake",
     {"lacus", "lacūs", "lacuī", "lacum", "lacū", "lacus"},
     {"lacūs", "lacuum", "lacubus", "lacūs", "lacubus", "lacūs"}},
    {"A&G 92 c", "tribus, -ūs f. tribe",
     {"tribus", "tribūs", "tribuī", "tribum", "tribū", "tribus"},
     {"tribūs", "tribuum", "tribubus", "tribūs", "tribubus", "tribūs"}},
    {"A&G 92 c", "portus, -ūs m. harbour",
     {"portus", "portūs", "portuī", "portum", "portū", "portus"},
     {"portūs", "portuum", "portibus/portubus", "portūs", "portibus/portubus", "portūs"}},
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
    {"A&G 79", "senex, senis m. old man",
     {"senex", "senis", "senī", "senem", "sene", "senex"},
     {"senēs", "senum", "senibus", "senēs", "senibus", "senēs"}},
    {"A&G 79", "carō, carnis f. flesh",
     {"carō", "carnis", "carnī", "carnem", "carne", "carō"},
     {"carnēs", "carnium", "carnibus", "carnēs", "carnibus", "carnēs"}},
    {"A&G 79", "os, ossis n. bone",
     {"os", "ossis", "ossī", "os", "osse", "os"},
     {"ossa", "ossium", "ossibus", "ossa", "ossibus", "ossa"}},
    {"A&G 79", "nix, nivis f. snow",
     {"nix", "nivis", "nivī", "nivem", "nive", "nix"},
     {"nivēs", "nivium", "nivibus", "nivēs", "nivibus", "nivēs"}},
    {"A&G 79", "iter, itineris n. march",
     {"iter", "itineris", "itinerī", "iter", "itinere", "iter"},
     {"itinera", "itinerum", "itineribus", "itinera", "itineribus", "itinera"}},
    {"A&G 49 g", "deus, -ī m. god",
     {"deus", "deī", "deō", "deum", "deō", "deus"},
     {"dī/deī/diī", "deōrum/deum", "dīs/deīs/diīs", "deōs", "dīs/deīs/diīs", "dī/deī/diī"}},
};
// clang-format on

TEST(NounParadigms, EveryDeclensionAsTheGrammarGivesIt) {
  for (const auto& row : kNouns) {
    SCOPED_TRACE(std::string(row.source) + ": " + row.entry);
    const paradigm::Paradigm p = NounParadigm(row.entry);
    for (const auto& [number, column] :
         {std::pair{Number::Singular, &row.singular}, std::pair{Number::Plural, &row.plural}}) {
      if (column->empty()) continue;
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

// One degree of an adjective: twelve lines, singular then plural, each nominative to
// vocative; a line gives masculine, feminine and neuter apart by blanks, '-' for a cell
// the word lacks.
struct AdjectiveTable {
  const char* source;
  const char* entry;
  Degree degree;
  std::array<const char*, 12> lines;
};

// clang-format off
const AdjectiveTable kAdjectives[] = {
    {"A&G 110", "bonus, -a, -um good", Degree::Positive,
     {"bonus bona bonum", "bonī bonae bonī", "bonō bonae bonō", "bonum bonam bonum",
      "bonō bonā bonō", "bone bona bonum",
      "bonī bonae bona", "bonōrum bonārum bonōrum", "bonīs bonīs bonīs", "bonōs bonās bona",
      "bonīs bonīs bonīs", "bonī bonae bona"}},
    {"A&G 111 a", "līber, lībera, līberum free", Degree::Positive,
     {"līber lībera līberum", "līberī līberae līberī", "līberō līberae līberō",
      "līberum līberam līberum", "līberō līberā līberō", "līber lībera līberum",
      "līberī līberae lībera", "līberōrum līberārum līberōrum", "līberīs līberīs līberīs",
      "līberōs līberās lībera", "līberīs līberīs līberīs", "līberī līberae lībera"}},
    {"A&G 112", "pulcher, -chra, -chrum pretty", Degree::Positive,
     {"pulcher pulchra pulchrum", "pulchrī pulchrae pulchrī", "pulchrō pulchrae pulchrō",
      "pulchrum pulchram pulchrum", "pulchrō pulchrā pulchrō", "pulcher pulchra pulchrum",
      "pulchrī pulchrae pulchra", "pulchrōrum pulchrārum pulchrōrum",
      "pulchrīs pulchrīs pulchrīs", "pulchrōs pulchrās pulchra", "pulchrīs pulchrīs pulchrīs",
      "pulchrī pulchrae pulchra"}},
    {"A&G 113", "ūnus, -a, -um one", Degree::Positive,
     {"ūnus ūna ūnum", "ūnīus ūnīus ūnīus", "ūnī ūnī ūnī", "ūnum ūnam ūnum", "ūnō ūnā ūnō",
      "- - -",
      "ūnī ūnae ūna", "ūnōrum ūnārum ūnōrum", "ūnīs ūnīs ūnīs", "ūnōs ūnās ūna",
      "ūnīs ūnīs ūnīs", "- - -"}},
    {"A&G 113", "alius, -a, -ud other", Degree::Positive,
     {"alius alia aliud", "alīus alīus alīus", "aliī aliī aliī", "alium aliam aliud",
      "aliō aliā aliō", "- - -",
      "aliī aliae alia", "aliōrum aliārum aliōrum", "aliīs aliīs aliīs", "aliōs aliās alia",
      "aliīs aliīs aliīs", "- - -"}},
    {"A&G 113", "alter, -era, -erum the other", Degree::Positive,
     {"alter altera alterum", "alterīus alterīus alterīus", "alterī alterī alterī",
      "alterum alteram alterum", "alterō alterā alterō", "- - -",
      "alterī alterae altera", "alterōrum alterārum alterōrum", "alterīs alterīs alterīs",
      "alterōs alterās altera", "alterīs alterīs alterīs", "- - -"}},
    {"A&G 113", "uter, utra, utrum which of two", Degree::Positive,
     {"uter utra utrum", "utrīus utrīus utrīus", "utrī utrī utrī", "utrum utram utrum",
      "utrō utrā utrō", "- - -",
      "utrī utrae utra", "utrōrum utrārum utrōrum", "utrīs utrīs utrīs", "utrōs utrās utra",
      "utrīs utrīs utrīs", "- - -"}},
    {"A&G 115", "ācer, ācris, ācre sharp", Degree::Positive,
     {"ācer ācris ācre", "ācris ācris ācris", "ācrī ācrī ācrī", "ācrem ācrem ācre",
      "ācrī ācrī ācrī", "ācer ācris ācre",
      "ācrēs ācrēs ācria", "ācrium ācrium ācrium", "ācribus ācribus ācribus",
      "ācrīs/ācrēs ācrīs/ācrēs ācria", "ācribus ācribus ācribus", "ācrēs ācrēs ācria"}},
    {"A&G 116", "omnis, omne every", Degree::Positive,
     {"omnis omnis omne", "omnis omnis omnis", "omnī omnī omnī", "omnem omnem omne",
      "omnī omnī omnī", "omnis omnis omne",
      "omnēs omnēs omnia", "omnium omnium omnium", "omnibus omnibus omnibus",
      "omnīs/omnēs omnīs/omnēs omnia", "omnibus omnibus omnibus", "omnēs omnēs omnia"}},
    {"A&G 117, 118", "fēlīx, -īcis happy", Degree::Positive,
     {"fēlīx fēlīx fēlīx", "fēlīcis fēlīcis fēlīcis", "fēlīcī fēlīcī fēlīcī",
      "fēlīcem fēlīcem fēlīx", "fēlīcī/fēlīce fēlīcī/fēlīce fēlīcī/fēlīce", "fēlīx fēlīx fēlīx",
      "fēlīcēs fēlīcēs fēlīcia", "fēlīcium fēlīcium fēlīcium", "fēlīcibus fēlīcibus fēlīcibus",
      "fēlīcīs/fēlīcēs fēlīcīs/fēlīcēs fēlīcia", "fēlīcibus fēlīcibus fēlīcibus",
      "fēlīcēs fēlīcēs fēlīcia"}},
    {"A&G 117, 118, 121 a 3", "ingēns, -entis huge", Degree::Positive,
     {"ingēns ingēns ingēns", "ingentis ingentis ingentis", "ingentī ingentī ingentī",
      "ingentem ingentem ingēns", "ingentī/ingente ingentī/ingente ingentī/ingente",
      "ingēns ingēns ingēns",
      "ingentēs ingentēs ingentia", "ingentium ingentium ingentium",
      "ingentibus ingentibus ingentibus", "ingentīs/ingentēs ingentīs/ingentēs ingentia",
      "ingentibus ingentibus ingentibus", "ingentēs ingentēs ingentia"}},
    {"A&G 121 d", "vetus, veteris old", Degree::Positive,
     {"vetus vetus vetus", "veteris veteris veteris", "veterī veterī veterī",
      "veterem veterem vetus", "vetere vetere vetere", "vetus vetus vetus",
      "veterēs veterēs vetera", "veterum veterum veterum", "veteribus veteribus veteribus",
      "veterēs veterēs vetera", "veteribus veteribus veteribus", "veterēs veterēs vetera"}},
    {"A&G 121 a 4, b, B. 70 1", "dīves, -itis rich", Degree::Positive,
     {"dīves dīves dīves", "dīvitis dīvitis dīvitis", "dīvitī dīvitī dīvitī",
      "dīvitem dīvitem dīves", "dīvite dīvite dīvite", "dīves dīves dīves",
      "dīvitēs dīvitēs dītia", "dīvitum dīvitum dīvitum", "dīvitibus dīvitibus dīvitibus",
      "dīvitēs dīvitēs dītia", "dīvitibus dīvitibus dīvitibus", "dīvitēs dīvitēs dītia"}},
    {"A&G 120", "bonus, -a, -um", Degree::Comparative,
     {"melior melior melius", "meliōris meliōris meliōris", "meliōrī meliōrī meliōrī",
      "meliōrem meliōrem melius", "meliōre/meliōrī meliōre/meliōrī meliōre/meliōrī",
      "melior melior melius",
      "meliōrēs meliōrēs meliōra", "meliōrum meliōrum meliōrum",
      "meliōribus meliōribus meliōribus", "meliōrēs/meliōrīs meliōrēs/meliōrīs meliōra",
      "meliōribus meliōribus meliōribus", "meliōrēs meliōrēs meliōra"}},
    {"A&G 120", "multus, -a, -um much", Degree::Comparative,
     {"- - plūs", "- - plūris", "- - -", "- - plūs", "- - plūre", "- - -",
      "plūrēs plūrēs plūra", "plūrium plūrium plūrium", "plūribus plūribus plūribus",
      "plūrēs/plūrīs plūrēs/plūrīs plūra", "plūribus plūribus plūribus", "- - -"}},
    {"A&G 124", "lātus, -a, -um wide", Degree::Superlative,
     {"lātissimus lātissima lātissimum", "lātissimī lātissimae lātissimī",
      "lātissimō lātissimae lātissimō", "lātissimum lātissimam lātissimum",
      "lātissimō lātissimā lātissimō", "lātissime lātissima lātissimum",
      "lātissimī lātissimae lātissima", "lātissimōrum lātissimārum lātissimōrum",
      "lātissimīs lātissimīs lātissimīs", "lātissimōs lātissimās lātissima",
      "lātissimīs lātissimīs lātissimīs", "lātissimī lātissimae lātissima"}},
};
// clang-format on

TEST(AdjectiveParadigms, EveryTypeDeclinedInEveryCaseNumberAndGender) {
  for (const auto& row : kAdjectives) {
    SCOPED_TRACE(std::string(row.source) + ": " + row.entry);
    const paradigm::Paradigm p = DeclineAdjectiveWord(Read(row.entry, false));
    for (std::size_t line = 0; line < 12; ++line) {
      std::stringstream in(row.lines[line]);
      for (const Gender gender : {Gender::Masculine, Gender::Feminine, Gender::Neuter}) {
        std::string expected;
        in >> expected;
        if (expected == "-") expected.clear();
        Features f;
        f.grammatical_case = kCases[line % 6];
        f.number = line < 6 ? Number::Singular : Number::Plural;
        f.gender = gender;
        f.degree = row.degree;
        const paradigm::Cell* cell = p.Find(f);
        ASSERT_NE(cell, nullptr) << "line " << line;
        EXPECT_EQ(Joined(cell->forms), ToColonNotation(expected))
            << "line " << line << " gender " << static_cast<int>(gender);
      }
    }
  }
}

// The degrees by their masculine nominative singular (the comparative with its neuter
// after a blank), and the adverb's three degrees; "" where the word has none, nullptr
// for an adverb the books do not print.
struct Comparison {
  const char* source;
  const char* entry;
  const char* positive;
  const char* comparative;
  const char* superlative;
  std::array<const char*, 3> adverb;
};

// clang-format off
const Comparison kComparisons[] = {
    {"A&G 124, 214, 218", "lātus, -a, -um wide", "lātus", "lātior lātius", "lātissimus",
     {"lātē", "lātius", "lātissimē"}},
    {"A&G 124, 214 b", "fortis, forte brave", "fortis", "fortior fortius", "fortissimus",
     {"fortiter", "fortius", "fortissimē"}},
    {"A&G 124, 214 b", "fēlīx, -īcis", "fēlīx", "fēlīcior fēlīcius", "fēlīcissimus",
     {"fēlīciter", "fēlīcius", "fēlīcissimē"}},
    {"B. 76 1 a", "sapiēns, -entis wise", "sapiēns", "sapientior sapientius", "sapientissimus",
     {"sapienter", "sapientius", "sapientissimē"}},
    {"B. 76 1 a", "audāx, -ācis bold", "audāx", "audācior audācius", "audācissimus",
     {"audācter", "audācius", "audācissimē"}},
    {"A&G 125, 214 b", "ācer, ācris, ācre", "ācer", "ācrior ācrius", "ācerrimus",
     {"ācriter", "ācrius", "ācerrimē"}},
    {"A&G 125", "līber, -era, -erum", "līber", "līberior līberius", "līberrimus",
     {"līberē", "līberius", "līberrimē"}},
    {"A&G 125", "pulcher, -chra, -chrum", "pulcher", "pulchrior pulchrius", "pulcherrimus",
     {"pulchrē", "pulchrius", "pulcherrimē"}},
    {"A&G 125", "pauper, -eris poor", "pauper", "pauperior pauperius", "pauperrimus",
     {"", "", ""}},
    {"A&G 125 a", "mātūrus, -a, -um ripe", "mātūrus", "mātūrior mātūrius",
     "mātūrissimus/mātūrrimus", {"mātūrē", "mātūrius", "mātūrissimē/mātūrrimē"}},
    {"B. 71 6", "dīves, dīvitis rich", "dīves", "dīvitior/dītior dīvitius/dītius",
     "dīvitissimus/dītissimus", {"", "", ""}},
    // -dicus, -ficus, -volus compare as the participles in -dīcēns, -ficēns, -volēns
    // (A&G 127, B. 71 5).
    {"A&G 127", "maledicus, -a, -um slanderous", "maledicus", "maledīcentior maledīcentius",
     "maledīcentissimus", {nullptr, "maledīcentius", "maledīcentissimē"}},
    {"A&G 127 a", "māgnificus, -a, -um grand", "māgnificus", "māgnificentior māgnificentius",
     "māgnificentissimus", {nullptr, "māgnificentius", "māgnificentissimē"}},
    {"A&G 127", "malevolus, -a, -um spiteful", "malevolus", "malevolentior malevolentius",
     "malevolentissimus", {nullptr, "malevolentius", "malevolentissimē"}},
    {"A&G 124", "pudīcus, -a, -um chaste", "pudīcus", "pudīcior pudīcius", "pudīcissimus",
     {nullptr, "pudīcius", "pudīcissimē"}},
    {"A&G 125 a", "vetus, veteris", "vetus", "vetustior vetustius", "veterrimus", {"", "", ""}},
    {"A&G 126, 214 d", "facilis, -e easy", "facilis", "facilior facilius", "facillimus",
     {"facile", "facilius", "facillimē"}},
    {"A&G 126", "difficilis, -e", "difficilis", "difficilior difficilius", "difficillimus",
     {nullptr, "difficilius", "difficillimē"}},
    {"A&G 126", "similis, -e", "similis", "similior similius", "simillimus",
     {"similiter", "similius", "simillimē"}},
    {"A&G 126", "dissimilis, -e", "dissimilis", "dissimilior dissimilius", "dissimillimus",
     {nullptr, "dissimilius", "dissimillimē"}},
    {"A&G 126", "gracilis, -e", "gracilis", "gracilior gracilius", "gracillimus",
     {nullptr, "gracilius", "gracillimē"}},
    {"A&G 126", "humilis, -e", "humilis", "humilior humilius", "humillimus",
     {nullptr, "humilius", "humillimē"}},
    {"A&G 129, 218", "bonus, -a, -um", "bonus", "melior melius", "optimus",
     {"bene", "melius", "optimē"}},
    {"A&G 129, 218", "malus, -a, -um bad", "malus", "peior peius", "pessimus",
     {"male", "peius", "pessimē"}},
    {"A&G 129, 218", "magnus, -a, -um great", "magnus", "maior maius", "maximus",
     {"magnopere", "magis", "maximē"}},
    {"A&G 129, 218", "parvus, -a, -um small", "parvus", "minor minus", "minimus",
     {"parum", "minus", "minimē"}},
    {"A&G 129, 218", "multus, -a, -um", "multus", "- plūs", "plūrimus",
     {"multum", "plūs", "plūrimum"}},
    {"A&G 111 b, 130 b", "superus, -a, -um", "-", "superior superius", "suprēmus/summus",
     {"", "", ""}},
    {"A&G 111 b, 130 b", "īnferus, -a, -um", "-", "īnferior īnferius", "īnfimus/īmus",
     {"", "", ""}},
    {"A&G 130 b", "exterus, -a, -um", "exterus", "exterior exterius", "extrēmus/extimus",
     {"", "", ""}},
    {"A&G 111 b, 130 b", "posterus, -a, -um", "-", "posterior posterius", "postrēmus/postumus",
     {"", "", ""}},
    {"A&G 130 a, 218", "propior, -ius nearer", "", "propior propius", "proximus",
     {"prope", "propius", "proximē"}},
    {"A&G 130 a", "prior, prius former", "", "prior prius", "prīmus",
     {"", "prius", "prīmum/prīmō"}},
    {"A&G 131 a", "novus, -a, -um new", "novus", "", "novissimus",
     {"novē", "", "novissimē"}},
    {"A&G 131 b", "ingēns, -entis", "ingēns", "ingentior ingentius", "",
     {"ingenter", "ingentius", ""}},
    {"A&G 128", "idōneus, -a, -um fit", "idōneus", "", "", {"", "", ""}},
    {"A&G 128 N., 131 a", "pius, -a, -um dutiful", "pius", "", "piissimus",
     {nullptr, "", "piissimē"}},
    {"A&G 129", "dexter, -tra, -trum on the right", "dexter", "dexterior dexterius",
     "dextimus", {nullptr, nullptr, nullptr}},
    {"A&G 131 b", "agilis, -e nimble", "agilis", "agilior agilius", "",
     {nullptr, "agilius", ""}},
    {"A&G 131 b", "probābilis, -e", "probābilis", "probābilior probābilius", "",
     {nullptr, "probābilius", ""}},
    {"A&G 113", "ūnus, -a, -um", "ūnus", "", "", {"", "", ""}},
};
// clang-format on

TEST(AdjectiveParadigms, ComparisonByRuleAndIrregularAndTheAdverb) {
  for (const auto& row : kComparisons) {
    SCOPED_TRACE(std::string(row.source) + ": " + row.entry);
    const paradigm::Paradigm p = DeclineAdjectiveWord(Read(row.entry, false));
    auto nominative = [&](Degree degree, Gender gender) -> std::string {
      Features f;
      f.grammatical_case = Case::Nominative;
      f.number = Number::Singular;
      f.gender = gender;
      f.degree = degree;
      const paradigm::Cell* cell = p.Find(f);
      if (cell == nullptr) return "(none)";
      return cell->forms.empty() ? "-" : Joined(cell->forms);
    };
    auto none_if_empty = [](const char* text) {
      return *text == '\0' ? std::string("(none)") : ToColonNotation(text);
    };
    EXPECT_EQ(nominative(Degree::Positive, Gender::Masculine), none_if_empty(row.positive));
    const std::string comparative = nominative(Degree::Comparative, Gender::Masculine) == "(none)"
                                        ? "(none)"
                                        : nominative(Degree::Comparative, Gender::Masculine) + " " +
                                              nominative(Degree::Comparative, Gender::Neuter);
    EXPECT_EQ(comparative, none_if_empty(row.comparative));
    EXPECT_EQ(nominative(Degree::Superlative, Gender::Masculine), none_if_empty(row.superlative));
    const Degree degrees[] = {Degree::Positive, Degree::Comparative, Degree::Superlative};
    for (std::size_t i = 0; i < 3; ++i) {
      if (row.adverb[i] == nullptr) continue;
      Features f;
      f.verbal = Verbal::Adverb;
      f.degree = degrees[i];
      const paradigm::Cell* cell = p.Find(f);
      EXPECT_EQ(cell == nullptr ? std::string("(none)") : Joined(cell->forms),
                none_if_empty(row.adverb[i]))
          << "adverb " << i;
    }
    const bool compares = *row.comparative != '\0' || *row.superlative != '\0';
    EXPECT_EQ(p.word.Has("no comparison"), !compares);
  }
}

// Unmarked entries inflect without marks; the endings' long vowels are not added.
TEST(AdjectiveParadigms, AnUnmarkedEntryInflectsWithoutMarks) {
  const paradigm::Paradigm p = DeclineAdjectiveWord(Read("bonus, -a, -um", false, false));
  Features f;
  f.grammatical_case = Case::Ablative;
  f.number = Number::Singular;
  f.gender = Gender::Feminine;
  f.degree = Degree::Comparative;
  ASSERT_NE(p.Find(f), nullptr);
  EXPECT_EQ(p.Find(f)->forms, (std::vector<std::string>{"meliore", "meliori"}));
  f.degree = Degree::Positive;
  EXPECT_EQ(p.Find(f)->forms, std::vector<std::string>{"bona"});
}

}  // namespace
}  // namespace verbarium::words
