// Deponent and semi-deponent verbs from their principal parts, typed from Allen and
// Greenough (A&G) 190-192 and Bennett (B) 112-114.

#include <gtest/gtest.h>

#include "verb_test_support.h"

namespace verbarium::words {
namespace {

using namespace verb_test;
using paradigm::Case;
using paradigm::Gender;
using paradigm::Number;
using paradigm::Tense;
using paradigm::Verbal;
using paradigm::Voice;

constexpr const char* kHortor = "hortor, horta:ri:, horta:tus sum";
constexpr const char* kVereor = "vereor, vere:ri:, veritus sum";
constexpr const char* kSequor = "sequor, sequi:, secu:tus sum";
constexpr const char* kPatior = "patior, pati:, passus sum";
constexpr const char* kPotior = "potior, poti:ri:, poti:tus sum";
constexpr const char* kOrior = "orior, ori:ri:, ortus sum";
constexpr const char* kAudeo = "audeo:, aude:re, ausus sum";

const TenseRow kRows[] = {
    {"A&G 190", kHortor, "PIP", "hortor|horta:ris|horta:tur|horta:mur|horta:mini:|hortantur"},
    {"A&G 190", kHortor, "IIP", "horta:bar|horta:ba:ris|horta:ba:tur|horta:ba:mur|horta:ba:mini:|horta:bantur"},
    {"A&G 190", kHortor, "FIP", "horta:bor|horta:beris|horta:bitur|horta:bimur|horta:bimini:|horta:buntur"},
    {"A&G 190", kHortor, "RIP", "horta:tus sum|horta:tus es|horta:tus est|horta:ti: sumus|horta:ti: estis|horta:ti: sunt"},
    {"A&G 190", kHortor, "LIP", "horta:tus eram|horta:tus era:s|horta:tus erat|horta:ti: era:mus|horta:ti: era:tis|horta:ti: erant"},
    {"A&G 190", kHortor, "XIP", "horta:tus ero:|horta:tus eris|horta:tus erit|horta:ti: erimus|horta:ti: eritis|horta:ti: erunt"},
    {"A&G 190", kHortor, "PSP", "horter|horte:ris|horte:tur|horte:mur|horte:mini:|hortentur"},
    {"A&G 190", kHortor, "ISP", "horta:rer|horta:re:ris|horta:re:tur|horta:re:mur|horta:re:mini:|horta:rentur"},
    {"A&G 190", kHortor, "RSP", "horta:tus sim|horta:tus si:s|horta:tus sit|horta:ti: si:mus|horta:ti: si:tis|horta:ti: sint"},
    {"A&G 190", kHortor, "LSP", "horta:tus essem|horta:tus esse:s|horta:tus esset|horta:ti: esse:mus|horta:ti: esse:tis|horta:ti: essent"},
    {"A&G 190", kHortor, "PMP", "(none)|horta:re|(none)|(none)|horta:mini:|(none)"},
    {"A&G 190", kHortor, "FMP", "(none)|horta:tor|horta:tor|(none)|(none)|hortantor"},
    // A deponent has no active finite forms.
    {"A&G 190", kHortor, "PIA", "(none)|(none)|(none)|(none)|(none)|(none)"},
    {"A&G 190", kHortor, "RIA", "(none)|(none)|(none)|(none)|(none)|(none)"},
    {"A&G 190", kVereor, "PIP", "vereor|vere:ris|vere:tur|vere:mur|vere:mini:|verentur"},
    {"A&G 190", kVereor, "IIP", "vere:bar|vere:ba:ris|vere:ba:tur|vere:ba:mur|vere:ba:mini:|vere:bantur"},
    {"A&G 190", kVereor, "FIP", "vere:bor|vere:beris|vere:bitur|vere:bimur|vere:bimini:|vere:buntur"},
    {"A&G 190", kVereor, "PSP", "verear|verea:ris|verea:tur|verea:mur|verea:mini:|vereantur"},
    {"A&G 190", kVereor, "RIP", "veritus sum|veritus es|veritus est|veriti: sumus|veriti: estis|veriti: sunt"},
    {"A&G 190", kVereor, "PMP", "(none)|vere:re|(none)|(none)|vere:mini:|(none)"},
    {"A&G 190", kSequor, "PIP", "sequor|sequeris|sequitur|sequimur|sequimini:|sequuntur"},
    {"A&G 190", kSequor, "IIP", "seque:bar|seque:ba:ris|seque:ba:tur|seque:ba:mur|seque:ba:mini:|seque:bantur"},
    {"A&G 190", kSequor, "FIP", "sequar|seque:ris|seque:tur|seque:mur|seque:mini:|sequentur"},
    {"A&G 190", kSequor, "PSP", "sequar|sequa:ris|sequa:tur|sequa:mur|sequa:mini:|sequantur"},
    {"A&G 190", kSequor, "ISP", "sequerer|sequere:ris|sequere:tur|sequere:mur|sequere:mini:|sequerentur"},
    {"A&G 190", kSequor, "RIP", "secu:tus sum|secu:tus es|secu:tus est|secu:ti: sumus|secu:ti: estis|secu:ti: sunt"},
    {"A&G 190", kSequor, "PMP", "(none)|sequere|(none)|(none)|sequimini:|(none)"},
    {"A&G 190", kSequor, "FMP", "(none)|sequitor|sequitor|(none)|(none)|sequuntor"},
    {"A&G 190", kPatior, "PIP", "patior|pateris|patitur|patimur|patimini:|patiuntur"},
    {"A&G 190", kPatior, "IIP", "patie:bar|patie:ba:ris|patie:ba:tur|patie:ba:mur|patie:ba:mini:|patie:bantur"},
    {"A&G 190", kPatior, "FIP", "patiar|patie:ris|patie:tur|patie:mur|patie:mini:|patientur"},
    {"A&G 190", kPatior, "ISP", "paterer|patere:ris|patere:tur|patere:mur|patere:mini:|paterentur"},
    {"A&G 190", kPatior, "RIP", "passus sum|passus es|passus est|passi: sumus|passi: estis|passi: sunt"},
    {"A&G 190", kPatior, "PMP", "(none)|patere|(none)|(none)|patimini:|(none)"},
    {"A&G 190", kPotior, "PIP", "potior|poti:ris|poti:tur|poti:mur|poti:mini:|potiuntur"},
    {"A&G 190", kPotior, "IIP", "potie:bar|potie:ba:ris|potie:ba:tur|potie:ba:mur|potie:ba:mini:|potie:bantur"},
    {"A&G 190", kPotior, "FIP", "potiar|potie:ris|potie:tur|potie:mur|potie:mini:|potientur"},
    {"A&G 190", kPotior, "ISP", "poti:rer|poti:re:ris|poti:re:tur|poti:re:mur|poti:re:mini:|poti:rentur"},
    {"A&G 190", kPotior, "RIP", "poti:tus sum|poti:tus es|poti:tus est|poti:ti: sumus|poti:ti: estis|poti:ti: sunt"},
    {"A&G 190", kPotior, "PMP", "(none)|poti:re|(none)|(none)|poti:mini:|(none)"},
    // orior has the third conjugation's present indicative (B 114.2).
    {"B 114.2", kOrior, "PIP", "orior|oreris|oritur|orimur|ori:mini:|oriuntur"},
    {"B 114.2", kOrior, "RIP", "ortus sum|ortus es|ortus est|orti: sumus|orti: estis|orti: sunt"},
    // audeo:, semi-deponent: active present system, passive perfect system (A&G 192).
    {"A&G 192", kAudeo, "PIA", "audeo:|aude:s|audet|aude:mus|aude:tis|audent"},
    {"A&G 192", kAudeo, "IIA", "aude:bam|aude:ba:s|aude:bat|aude:ba:mus|aude:ba:tis|aude:bant"},
    {"A&G 192", kAudeo, "FIA", "aude:bo:|aude:bis|aude:bit|aude:bimus|aude:bitis|aude:bunt"},
    {"A&G 192", kAudeo, "PSA", "audeam|audea:s|audeat|audea:mus|audea:tis|audeant"},
    {"A&G 192", kAudeo, "RIP", "ausus sum|ausus es|ausus est|ausi: sumus|ausi: estis|ausi: sunt"},
    {"A&G 192", kAudeo, "LSP", "ausus essem|ausus esse:s|ausus esset|ausi: esse:mus|ausi: esse:tis|ausi: essent"},
    {"A&G 192", kAudeo, "RIA", "-|-|-|-|-|-"},
    {"A&G 192", kAudeo, "PIP", "(none)|(none)|(none)|(none)|(none)|(none)"},
    {"A&G 192", "gaudeo:, gaude:re, ga:vi:sus sum", "RIP",
     "ga:vi:sus sum|ga:vi:sus es|ga:vi:sus est|ga:vi:si: sumus|ga:vi:si: estis|ga:vi:si: sunt"},
    {"A&G 192", "soleo:, sole:re, solitus sum", "PIA", "soleo:|sole:s|solet|sole:mus|sole:tis|solent"},
    {"A&G 192", "soleo:, sole:re, solitus sum", "LIP",
     "solitus eram|solitus era:s|solitus erat|soliti: era:mus|soliti: era:tis|soliti: erant"},
    {"A&G 192", "fi:do:, fi:dere, fi:sus sum", "PIA", "fi:do:|fi:dis|fi:dit|fi:dimus|fi:ditis|fi:dunt"},
    {"A&G 192", "fi:do:, fi:dere, fi:sus sum", "RIP",
     "fi:sus sum|fi:sus es|fi:sus est|fi:si: sumus|fi:si: estis|fi:si: sunt"},
};

TEST(VerbDeponentTest, ADeponentOfEachConjugationAndTheSemiDeponents) {
  ExpectTenses(kRows);
}

paradigm::Features Declined(Verbal verbal, Tense tense, Voice voice, Case c, Gender g, Number n) {
  paradigm::Features f = VerbalCell(verbal, tense, voice);
  f.grammatical_case = c;
  f.gender = g;
  f.number = n;
  return f;
}

// A deponent has the active participles, future infinitive, gerund and supine besides
// its passive forms (A&G 190, 191).
TEST(VerbDeponentTest, TheVerbalsOfDeponentsAndSemiDeponents) {
  struct Row {
    const char* source;
    const char* entry;
    paradigm::Features features;
    const char* expected;
  };
  const auto infinitive = [](Tense t, Voice v) { return VerbalCell(Verbal::Infinitive, t, v); };
  const auto nominative = [](Verbal verbal, Tense t, Voice v) {
    return Declined(verbal, t, v, Case::Nominative, Gender::Masculine, Number::Singular);
  };
  paradigm::Features gerund = VerbalCell(Verbal::Gerund, Tense::None, Voice::None);
  gerund.grammatical_case = Case::Genitive;
  paradigm::Features supine = VerbalCell(Verbal::Supine, Tense::None, Voice::None);
  supine.grammatical_case = Case::Accusative;
  paradigm::Features supine_ablative = supine;
  supine_ablative.grammatical_case = Case::Ablative;
  const Row rows[] = {
      {"A&G 190", kHortor, infinitive(Tense::Present, Voice::Passive), "horta:ri:"},
      {"A&G 190", kHortor, infinitive(Tense::Perfect, Voice::Passive),
       "horta:tus esse/horta:ta esse/horta:tum esse/horta:ti: esse/horta:tae esse"},
      {"A&G 190", kHortor, infinitive(Tense::Future, Voice::Active),
       "horta:tu:rus esse/horta:tu:ra esse/horta:tu:rum esse/horta:tu:ri: esse/horta:tu:rae esse"},
      {"A&G 190", kHortor, infinitive(Tense::Present, Voice::Active), "(none)"},
      {"A&G 190", kHortor, infinitive(Tense::Future, Voice::Passive), "(none)"},
      {"A&G 190", kHortor, nominative(Verbal::Participle, Tense::Present, Voice::Active), "horta:ns"},
      {"A&G 190", kHortor, nominative(Verbal::Participle, Tense::Future, Voice::Active), "horta:tu:rus"},
      {"A&G 190", kHortor, nominative(Verbal::Participle, Tense::Perfect, Voice::Passive), "horta:tus"},
      {"A&G 190", kHortor, nominative(Verbal::Gerundive, Tense::None, Voice::None), "hortandus"},
      {"A&G 190", kHortor, gerund, "hortandi:"},
      {"A&G 190", kHortor, supine, "horta:tum"},
      {"A&G 190", kHortor, supine_ablative, "horta:tu:"},
      {"A&G 190", kVereor, nominative(Verbal::Participle, Tense::Present, Voice::Active), "vere:ns"},
      {"A&G 190", kVereor, gerund, "verendi:"},
      {"A&G 190", kSequor, infinitive(Tense::Present, Voice::Passive), "sequi:"},
      {"A&G 190", kSequor, nominative(Verbal::Participle, Tense::Present, Voice::Active), "seque:ns"},
      {"A&G 190", kSequor, nominative(Verbal::Participle, Tense::Future, Voice::Active), "secu:tu:rus"},
      {"A&G 190", kSequor, nominative(Verbal::Gerundive, Tense::None, Voice::None), "sequendus"},
      {"A&G 190", kSequor, supine, "secu:tum"},
      {"A&G 190", kPatior, infinitive(Tense::Present, Voice::Passive), "pati:"},
      {"A&G 190", kPatior, nominative(Verbal::Participle, Tense::Present, Voice::Active), "patie:ns"},
      {"A&G 190", kPatior, gerund, "patiendi:"},
      {"A&G 190", kPotior, infinitive(Tense::Present, Voice::Passive), "poti:ri:"},
      {"A&G 190", kPotior, nominative(Verbal::Participle, Tense::Present, Voice::Active), "potie:ns"},
      {"A&G 190", kPotior, nominative(Verbal::Gerundive, Tense::None, Voice::None), "potiendus"},
      // The future participle not on the perfect participle's stem (Lane 905): moritu:rus,
      // oritu:rus, not *mortuu:rus.
      {"Lane 905", "morior, mori:, mortuus sum",
       nominative(Verbal::Participle, Tense::Future, Voice::Active), "moritu:rus"},
      {"Lane 905", "morior, mori:, mortuus sum", infinitive(Tense::Future, Voice::Active),
       "moritu:rus esse/moritu:ra esse/moritu:rum esse/moritu:ri: esse/moritu:rae esse"},
      {"Lane 905", "morior, mori:, mortuus sum",
       nominative(Verbal::Participle, Tense::Perfect, Voice::Passive), "mortuus"},
      {"Lane 905", kOrior, nominative(Verbal::Participle, Tense::Future, Voice::Active),
       "oritu:rus"},
      {"Lane 905", "adorior, adori:ri:, adortus sum",
       nominative(Verbal::Participle, Tense::Future, Voice::Active), "adoritu:rus"},
      {"A&G 192", kAudeo, infinitive(Tense::Present, Voice::Active), "aude:re"},
      {"A&G 192", kAudeo, infinitive(Tense::Perfect, Voice::Passive),
       "ausus esse/ausa esse/ausum esse/ausi: esse/ausae esse"},
      {"A&G 192", kAudeo, infinitive(Tense::Future, Voice::Active),
       "ausu:rus esse/ausu:ra esse/ausu:rum esse/ausu:ri: esse/ausu:rae esse"},
      {"A&G 192", kAudeo, nominative(Verbal::Participle, Tense::Present, Voice::Active), "aude:ns"},
      {"A&G 192", kAudeo, nominative(Verbal::Participle, Tense::Perfect, Voice::Passive), "ausus"},
      {"A&G 192", kAudeo, nominative(Verbal::Participle, Tense::Future, Voice::Active), "ausu:rus"},
      {"A&G 192", kAudeo, nominative(Verbal::Gerundive, Tense::None, Voice::None), "audendus"},
  };
  for (const Row& row : rows) {
    const paradigm::Paradigm p = Conjugated(row.entry);
    EXPECT_EQ(FormsOf(p, row.features), row.expected) << row.source << ": " << row.entry;
  }
}

}  // namespace
}  // namespace verbarium::words
