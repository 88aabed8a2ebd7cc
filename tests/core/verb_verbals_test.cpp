// The infinitives, participles, gerund, gerundive and supine of one verb of each
// conjugation, typed from Allen and Greenough (A&G) 184-188 (the verbals), 110 (bonus),
// 117-121 (amans) and Bennett (B) 101-105.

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

struct ConjugationVerbals {
  const char* source;
  const char* entry;
  // infinitives: present active, present passive, perfect active, perfect passive (first
  // form), future active (first form), future passive
  std::array<const char*, 6> infinitives;
  // participles: present, perfect, future, gerundive (nominative masculine singular),
  // the present participle's genitive
  std::array<const char*, 5> participles;
  std::array<const char*, 4> gerund;  // genitive, dative, accusative, ablative
  std::array<const char*, 2> supine;  // -um, -u:
};

const ConjugationVerbals kRows[] = {
    {"A&G 184", "amo:, ama:re, ama:vi:, ama:tum",
     {"ama:re", "ama:ri:", "ama:visse", "ama:tus esse", "ama:tu:rus esse", "ama:tum i:ri:"},
     {"ama:ns", "ama:tus", "ama:tu:rus", "amandus", "amantis"},
     {"amandi:", "amando:", "amandum", "amando:"},
     {"ama:tum", "ama:tu:"}},
    {"A&G 185", "moneo:, mone:re, monui:, monitum",
     {"mone:re", "mone:ri:", "monuisse", "monitus esse", "monitu:rus esse", "monitum i:ri:"},
     {"mone:ns", "monitus", "monitu:rus", "monendus", "monentis"},
     {"monendi:", "monendo:", "monendum", "monendo:"},
     {"monitum", "monitu:"}},
    {"A&G 186", "rego:, regere, re:xi:, re:ctum",
     {"regere", "regi:", "re:xisse", "re:ctus esse", "re:ctu:rus esse", "re:ctum i:ri:"},
     {"rege:ns", "re:ctus", "re:ctu:rus", "regendus", "regentis"},
     {"regendi:", "regendo:", "regendum", "regendo:"},
     {"re:ctum", "re:ctu:"}},
    {"A&G 188", "capio:, capere, ce:pi:, captum",
     {"capere", "capi:", "ce:pisse", "captus esse", "captu:rus esse", "captum i:ri:"},
     {"capie:ns", "captus", "captu:rus", "capiendus", "capientis"},
     {"capiendi:", "capiendo:", "capiendum", "capiendo:"},
     {"captum", "captu:"}},
    {"A&G 187", "audio:, audi:re, audi:vi:, audi:tum",
     {"audi:re", "audi:ri:", "audi:visse", "audi:tus esse", "audi:tu:rus esse", "audi:tum i:ri:"},
     {"audie:ns", "audi:tus", "audi:tu:rus", "audiendus", "audientis"},
     {"audiendi:", "audiendo:", "audiendum", "audiendo:"},
     {"audi:tum", "audi:tu:"}},
};

paradigm::Features Declined(Verbal verbal, Tense tense, Voice voice, Case c, Gender g, Number n) {
  paradigm::Features f = VerbalCell(verbal, tense, voice);
  f.grammatical_case = c;
  f.gender = g;
  f.number = n;
  return f;
}

std::string First(const paradigm::Paradigm& p, const paradigm::Features& f) {
  const paradigm::Cell* cell = p.Find(f);
  return cell == nullptr ? "(none)" : cell->forms.empty() ? "-" : cell->forms.front();
}

TEST(VerbVerbalsTest, TheVerbalsOfEachConjugation) {
  for (const ConjugationVerbals& row : kRows) {
    SCOPED_TRACE(std::string(row.source) + ": " + row.entry);
    const paradigm::Paradigm p = Conjugated(row.entry);
    const std::pair<Tense, Voice> infinitives[] = {
        {Tense::Present, Voice::Active}, {Tense::Present, Voice::Passive},
        {Tense::Perfect, Voice::Active}, {Tense::Perfect, Voice::Passive},
        {Tense::Future, Voice::Active},  {Tense::Future, Voice::Passive}};
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(First(p, VerbalCell(Verbal::Infinitive, infinitives[k].first,
                                    infinitives[k].second)),
                row.infinitives[k]);
    const auto nominative = [](Verbal verbal, Tense t, Voice v) {
      return Declined(verbal, t, v, Case::Nominative, Gender::Masculine, Number::Singular);
    };
    EXPECT_EQ(First(p, nominative(Verbal::Participle, Tense::Present, Voice::Active)),
              row.participles[0]);
    EXPECT_EQ(First(p, nominative(Verbal::Participle, Tense::Perfect, Voice::Passive)),
              row.participles[1]);
    EXPECT_EQ(First(p, nominative(Verbal::Participle, Tense::Future, Voice::Active)),
              row.participles[2]);
    EXPECT_EQ(First(p, nominative(Verbal::Gerundive, Tense::None, Voice::None)),
              row.participles[3]);
    EXPECT_EQ(First(p, Declined(Verbal::Participle, Tense::Present, Voice::Active, Case::Genitive,
                                Gender::Masculine, Number::Singular)),
              row.participles[4]);
    const Case gerund_cases[] = {Case::Genitive, Case::Dative, Case::Accusative, Case::Ablative};
    for (int k = 0; k < 4; ++k) {
      paradigm::Features f = VerbalCell(Verbal::Gerund, Tense::None, Voice::None);
      f.grammatical_case = gerund_cases[k];
      EXPECT_EQ(First(p, f), row.gerund[k]);
    }
    for (int k = 0; k < 2; ++k) {
      paradigm::Features f = VerbalCell(Verbal::Supine, Tense::None, Voice::None);
      f.grammatical_case = k == 0 ? Case::Accusative : Case::Ablative;
      EXPECT_EQ(First(p, f), row.supine[k]);
    }
  }
}

