// Tables and the form finder over any paradigm, laid out by its cells' features: small
// hand-written paradigms (forms from Allen and Greenough 45, 49, 110, 129, 184, 218).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lexicon.h"
#include "paradigm/word.h"
#include "reference/form_index.h"
#include "reference/paradigm_table.h"
#include "reference/table_format.h"

namespace verbarium::reference {
namespace {

namespace pd = paradigm;
using base::CaseOrder;
using base::Language;
using pd::Case;
using pd::Degree;
using pd::Features;
using pd::Gender;
using pd::Mood;
using pd::Number;
using pd::Person;
using pd::Tense;
using pd::Verbal;
using pd::Voice;

pd::Paradigm Word(pd::WordKind kind, std::string headword, std::string lemma, std::string meaning,
                  std::vector<pd::Cell> cells) {
  pd::Paradigm p;
  p.word.kind = kind;
  p.word.headword = std::move(headword);
  p.word.lemma = std::move(lemma);
  p.word.meaning.english = std::move(meaning);
  p.cells = std::move(cells);
  return p;
}

Features CaseNumber(Case c, Number n) { return {.grammatical_case = c, .number = n}; }

// dominus with its vocative (A&G 45); Ro:ma with its locative and no plural (A&G 49).
pd::Paradigm Dominus() {
  return Word(pd::WordKind::Noun, "dominus", "dominus, domini: m.", "master",
              {{CaseNumber(Case::Nominative, Number::Singular), {"dominus"}},
               {CaseNumber(Case::Genitive, Number::Singular), {"domini:"}},
               {CaseNumber(Case::Vocative, Number::Singular), {"domine"}},
               {CaseNumber(Case::Nominative, Number::Plural), {"domini:"}},
               {CaseNumber(Case::Genitive, Number::Plural), {"domino:rum"}}});
}
pd::Paradigm Roma() {
  return Word(pd::WordKind::Noun, "Ro:ma", "Ro:ma, Ro:mae f.", "Rome",
              {{CaseNumber(Case::Nominative, Number::Singular), {"Ro:ma"}},
               {CaseNumber(Case::Locative, Number::Singular), {"Ro:mae"}}});
}

Features Adjective(Degree d, Case c, Number n, Gender g) {
  return {.grammatical_case = c, .number = n, .gender = g, .degree = d};
}
// bonus, melior, optimus and bene, melius, optime: (A&G 110, 129, 218).
pd::Paradigm Bonus() {
  using D = Degree;
  return Word(
      pd::WordKind::Adjective, "bonus", "bonus, -a, -um", "good",
      {{Adjective(D::Positive, Case::Nominative, Number::Singular, Gender::Masculine), {"bonus"}},
       {Adjective(D::Positive, Case::Nominative, Number::Singular, Gender::Feminine), {"bona"}},
       {Adjective(D::Positive, Case::Nominative, Number::Singular, Gender::Neuter), {"bonum"}},
       {Adjective(D::Positive, Case::Nominative, Number::Plural, Gender::Neuter), {"bona"}},
       {Adjective(D::Comparative, Case::Nominative, Number::Singular, Gender::Masculine),
        {"melior"}},
       {Adjective(D::Comparative, Case::Nominative, Number::Singular, Gender::Neuter), {"melius"}},
       {{.degree = D::Positive, .verbal = Verbal::Adverb}, {"bene"}},
       {{.degree = D::Comparative, .verbal = Verbal::Adverb}, {"melius"}},
       {{.degree = D::Superlative, .verbal = Verbal::Adverb}, {"optime:"}}});
}

Features Finite(Tense t, Mood m, Voice v, Person p, Number n) {
  return {.number = n, .person = p, .tense = t, .mood = m, .voice = v};
}
// amo: with its future imperative, infinitives, participles, gerund and supine (A&G 184).
pd::Paradigm Amo() {
  const auto participle = [](Tense t, Voice v, Case c, Gender g) {
    return Features{.grammatical_case = c,
                    .number = Number::Singular,
                    .gender = g,
                    .tense = t,
                    .voice = v,
                    .verbal = Verbal::Participle};
  };
  pd::Paradigm p = Word(
      pd::WordKind::Verb, "amo:", "amo:, ama:re, ama:vi:, ama:tum", "love",
      {{Finite(Tense::Present, Mood::Indicative, Voice::Active, Person::First, Number::Singular),
        {"amo:"}},
       {Finite(Tense::Present, Mood::Indicative, Voice::Active, Person::Third, Number::Plural),
        {"amant"}},
       {Finite(Tense::Present, Mood::Imperative, Voice::Active, Person::Second, Number::Singular),
        {"ama:"}},
       {Finite(Tense::Future, Mood::Imperative, Voice::Active, Person::Second, Number::Singular),
        {"ama:to:"}},
       {Finite(Tense::Future, Mood::Imperative, Voice::Active, Person::Third, Number::Singular),
        {"ama:to:"}},
       {Finite(Tense::Future, Mood::Imperative, Voice::Active, Person::Third, Number::Plural),
        {"amanto:"}},
       {{.tense = Tense::Present, .voice = Voice::Active, .verbal = Verbal::Infinitive},
        {"ama:re"}},
       {{.tense = Tense::Perfect, .voice = Voice::Active, .verbal = Verbal::Infinitive},
        {"ama:visse"}},
       {{.tense = Tense::Present, .voice = Voice::Passive, .verbal = Verbal::Infinitive},
        {"ama:ri:", "ama:rier"}},
       {participle(Tense::Present, Voice::Active, Case::Nominative, Gender::Masculine), {"ama:ns"}},
       {participle(Tense::Present, Voice::Active, Case::Genitive, Gender::Masculine), {"amantis"}},
       {participle(Tense::Perfect, Voice::Passive, Case::Nominative, Gender::Feminine), {"ama:ta"}},
       {{.grammatical_case = Case::Genitive, .verbal = Verbal::Gerund}, {"amandi:"}},
       {{.grammatical_case = Case::Accusative, .verbal = Verbal::Supine}, {"ama:tum"}},
       {{.grammatical_case = Case::Ablative, .verbal = Verbal::Supine}, {"ama:tu:"}}});
  return p;
}

std::vector<std::string> Headings(const ParadigmTable& table) {
  std::vector<std::string> headings;
  for (const ParadigmBlock& block : table.blocks) headings.push_back(block.heading);
  return headings;
}
std::vector<std::string> RowHeaders(const ParadigmBlock& block) {
  std::vector<std::string> headers;
  for (const ParadigmRow& row : block.rows) headers.push_back(row.header);
  return headers;
}

TEST(WordTablesTest, NounsShowTheCasesAndNumbersTheyHave) {
  const ParadigmTable dominus =
      BuildParadigmTable(Dominus(), Language::English, CaseOrder::kNGDAAb);
  EXPECT_EQ(dominus.headword, "dominus");
  EXPECT_EQ(dominus.gloss_lines, std::vector<std::string>{"dominus, domini: m. = master"});
  EXPECT_EQ(dominus.column_headers, (std::vector<std::string>{"Singular", "Plural"}));
  ASSERT_EQ(dominus.blocks.size(), 1u);
  EXPECT_EQ(RowHeaders(dominus.blocks[0]),
            (std::vector<std::string>{"Nominative", "Genitive", "Vocative"}));
  EXPECT_EQ(dominus.blocks[0].rows[2].cells, (std::vector<std::string>{"domine", ""}));
  EXPECT_EQ(CellName(dominus, 0, 2, 0, Language::English), "vocative singular");
  EXPECT_EQ(CellName(dominus, 0, 1, 1, Language::German), "Genitiv Plural");

  const ParadigmTable roma = BuildParadigmTable(Roma(), Language::French, CaseOrder::kNAGDAb);
  EXPECT_EQ(roma.column_headers, std::vector<std::string>{"Singulier"});
  EXPECT_EQ(RowHeaders(roma.blocks[0]), (std::vector<std::string>{"Nominatif", "Locatif"}));
  EXPECT_EQ(CellName(roma, 0, 1, 0, Language::Italian), "locativo singolare");
}

TEST(WordTablesTest, AdjectivesShowGendersSideBySideDegreesInTurnThenTheAdverb) {
  const ParadigmTable bonus = BuildParadigmTable(Bonus(), Language::English, CaseOrder::kNGDAAb);
  EXPECT_EQ(bonus.column_headers, (std::vector<std::string>{"Masculine", "Feminine", "Neuter"}));
  EXPECT_EQ(Headings(bonus), (std::vector<std::string>{"Positive: singular", "Positive: plural",
                                                       "Comparative: singular", "Adverb"}));
  EXPECT_EQ(bonus.blocks[0].rows[0].cells, (std::vector<std::string>{"bonus", "bona", "bonum"}));
  EXPECT_EQ(bonus.blocks[2].rows[0].cells, (std::vector<std::string>{"melior", "", "melius"}));
  EXPECT_EQ(RowHeaders(bonus.blocks[3]),
            (std::vector<std::string>{"Positive", "Comparative", "Superlative"}));
  EXPECT_EQ(CellName(bonus, 2, 0, 2, Language::English),
            "comparative, nominative singular, neuter");
  EXPECT_EQ(CellName(bonus, 3, 2, 0, Language::English), "superlative adverb");
}

TEST(WordTablesTest, VerbsShowTheFiniteGroupsThenTheVerbals) {
  const ParadigmTable amo = BuildParadigmTable(Amo(), Language::English, CaseOrder::kNGDAAb);
  EXPECT_EQ(amo.column_headers.size(), 6u);
  EXPECT_EQ(Headings(amo),
            (std::vector<std::string>{"Active: indicative", "Imperative", "Infinitive",
                                      "Present active participle, singular",
                                      "Perfect passive participle, singular", "Gerund", "Supine"}));
  // The drills' tenses keep their drills' names; the future imperative is named by the
  // grammar terms.
  EXPECT_EQ(RowHeaders(amo.blocks[0]), std::vector<std::string>{"Present Indicative"});
  EXPECT_EQ(RowHeaders(amo.blocks[1]),
            (std::vector<std::string>{"Imperative", "Future imperative"}));
  EXPECT_EQ(amo.blocks[1].rows[1].cells,
            (std::vector<std::string>{"", "ama:to:", "ama:to:", "", "", "amanto:"}));
  EXPECT_EQ(CellName(amo, 1, 1, 2, Language::English), "third person singular, future imperative");
  EXPECT_EQ(RowHeaders(amo.blocks[2]),
            (std::vector<std::string>{"Present active", "Perfect active", "Present passive"}));
  EXPECT_EQ(amo.blocks[3].column_headers,
            (std::vector<std::string>{"Masculine", "Feminine", "Neuter"}));
  EXPECT_EQ(CellName(amo, 3, 1, 0, Language::English),
            "present active participle, genitive singular, masculine");
  EXPECT_EQ(CellName(amo, 6, 1, 0, Language::German), "Supinum, Ablativ");

  const std::string text = TableAsText(amo);
  EXPECT_NE(
      text.find("\nSupine\n              Supine\n  Accusative  ama:tum\n  Ablative    ama:tu:\n"),
      std::string::npos)
      << text;
}

TEST(WordTablesTest, TheFinderFindsGivenWordsBesideTheLexicon) {
  const base::Lexicon lexicon;
  const std::vector<pd::Paradigm> given = {Dominus(), Amo(), Bonus()};
  const std::vector<ReferenceWord> words = ReferenceWords(lexicon, ":", given);
  // The built-in nouns and pronouns come first, the given words after them.
  ASSERT_GE(words.size(), 3u);
  EXPECT_EQ(words[words.size() - 2].headword, "amo:");
  EXPECT_EQ(FindWords(words, "bonus").size(), 1u);
  const FormIndex index(lexicon, words, CaseOrder::kNGDAAb, ":");
  std::vector<ParadigmTable> tables;
  for (const ReferenceWord& word : words) {
    tables.push_back(BuildWordTable(lexicon, word, Language::English, CaseOrder::kNGDAAb, ":"));
  }
  EXPECT_EQ(HitLines(index.Find("amato"), tables, Language::English),
            (std::vector<std::string>{"amo:, second person singular, future imperative",
                                      "amo:, third person singular, future imperative"}));
  // A second accepted form of a cell is found too.
  EXPECT_EQ(HitLines(index.Find("amarier"), tables, Language::English),
            std::vector<std::string>{"amo:, present passive infinitive"});
  EXPECT_EQ(HitLines(index.Find("domine"), tables, Language::English),
            std::vector<std::string>{"dominus, vocative singular"});
}

}  // namespace
}  // namespace verbarium::reference
