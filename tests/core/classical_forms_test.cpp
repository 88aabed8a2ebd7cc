// Forms the drills ask, checked against the paradigms of the Latin grammars; a long
// vowel is written with a colon after it (audīte is audi:te).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "base/lexicon.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/irregular_verbs.h"

namespace verbarium::paradigm {
namespace {

using base::Language;

std::string Regular(int conjugation, const char* present, const char* participle,
                    const char* perfect, int tense, int person) {
  const base::VerbEntry verb{present, participle, perfect, "", "", "", ""};
  return ConjugateVerb(verb, conjugation, ":").forms[VerbSlot(tense, person)];
}
std::string Amo(int tense, int person) { return Regular(1, "am", "ama:t", "ama:v", tense, person); }
std::string Rego(int tense, int person) { return Regular(3, "reg", "re:ct", "re:x", tense, person); }
std::string Audio(int tense, int person) {
  return Regular(4, "aud", "audi:t", "audi:v", tense, person);
}
std::string Capio(int tense, int person) {
  return Regular(5, "cap", "capt", "ce:p", tense, person);
}

std::string Fero(int tense, int person) {
  auto tables = std::make_unique<ConjugationTables>();
  BuildIrregularVerbs(*tables, Language::English, ":");
  return tables->Form(kFerre, tense, person);
}

// The built-in fifth-declension noun at `position`: 1 res, 2 dies, 3 spes, 4 fides,
// 5 species, 6 facies, 7 acies.
std::string Fifth(int position, int slot) {
  return DeclineNoun(nullptr, 7, position, Language::English, ":").forms[slot];
}
std::string FifthLine(int position, Language language) {
  return DeclineNoun(nullptr, 7, position, language, ":").gloss_line.value_or("");
}

// The shipped fourth-conjugation verb whose present stem is `stem`, at `tense`/`person`;
// "(none)" when the shipped list does not hold it.
std::string ShippedFourth(const char* stem, int tense, int person) {
  auto lexicon = std::make_unique<base::Lexicon>();
  EXPECT_FALSE(base::ReadVerbLexicon(
      std::filesystem::path(VERBARIUM_SOURCE_DATA_DIR) / "verbs.cfg", true, *lexicon));
  const int count = lexicon->Count(base::VerbClass::Fourth);
  for (int position = 1; position <= count; ++position) {
    const base::VerbEntry& verb = lexicon->Verb(base::VerbClass::Fourth, position);
    if (verb.PresentStem != stem) continue;
    const ConjugatedVerb conjugated = ConjugateVerb(verb, kFourthConjugation, ":");
    return tense == 0 ? conjugated.infinitive : conjugated.forms[VerbSlot(tense, person)];
  }
  return "(none)";
}

TEST(ClassicalForms, EveryDrilledFormIsTheGrammarsForm) {
  struct Row {
    const char* what;
    std::string actual;
    const char* expected;
  };
  const Row rows[] = {
      // A vowel before nt is short (Allen and Greenough 10.e; paradigms A&G 184, 187, 188).
      {"amantur", Amo(12, 6), "amantur"},
      {"amentur", Amo(18, 6), "amentur"},
      {"audiantur", Audio(18, 6), "audiantur"},
      {"capiantur", Capio(18, 6), "capiantur"},
      // The third conjugation's short i, the fourth's long one (A&G 186, 187).
      {"regimus", Rego(1, 4), "regimus"},
      {"regitis", Rego(1, 5), "regitis"},
      {"audi:mus", Audio(1, 4), "audi:mus"},
      // The fourth conjugation's imperative (A&G 187): audī, audīte.
      {"audi:", Audio(11, 2), "audi:"},
      {"audi:te", Audio(11, 5), "audi:te"},
      // Its passive present 2nd plural (A&G 187): audīminī.
      {"audi:mini:", Audio(12, 5), "audi:mini:"},
      // ferō's passive imperfect keeps the long e of ferēbam (A&G 200).
      {"fere:bar", Fero(13, 1), "fere:bar"},
      {"fere:ba:ris", Fero(13, 2), "fere:ba:ris"},
      {"fere:ba:mini:", Fero(13, 5), "fere:ba:mini:"},
      {"fere:bantur", Fero(13, 6), "fere:bantur"},
      // Genitive and dative singular: e short after a consonant, long after a vowel
      // (A&G 96, 603.a.2; Bennett 52.1).
      {"rei: (gen.)", Fifth(1, 1), "rei:"},
      {"rei: (dat.)", Fifth(1, 2), "rei:"},
      {"spei:", Fifth(3, 1), "spei:"},
      {"fidei:", Fifth(4, 2), "fidei:"},
      {"die:i:", Fifth(2, 1), "die:i:"},
      {"specie:i:", Fifth(5, 1), "specie:i:"},
      {"facie:i:", Fifth(6, 2), "facie:i:"},
      // Only dies and res are declined throughout; spes, species, facies, acies have
      // only the nominative and accusative plural, fides no plural (A&G 98.a).
      {"die:rum", Fifth(2, 6), "die:rum"},
      {"re:bus", Fifth(1, 7), "re:bus"},
      {"spe:s (nom. pl.)", Fifth(3, 5), "spe:s"},
      {"spe:s (acc. pl.)", Fifth(3, 8), "spe:s"},
      {"no spe:rum", Fifth(3, 6), ""},
      {"no spe:bus", Fifth(3, 7), ""},
      {"no specie:rum", Fifth(5, 6), ""},
      {"no facie:bus", Fifth(6, 9), ""},
      {"no fide:s (pl.)", Fifth(4, 5), ""},
      {"no fide:bus", Fifth(4, 9), ""},
      // acies in the place of requies, whose genitive is requie:tis (A&G 105.e, 98.a).
      {"acie:s", Fifth(7, 0), "acie:s"},
      {"acie:i:", Fifth(7, 1), "acie:i:"},
      {"aciem", Fifth(7, 3), "aciem"},
      {"acie:s (acc. pl.)", Fifth(7, 8), "acie:s"},
      {"no acie:rum", Fifth(7, 6), ""},
      {"acies, English", FifthLine(7, Language::English), "acie:s (f) = sharp edge; line of battle"},
      {"acies, Spanish", FifthLine(7, Language::Spanish), "acie:s (f) = filo"},
      {"acies, German", FifthLine(7, Language::German), "acie:s (f) = Schärfe"},
      // dies is masculine (A&G 97).
      {"dies, English", FifthLine(2, Language::English), "die:s (m) = day"},
      {"dies, Latin", FifthLine(2, Language::Latin), "die:s (m)"},
      // scio has no imperative but scītō, scītōte (A&G 182.a); nūtriō has the whole
      // regular fourth-conjugation paradigm (A&G 187) in its place.
      {"no scio", ShippedFourth("sc", 0, 0), "(none)"},
      {"nu:tri:re", ShippedFourth("nu:tr", 0, 0), "nu:tri:re"},
      {"nu:trio:", ShippedFourth("nu:tr", 1, 1), "nu:trio:"},
      {"nu:tri:", ShippedFourth("nu:tr", 11, 2), "nu:tri:"},
      {"nu:tri:te", ShippedFourth("nu:tr", 11, 5), "nu:tri:te"},
      {"nu:tri:vi:", ShippedFourth("nu:tr", 4, 1), "nu:tri:vi:"},
      {"nu:tri:tus sum", ShippedFourth("nu:tr", 15, 1), "nu:tri:tus sum"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
}

}  // namespace
}  // namespace verbarium::paradigm