// Every case, number and gender of ama:ns (A&G 117.2, 121.b: the ablative -e as a
// participle, -i: as an adjective; the accusative plural -e:s or -i:s) and of ama:tus,
// ama:tu:rus and amandus, declined as bonus (A&G 110).
TEST(VerbVerbalsTest, EachParticipleDeclinedInFull) {
  const paradigm::Paradigm p = Conjugated("amo:, ama:re, ama:vi:, ama:tum");
  const Case cases[] = {Case::Nominative, Case::Genitive, Case::Dative,
                        Case::Accusative, Case::Ablative, Case::Vocative};
  const Gender genders[] = {Gender::Masculine, Gender::Feminine, Gender::Neuter};
  // [number][case] -> masculine, feminine, neuter forms
  using Table = std::array<std::array<std::array<const char*, 3>, 6>, 2>;
  const Table amans = {{
      {{{"ama:ns", "ama:ns", "ama:ns"},
        {"amantis", "amantis", "amantis"},
        {"amanti:", "amanti:", "amanti:"},
        {"amantem", "amantem", "ama:ns"},
        {"amante/amanti:", "amante/amanti:", "amante/amanti:"},
        {"ama:ns", "ama:ns", "ama:ns"}}},
      {{{"amante:s", "amante:s", "amantia"},
        {"amantium", "amantium", "amantium"},
        {"amantibus", "amantibus", "amantibus"},
        {"amante:s/amanti:s", "amante:s/amanti:s", "amantia"},
        {"amantibus", "amantibus", "amantibus"},
        {"amante:s", "amante:s", "amantia"}}},
  }};
  const Table amatus = {{
      {{{"ama:tus", "ama:ta", "ama:tum"},
        {"ama:ti:", "ama:tae", "ama:ti:"},
        {"ama:to:", "ama:tae", "ama:to:"},
        {"ama:tum", "ama:tam", "ama:tum"},
        {"ama:to:", "ama:ta:", "ama:to:"},
        {"ama:te", "ama:ta", "ama:tum"}}},
      {{{"ama:ti:", "ama:tae", "ama:ta"},
        {"ama:to:rum", "ama:ta:rum", "ama:to:rum"},
        {"ama:ti:s", "ama:ti:s", "ama:ti:s"},
        {"ama:to:s", "ama:ta:s", "ama:ta"},
        {"ama:ti:s", "ama:ti:s", "ama:ti:s"},
        {"ama:ti:", "ama:tae", "ama:ta"}}},
  }};
  const auto check = [&](const Table& table, Verbal verbal, Tense tense, Voice voice) {
    for (int n = 0; n < 2; ++n)
      for (int c = 0; c < 6; ++c)
        for (int g = 0; g < 3; ++g)
          EXPECT_EQ(FormsOf(p, Declined(verbal, tense, voice, cases[c], genders[g],
                                        n == 0 ? Number::Singular : Number::Plural)),
                    table[n][c][g])
              << n << " " << c << " " << g;
  };
  check(amans, Verbal::Participle, Tense::Present, Voice::Active);
  check(amatus, Verbal::Participle, Tense::Perfect, Voice::Passive);
  EXPECT_EQ(FormsOf(p, Declined(Verbal::Participle, Tense::Future, Voice::Active, Case::Genitive,
                                Gender::Feminine, Number::Plural)),
            "ama:tu:ra:rum");
  EXPECT_EQ(FormsOf(p, Declined(Verbal::Gerundive, Tense::None, Voice::None, Case::Accusative,
                                Gender::Feminine, Number::Singular)),
            "amandam");
  // amanti: is the dative and the ablative singular of all three genders.
  int amanti = 0;
  for (const auto& cell : p.cells)
    for (const auto& form : cell.forms)
      if (form == "amanti:") ++amanti;
  EXPECT_EQ(amanti, 6);
}

// A verb without a passive (its fourth part a future participle) has no passive cells,
// no perfect participle, no supine and no gerundive; its future participle stays.
TEST(VerbVerbalsTest, AnIntransitiveVerbHasNoPassiveVerbals) {
  const paradigm::Paradigm p = Conjugated("careo:, care:re, carui:, cari:tu:rus");
  EXPECT_EQ(FirstForms(p, "PIP"), "(none)|(none)|(none)|(none)|(none)|(none)");
  EXPECT_EQ(First(p, VerbalCell(Verbal::Infinitive, Tense::Future, Voice::Active)),
            "cari:tu:rus esse");
  EXPECT_EQ(First(p, VerbalCell(Verbal::Infinitive, Tense::Present, Voice::Passive)), "(none)");
  EXPECT_EQ(First(p, Declined(Verbal::Participle, Tense::Perfect, Voice::Passive,
                              Case::Nominative, Gender::Masculine, Number::Singular)),
            "(none)");
  EXPECT_EQ(First(p, Declined(Verbal::Gerundive, Tense::None, Voice::None, Case::Nominative,
                              Gender::Masculine, Number::Singular)),
            "(none)");
  paradigm::Features gerund = VerbalCell(Verbal::Gerund, Tense::None, Voice::None);
  gerund.grammatical_case = Case::Genitive;
  EXPECT_EQ(First(p, gerund), "carendi:");
}

}  // namespace
}  // namespace verbarium::words
