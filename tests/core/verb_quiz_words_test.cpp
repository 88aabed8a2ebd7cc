// The verb quiz drawing from the student's own verbs: only cells the quiz's lists can name,
// every chosen verb reachable, never an empty cell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/random.h"
#include "drills/verb_quiz/verb_quiz.h"
#include "words/entry.h"

namespace verbarium::drills {
namespace {

using base::ScriptedRandom;
using paradigm::VerbSlot;

paradigm::Paradigm Inflected(const std::string& entry) {
  const words::EntryResult read = words::ReadEntry(entry);
  EXPECT_TRUE(std::holds_alternative<paradigm::Word>(read)) << entry;
  if (!std::holds_alternative<paradigm::Word>(read)) return {};
  return words::Inflect(std::get<paradigm::Word>(read));
}

QuizInclusion Including(std::initializer_list<int> conjugations,
                        std::initializer_list<int> tenses) {
  QuizInclusion inclusion;
  for (int c : conjugations) inclusion.IncludedConjugations[c - 1] = base::kOn;
  for (int t : tenses) inclusion.IncludedTenses[t - 1] = base::kOn;
  return inclusion;
}

// Each conjugation the lists name, with a form from the grammar's tables: amo: (Allen and
// Greenough §184), moneo: (§185), rego: (§186), audio: (§187), capio: (§188), sum (§170),
// volo: (§199), fero: (§200). Tense 2 is the imperfect, 7 the present subjunctive, 12 the
// present passive.
TEST(VerbQuizWords, EachVerbStandsInTheColumnItsListEntryNames) {
  struct Case {
    std::string entry;
    int conjugation;
    int tense;
    int person;
    std::string form;
  };
  const std::vector<Case> cases = {
      {"amo:, ama:re, ama:vi:, ama:tum", paradigm::kFirstConjugation, 1, 1, "amo:"},
      {"moneo:, mone:re, monui:, monitum", paradigm::kSecondConjugation, 2, 3, "mone:bat"},
      {"rego:, regere, re:xi:, re:ctum", paradigm::kThirdConjugation, 12, 2, "regeris"},
      {"audio:, audi:re, audi:vi:, audi:tum", paradigm::kFourthConjugation, 7, 4, "audia:mus"},
      {"capio:, capere, ce:pi:, captum", paradigm::kThirdIoConjugation, 1, 6, "capiunt"},
      {"sum, esse, fui:, futu:rus", paradigm::kEsse, 1, 2, "es"},
      {"volo:, velle, volui:", paradigm::kVelle, 1, 2, "vi:s"},
      {"fero:, ferre, tuli:, la:tum", paradigm::kFerre, 1, 3, "fert"},
  };
  for (const Case& c : cases) {
    const paradigm::Paradigm verb = Inflected(c.entry);
    EXPECT_EQ(QuizConjugationOfWord(verb.word), c.conjugation) << c.entry;
    EXPECT_EQ(QuizFormsOf(verb)[VerbSlot(c.tense, c.person)], c.form) << c.entry;
  }
}

// A compound of an irregular verb and any other kind of word have no list entry.
TEST(VerbQuizWords, WhatTheListsCannotNameIsNeverDrawn) {
  const paradigm::Paradigm possum = Inflected("possum, posse, potui:");
  const paradigm::Paradigm puella = Inflected("puella, -ae f.");
  EXPECT_FALSE(QuizConjugationOfWord(possum.word).has_value());
  EXPECT_FALSE(QuizConjugationOfWord(puella.word).has_value());
  ScriptedRandom random;
  const QuizInclusion every = Including({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                                  11, 12, 13, 14, 15, 16, 17, 18,
                                                                  19, 20, 21});
  EXPECT_FALSE(DrawQuizWord({possum, puella}, every, random).has_value());
  EXPECT_FALSE(DrawQuizWord({}, every, random).has_value());
  // A verb whose conjugation or whose every tense is left out is not drawn either.
  const paradigm::Paradigm amo = Inflected("amo:, ama:re, ama:vi:, ama:tum");
  EXPECT_FALSE(DrawQuizWord({amo}, Including({2}, {1}), random).has_value());
  // esse has no passive.
  const paradigm::Paradigm sum = Inflected("sum, esse, fui:, futu:rus");
  EXPECT_FALSE(DrawQuizWord({sum}, Including({6}, {12, 13}), random).has_value());
}

// Every verb the quiz can name comes up; each drawn cell is of an included tense, within
// the conjugation's tenses, and holds a form.
TEST(VerbQuizWords, EveryChosenVerbIsReachableInItsFilledIncludedCells) {
  const std::vector<paradigm::Paradigm> chosen = {
      Inflected("amo:, ama:re, ama:vi:, ama:tum"), Inflected("puella, -ae f."),
      Inflected("capio:, capere, ce:pi:, captum"), Inflected("volo:, velle, volui:")};
  const QuizInclusion inclusion = Including({1, 5, 7}, {1, 11, 12});
  std::set<std::size_t> drawn;
  std::set<int> tenses;
  for (int k = 0; k < 3; ++k) {
    for (double u : {0.0, 0.5, 0.99}) {
      ScriptedRandom random({ScriptedRandom::For(k, 3), u});
      const auto draw = DrawQuizWord(chosen, inclusion, random);
      ASSERT_TRUE(draw.has_value());
      drawn.insert(draw->word);
      const QuizQuestion& q = draw->question;
      tenses.insert(q.tense());
      EXPECT_TRUE(inclusion.TenseIncluded(q.tense()));
      EXPECT_LE(q.tense(), LastQuizTense(q.conjugation));
      EXPECT_FALSE(QuizFormsOf(chosen[draw->word])[q.slot].empty());
    }
  }
  EXPECT_EQ(drawn, (std::set<std::size_t>{0, 2, 3}));
  // velle has no imperative and no passive: its cells are all present active.
  for (double u : {0.0, 0.5, 0.99}) {
    ScriptedRandom random({ScriptedRandom::For(2, 3), u});
    EXPECT_EQ(DrawQuizWord(chosen, inclusion, random)->question.tense(), 1);
  }
  // The imperative has only the second persons (A&G §180): ama:, ama:te.
  const auto forms = QuizFormsOf(chosen[0]);
  EXPECT_EQ(forms[VerbSlot(11, 2)], "ama:");
  EXPECT_EQ(forms[VerbSlot(11, 5)], "ama:te");
  EXPECT_TRUE(forms[VerbSlot(11, 1)].empty());
  EXPECT_TRUE(forms[VerbSlot(11, 3)].empty());
}

}  // namespace
}  // namespace verbarium::drills
