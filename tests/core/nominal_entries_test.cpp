// Reading noun and adjective entries as textbooks and dictionaries print them: what each
// entry gives as its word, and the entries that are refused with the sentence that says
// why.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words/adjective_entry.h"
#include "words/entry_text.h"
#include "words/noun_entry.h"

namespace verbarium::words {
namespace {

using paradigm::Gender;

std::string Varieties(const paradigm::Word& word) {
  std::string out;
  for (const auto& v : word.varieties) out += (out.empty() ? "" : ", ") + v;
  return out;
}

constexpr Gender M = Gender::Masculine, F = Gender::Feminine, N = Gender::Neuter;

struct NounRead {
  const char* entry;
  const char* lemma;
  int declension;
  std::vector<Gender> genders;
  const char* genitive;  // made whole
  const char* stem;
  const char* varieties;
};

// clang-format off
const NounRead kNounEntries[] = {
    {"puella, -ae f. girl", "puella, -ae f.", 1, {F}, "puellae", "puell", "unmarked"},
    {"ager, agri m. field", "ager, agri m.", 2, {M}, "agri", "agr", "unmarked"},
    {"puer, -ī m.", "puer, -i: m.", 2, {M}, "pueri:", "puer", ""},
    {"nomen, nominis n. name", "nomen, nominis n.", 3, {N}, "nominis", "nomin", "unmarked"},
    {"nōmen, -inis n.", "no:men, -inis n.", 3, {N}, "no:minis", "no:min", ""},
    {"manus, -us f. hand", "manus, -us f.", 4, {F}, "manus", "man", "unmarked"},
    {"res, rei f. thing", "res, rei f.", 5, {F}, "rei", "r", "unmarked"},
    {"mare, maris n. sea", "mare, maris n.", 3, {N}, "maris", "mar", "i-stem, unmarked"},
    // Macrons precomposed, combining (U+0304) and colons read alike.
    {"rēx, rēgis m. king", "re:x, re:gis m.", 3, {M}, "re:gis", "re:g", ""},
    {"re\xCC\x84x, re\xCC\x84gis m.", "re:x, re:gis m.", 3, {M}, "re:gis", "re:g", ""},
    {"re:x, re:gis m.", "re:x, re:gis m.", 3, {M}, "re:gis", "re:g", ""},
    {"rēx, rēgis, m.", "re:x, re:gis m.", 3, {M}, "re:gis", "re:g", ""},
    // An en dash for the hyphen, as text copied from a printed page has it.
    {"puella, –ae f.", "puella, -ae f.", 1, {F}, "puellae", "puell", "unmarked"},
    {"rēx, rēgis (m) king", "re:x, re:gis (m)", 3, {M}, "re:gis", "re:g", ""},
    {"lūx, lūcis fem. light", "lu:x, lu:cis fem.", 3, {F}, "lu:cis", "lu:c", ""},
    {"fēlīcitās, -ātis f.", "fe:li:cita:s, -a:tis f.", 3, {F}, "fe:li:cita:tis", "fe:li:cita:t",
     ""},
    {"mīles, -itis m.", "mi:les, -itis m.", 3, {M}, "mi:litis", "mi:lit", ""},
    {"corpus, -oris n.", "corpus, -oris n.", 3, {N}, "corporis", "corpor", "unmarked"},
    {"pater, -tris m.", "pater, -tris m.", 3, {M}, "patris", "patr", "unmarked"},
    {"mōns, -ntis m.", "mo:ns, -ntis m.", 3, {M}, "mo:ntis", "mo:nt", "mixed i-stem"},
    {"urbs, -is f.", "urbs, -is f.", 3, {F}, "urbis", "urb", "mixed i-stem, unmarked"},
    {"cīvis, -is m./f. citizen", "ci:vis, -is m./f.", 3, {M, F}, "ci:vis", "ci:v",
     "mixed i-stem"},
    {"parēns, -entis c.", "pare:ns, -entis c.", 3, {M, F}, "parentis", "parent",
     "mixed i-stem, common"},
    {"turris, -is f. tower (i-stem)", "turris, -is f. (i-stem)", 3, {F}, "turris", "turr",
     "i-stem, unmarked"},
    {"fīlius, -ī m.", "fi:lius, -i: m.", 2, {M}, "fi:li:", "fi:li", ""},
    {"fīlius, -iī m.", "fi:lius, -ii: m.", 2, {M}, "fi:lii:", "fi:li", ""},
    {"cornū, -ūs n.", "cornu:, -u:s n.", 4, {N}, "cornu:s", "corn", ""},
    {"diēs, -ēī m.", "die:s, -e:i: m.", 5, {M}, "die:i:", "di", ""},
    {"castra, -ōrum n. pl.", "castra, -o:rum n. pl.", 2, {N}, "castro:rum", "castr", "pl. only"},
    {"arma, -ōrum n.", "arma, -o:rum n.", 2, {N}, "armo:rum", "arm", "pl. only"},
    {"dīvitiae, -ārum f.", "di:vitiae, -a:rum f.", 1, {F}, "di:vitia:rum", "di:viti",
     "pl. only"},
    {"moenia, -ium n. walls", "moenia, -ium n.", 3, {N}, "moenium", "moen",
     "i-stem, pl. only, unmarked"},
    {"līberī, -ōrum m. (pl. only) children", "li:beri:, -o:rum m. (pl. only)", 2, {M},
     "li:bero:rum", "li:ber", "pl. only"},
    {"aurum, -ī n. gold (sg. only)", "aurum, -i: n. (sg. only)", 2, {N}, "auri:", "aur",
     "sg. only"},
    {"Rōma, -ae f.", "Ro:ma, -ae f.", 1, {F}, "Ro:mae", "Ro:m", "sg. only, locative"},
    {"Capua, -ae f. (loc.)", "Capua, -ae f. (loc.)", 1, {F}, "Capuae", "Capu",
     "sg. only, locative, unmarked"},
    {"domus, -ūs f.", "domus, -u:s f.", 4, {F}, "domu:s", "dom", "irregular, locative"},
    {"vīs, vīs f.", "vi:s, vi:s f.", 3, {F}, "vi:s", "v", "irregular"},
    {"bōs, bovis c.", "bo:s, bovis c.", 3, {M, F}, "bovis", "bov", "irregular, common"},
};
// clang-format on

TEST(NounEntries, ReadAsDictionariesPrintThem) {
  for (const auto& row : kNounEntries) {
    SCOPED_TRACE(row.entry);
    const EntryResult read = ReadNounEntry(ToColonNotation(row.entry));
    const auto* word = std::get_if<paradigm::Word>(&read);
    ASSERT_NE(word, nullptr) << NominalRefusalText(std::get<Refusal>(read),
                                                   base::Language::English);
    EXPECT_EQ(word->kind, paradigm::WordKind::Noun);
    EXPECT_EQ(word->lemma, row.lemma);
    EXPECT_EQ(word->group, row.declension);
    EXPECT_EQ(word->genders, row.genders);
    ASSERT_EQ(word->principal_parts.size(), 2u);
    EXPECT_EQ(word->principal_parts[1], row.genitive);
    ASSERT_EQ(word->stems.size(), 1u);
    EXPECT_EQ(word->stems[0], row.stem);
    EXPECT_EQ(Varieties(*word), row.varieties);
  }
}

struct Refused {
  const char* entry;
  RefusalKind kind;
  const char* english;  // "" for text that is no noun entry at all
};

// clang-format off
const Refused kRefusedNouns[] = {
    {"rex, regus", RefusalKind::kNoGenitive, "'regus' is no genitive of 'rex'"},
    {"rex, regus m.", RefusalKind::kNoGenitive, "'regus' is no genitive of 'rex'"},
    {"puella, -ī f.", RefusalKind::kNoGenitive, "'-i:' is no genitive of 'puella'"},
    {"puella, puellae", RefusalKind::kNoGender,
     "'puella, puellae' gives no gender: m., f., n. or c. after the genitive"},
    {"rēx, rēgis king", RefusalKind::kNoGender,
     "'re:x, re:gis king' gives no gender: m., f., n. or c. after the genitive"},
    {"rex, regis x.", RefusalKind::kUnknownGender,
     "'x.' in 'rex, regis x.' is no gender: m., f., n., m./f. or c."},
    {"servus, servo m.", RefusalKind::kNoGenitive, "'servo' is no genitive of 'servus'"},
    {"servus m.", RefusalKind::kUnknownShape, ""},
    {"bonus, -a, -um", RefusalKind::kUnknownShape, ""},
    {"acer, acris, acre", RefusalKind::kUnknownShape, ""},
    {"omnis, omne", RefusalKind::kUnknownShape, ""},
    {"   ", RefusalKind::kEmpty, ""},
};
// clang-format on

TEST(NounEntries, RefusedWithTheSentenceThatSaysWhy) {
  for (const auto& row : kRefusedNouns) {
    SCOPED_TRACE(row.entry);
    const EntryResult read = ReadNounEntry(ToColonNotation(row.entry));
    const auto* refusal = std::get_if<Refusal>(&read);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->kind, row.kind);
    EXPECT_EQ(NominalRefusalText(*refusal, base::Language::English), row.english);
  }
}

// Each refusal sentence exists in every interface language and names the entry's word.
TEST(NounEntries, RefusalSentencesInEveryLanguage) {
  const Refusal no_genitive{RefusalKind::kNoGenitive, "rex, regus", "regus"};
  const struct {
    base::Language language;
    const char* text;
  } rows[] = {
      {base::Language::English, "'regus' is no genitive of 'rex'"},
      {base::Language::Spanish, "'regus' no es un genitivo de 'rex'"},
      {base::Language::German, "'regus' ist kein Genitiv von 'rex'"},
      {base::Language::French, "'regus' n'est pas un génitif de 'rex'"},
      {base::Language::Latin, "'regus' genetivus vocis 'rex' non est"},
      {base::Language::Italian, "'regus' non è un genitivo di 'rex'"},
      {base::Language::Unknown, "'regus' is no genitive of 'rex'"},
  };
  for (const auto& row : rows) EXPECT_EQ(NominalRefusalText(no_genitive, row.language), row.text);
  for (const RefusalKind kind : {RefusalKind::kNoGender, RefusalKind::kUnknownGender,
                                 RefusalKind::kWrongEndingCount, RefusalKind::kNoAdjectiveForm}) {
    for (const auto language :
         {base::Language::English, base::Language::Spanish, base::Language::German,
          base::Language::French, base::Language::Latin, base::Language::Italian}) {
      const std::string text =
          NominalRefusalText(Refusal{kind, "omnis, -is, -e", "omnis"}, language);
      EXPECT_NE(text.find("omnis"), std::string::npos) << static_cast<int>(kind);
    }
  }
  EXPECT_EQ(NominalRefusalText(Refusal{RefusalKind::kNoInfinitive, "amo, amare", "amare"},
                               base::Language::English),
            "");
}

struct AdjectiveRead {
  const char* entry;
  const char* lemma;
  int group;
  std::vector<std::string> parts;  // made whole
  const char* stem;
  const char* varieties;
};

// clang-format off
const AdjectiveRead kAdjectiveEntries[] = {
    {"bonus, -a, -um good", "bonus, -a, -um", 1, {"bonus", "bona", "bonum"}, "bon",
     "three endings, unmarked"},
    // En dashes for the hyphens.
    {"bonus, –a, –um", "bonus, -a, -um", 1, {"bonus", "bona", "bonum"},
     "bon", "three endings, unmarked"},
    {"bonus, bona, bonum", "bonus, bona, bonum", 1, {"bonus", "bona", "bonum"}, "bon",
     "three endings, unmarked"},
    {"liber, libera, liberum free", "liber, libera, liberum", 1,
     {"liber", "libera", "liberum"}, "liber", "three endings, unmarked"},
    {"pulcher, -chra, -chrum", "pulcher, -chra, -chrum", 1, {"pulcher", "pulchra", "pulchrum"},
     "pulchr", "three endings, unmarked"},
    {"niger, -gra, -grum", "niger, -gra, -grum", 1, {"niger", "nigra", "nigrum"}, "nigr",
     "three endings, unmarked"},
    {"lātus, -a, -um", "la:tus, -a, -um", 1, {"la:tus", "la:ta", "la:tum"}, "la:t",
     "three endings"},
    {"omnis, omne every", "omnis, omne", 3, {"omnis", "omne"}, "omn",
     "two endings, i-stem, no comparison, unmarked"},
    {"fortis, -e", "fortis, -e", 3, {"fortis", "forte"}, "fort", "two endings, i-stem, unmarked"},
    {"acer, acris, acre sharp", "acer, acris, acre", 3, {"acer", "acris", "acre"}, "acr",
     "three endings, i-stem, unmarked"},
    {"ācer, -cris, -cre", "a:cer, -cris, -cre", 3, {"a:cer", "a:cris", "a:cre"}, "a:cr",
     "three endings, i-stem"},
    {"celer, celeris, celere", "celer, celeris, celere", 3, {"celer", "celeris", "celere"},
     "celer", "three endings, i-stem, unmarked"},
    {"felix, -icis lucky", "felix, -icis", 3, {"felix", "felicis"}, "felic",
     "one ending, i-stem, unmarked"},
    {"fēlīx, -īcis", "fe:li:x, -i:cis", 3, {"fe:li:x", "fe:li:cis"}, "fe:li:c",
     "one ending, i-stem"},
    {"ingens, -entis", "ingens, -entis", 3, {"ingens", "ingentis"}, "ingent",
     "one ending, i-stem, no superlative, unmarked"},
    {"sapiēns, -entis", "sapie:ns, -entis", 3, {"sapie:ns", "sapientis"}, "sapient",
     "one ending, i-stem"},
    {"pār, paris equal", "pa:r, paris", 3, {"pa:r", "paris"}, "par", "one ending, i-stem"},
    {"novus, -a, -um", "novus, -a, -um", 1, {"novus", "nova", "novum"}, "nov",
     "three endings, no comparative, unmarked"},
    {"audāx, -ācis", "auda:x, -a:cis", 3, {"auda:x", "auda:cis"}, "auda:c", "one ending, i-stem"},
    {"vetus, veteris", "vetus, veteris", 3, {"vetus", "veteris"}, "veter",
     "one ending, consonant stem, unmarked"},
    {"pauper, -eris", "pauper, -eris", 3, {"pauper", "pauperis"}, "pauper",
     "one ending, consonant stem, unmarked"},
    {"dīves, -itis", "di:ves, -itis", 3, {"di:ves", "di:vitis"}, "di:vit",
     "one ending, consonant stem"},
    {"prīnceps, -ipis", "pri:nceps, -ipis", 3, {"pri:nceps", "pri:ncipis"}, "pri:ncip",
     "one ending, consonant stem, no comparison"},
    {"ūnus, -a, -um", "u:nus, -a, -um", 1, {"u:nus", "u:na", "u:num"}, "u:n",
     "three endings, pronominal, no comparison"},
    {"alius, -a, -ud", "alius, -a, -ud", 1, {"alius", "alia", "aliud"}, "ali",
     "three endings, pronominal, no comparison, unmarked"},
    {"alter, -era, -erum", "alter, -era, -erum", 1, {"alter", "altera", "alterum"}, "alter",
     "three endings, pronominal, no comparison, unmarked"},
    {"uter, -tra, -trum", "uter, -tra, -trum", 1, {"uter", "utra", "utrum"}, "utr",
     "three endings, pronominal, no comparison, unmarked"},
    {"neuter, -tra, -trum", "neuter, -tra, -trum", 1, {"neuter", "neutra", "neutrum"}, "neutr",
     "three endings, pronominal, no comparison, unmarked"},
    {"medius, -a, -um", "medius, -a, -um", 1, {"medius", "media", "medium"}, "medi",
     "three endings, no comparison, unmarked"},
    {"antīquus, -a, -um", "anti:quus, -a, -um", 1, {"anti:quus", "anti:qua", "anti:quum"},
     "anti:qu", "three endings"},
    {"propior, -ius", "propior, -ius", 3, {"propior", "propius"}, "prop",
     "two endings, comparative, unmarked"},
    {"prior, prius", "prior, prius", 3, {"prior", "prius"}, "pr",
     "two endings, comparative, unmarked"},
    {"dūrus, -a, -um (no comparison)", "du:rus, -a, -um (no comparison)", 1, {"du:rus", "du:ra", "du:rum"},
     "du:r", "three endings, no comparison"},
};
// clang-format on

TEST(AdjectiveEntries, ReadAsDictionariesPrintThem) {
  for (const auto& row : kAdjectiveEntries) {
    SCOPED_TRACE(row.entry);
    const EntryResult read = ReadAdjectiveEntry(ToColonNotation(row.entry));
    const auto* word = std::get_if<paradigm::Word>(&read);
    ASSERT_NE(word, nullptr) << NominalRefusalText(std::get<Refusal>(read),
                                                   base::Language::English);
    EXPECT_EQ(word->kind, paradigm::WordKind::Adjective);
    EXPECT_EQ(word->lemma, row.lemma);
    EXPECT_EQ(word->headword, row.parts.front());
    EXPECT_EQ(word->group, row.group);
    EXPECT_EQ(word->principal_parts, row.parts);
    ASSERT_EQ(word->stems.size(), 1u);
    EXPECT_EQ(word->stems[0], row.stem);
    EXPECT_EQ(Varieties(*word), row.varieties);
    EXPECT_TRUE(word->genders.empty());
  }
}

// clang-format off
const Refused kRefusedAdjectives[] = {
    {"omnis, -is, -e", RefusalKind::kWrongEndingCount,
     "'omnis, -is, -e' gives three endings, but an adjective like 'omnis' has two"},
    {"fortis, fortis, forte brave", RefusalKind::kWrongEndingCount,
     "'fortis, fortis, forte brave' gives three endings, but an adjective like 'fortis' has two"},
    {"bonus, -a", RefusalKind::kWrongEndingCount,
     "'bonus, -a' gives two endings, but an adjective like 'bonus' has three"},
    {"ācer, ācre", RefusalKind::kWrongEndingCount,
     "'a:cer, a:cre' gives two endings, but an adjective like 'a:cer' has three"},
    {"bonus, -e, -um", RefusalKind::kNoAdjectiveForm, "'-e' is no form of an adjective 'bonus'"},
    {"bonus, -a, -us", RefusalKind::kNoAdjectiveForm,
     "'-us' is no form of an adjective 'bonus'"},
    {"ācer, ācris, ācrum", RefusalKind::kNoAdjectiveForm,
     "'a:crum' is no form of an adjective 'a:cer'"},
    // No adjective at all: left to the other readers.
    {"rēx, rēgis m.", RefusalKind::kUnknownShape, ""},
    {"dux, ducis", RefusalKind::kUnknownShape, ""},
    {"puella, -ae f.", RefusalKind::kUnknownShape, ""},
    {"hostis, -is", RefusalKind::kUnknownShape, ""},
    {"amō, amāre, amāvī, amātum", RefusalKind::kUnknownShape, ""},
    {"bonus", RefusalKind::kUnknownShape, ""},
};
// clang-format on

TEST(AdjectiveEntries, RefusedWithTheSentenceThatSaysWhy) {
  for (const auto& row : kRefusedAdjectives) {
    SCOPED_TRACE(row.entry);
    const EntryResult read = ReadAdjectiveEntry(ToColonNotation(row.entry));
    const auto* refusal = std::get_if<Refusal>(&read);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->kind, row.kind);
    EXPECT_EQ(NominalRefusalText(*refusal, base::Language::English), row.english);
  }
}

}  // namespace
}  // namespace verbarium::words
