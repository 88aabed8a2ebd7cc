// The lexicon's words in the word model: the drills' positions as features, and each
// word's paradigm made by the drills' builders (forms from Allen and Greenough 37, 184,
// 170; the shipped lexicon's first words).
#include "paradigm/lexicon_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/lexicon.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/pronouns.h"
#include "progress/item.h"

namespace verbarium::paradigm {
namespace {

const std::filesystem::path kData(VERBARIUM_SOURCE_DATA_DIR);

std::unique_ptr<base::Lexicon> Shipped() {
  auto lexicon = std::make_unique<base::Lexicon>();
  base::ReadVerbLexicon(kData / "verbs.cfg", true, *lexicon);
  base::ReadNounLexicon(kData / "nouns.cfg", true, *lexicon);
  return lexicon;
}

TEST(LexiconWordsTest, PositionsAsFeaturesAndBack) {
  const Features dative_plural = CaseSlotFeatures(7);
  EXPECT_EQ(dative_plural.grammatical_case, Case::Dative);
  EXPECT_EQ(dative_plural.number, Number::Plural);
  EXPECT_EQ(CaseSlotOf(dative_plural), 7);

  struct Row {
    int tense, person;
    Tense t;
    Mood m;
    Voice v;
  };
  const Row rows[] = {
      {1, 1, Tense::Present, Mood::Indicative, Voice::Active},
      {6, 6, Tense::FuturePerfect, Mood::Indicative, Voice::Active},
      {9, 2, Tense::Perfect, Mood::Subjunctive, Voice::Active},
      {11, 5, Tense::Present, Mood::Imperative, Voice::Active},
      {15, 1, Tense::Perfect, Mood::Indicative, Voice::Passive},
      {21, 3, Tense::Pluperfect, Mood::Subjunctive, Voice::Passive},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tense * 10 + row.person);
    const Features f = VerbSlotFeatures(row.tense, row.person);
    EXPECT_EQ(f.tense, row.t);
    EXPECT_EQ(f.mood, row.m);
    EXPECT_EQ(f.voice, row.v);
    EXPECT_EQ(f.person, static_cast<Person>((row.person - 1) % 3 + 1));
    EXPECT_EQ(f.number, row.person > 3 ? Number::Plural : Number::Singular);
    const auto back = VerbSlotOf(f);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->tense, row.tense);
    EXPECT_EQ(back->person, row.person);
  }
  const Features ille_feminine = PronounCellFeatures(10, 1, 6);
  EXPECT_EQ(ille_feminine.gender, Gender::Feminine);
  EXPECT_EQ(ille_feminine.grammatical_case, Case::Nominative);
  EXPECT_EQ(ille_feminine.number, Number::Plural);
}

// The drills' cells keep the progress store's names, so that a store reads on; every
// other cell has a name of its own.
TEST(LexiconWordsTest, CellKeysAreTheProgressStoresNames) {
  for (int slot = 0; slot < kCaseSlots; ++slot) {
    EXPECT_EQ(CellKey(CaseSlotFeatures(slot)), progress::CaseCell(slot)) << slot;
  }
  for (int tense = 1; tense <= kTenseCount; ++tense) {
    for (int person = 1; person <= kPersonCount; ++person) {
      EXPECT_EQ(CellKey(VerbSlotFeatures(tense, person)), progress::VerbCell(tense, person))
          << tense << "/" << person;
    }
  }
  EXPECT_EQ(CellKey({.grammatical_case = Case::Genitive,
                     .number = Number::Plural,
                     .gender = Gender::Feminine,
                     .degree = Degree::Comparative}),
            "comp.gen.pl.f");
  EXPECT_EQ(CellKey({.grammatical_case = Case::Dative,
                     .number = Number::Singular,
                     .gender = Gender::Masculine,
                     .tense = Tense::Present,
                     .voice = Voice::Active,
                     .verbal = Verbal::Participle}),
            "part.pres.act.dat.sg.m");
  EXPECT_EQ(CellKey({.number = Number::Singular,
                     .person = Person::Second,
                     .tense = Tense::Future,
                     .mood = Mood::Imperative,
                     .voice = Voice::Active}),
            "fut.imp.act.2sg");
  EXPECT_EQ(CellKey({.grammatical_case = Case::Ablative, .verbal = Verbal::Supine}), "sup.abl");
  EXPECT_EQ(CellKey({.grammatical_case = Case::Locative, .number = Number::Singular}), "loc.sg");
}

TEST(LexiconWordsTest, CellFormsOfThePassivePerfect) {
  EXPECT_EQ(
      CellForms("ama:tus -a -um sum"),
      (std::vector<std::string>{"ama:tus -a -um sum", "ama:tus sum", "ama:ta sum", "ama:tum sum"}));
  EXPECT_EQ(CellForms("ductus sum"), std::vector<std::string>{"ductus sum"});
  EXPECT_EQ(CellForms("-a -um sum"), std::vector<std::string>{"-a -um sum"});
  EXPECT_TRUE(CellForms("").empty());
}

TEST(LexiconWordsTest, TheDrillsWordsAsParadigms) {
  const auto lexicon = Shipped();
  const Paradigm puella = NounParadigm(&lexicon->Nouns[1][1], 1, 1, ":");
  EXPECT_EQ(puella.word.kind, WordKind::Noun);
  EXPECT_EQ(puella.word.headword, "puella");
  EXPECT_EQ(puella.word.group, 1);
  EXPECT_EQ(puella.word.genders, std::vector<Gender>{Gender::Feminine});
  EXPECT_EQ(puella.word.meaning.english, "girl");
  ASSERT_EQ(puella.cells.size(), 10u);
  const Cell* genitive_plural = puella.Find(CaseSlotFeatures(6));
  ASSERT_NE(genitive_plural, nullptr);
  EXPECT_EQ(genitive_plural->forms, std::vector<std::string>{"puella:rum"});

  const Paradigm amo = VerbParadigm(*lexicon, 1, 1, ":");
  EXPECT_EQ(amo.word.headword, "amo:");
  EXPECT_EQ(amo.word.lemma, "amo:, ama:re, ama:vi:, ama:tum");
  const Cell* perfect_passive = amo.Find(VerbSlotFeatures(15, 1));
  ASSERT_NE(perfect_passive, nullptr);
  EXPECT_EQ(perfect_passive->forms.front(), "ama:tus -a -um sum");
  EXPECT_EQ(perfect_passive->forms.size(), 4u);
  // The imperative has the second persons only: ama:, ama:te.
  EXPECT_EQ(amo.Find(VerbSlotFeatures(11, 1)), nullptr);
  ASSERT_NE(amo.Find(VerbSlotFeatures(11, 5)), nullptr);
  EXPECT_EQ(amo.Find(VerbSlotFeatures(11, 5))->forms.front(), "ama:te");

  const Paradigm esse = VerbParadigm(*lexicon, 6, 0, ":");
  EXPECT_EQ(esse.word.headword, "sum");
  EXPECT_TRUE(esse.word.Has("irregular"));
  EXPECT_EQ(VerbParadigm(*lexicon, 1, 99, ":").cells.size(), 0u);

  auto tables = std::make_unique<PronounTables>();
  BuildPronounTable(*tables, ":");
  const Paradigm ille = PronounParadigm(*tables, 10);
  EXPECT_EQ(ille.word.lemma, "ille, illa, illud");
  const Cell* dative = ille.Find(PronounCellFeatures(10, 2, 3));
  ASSERT_NE(dative, nullptr);
  EXPECT_EQ(dative->forms, std::vector<std::string>{"illi:"});
}

}  // namespace
}  // namespace verbarium::paradigm
