#include "paradigm/verb_glosses.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "base/lexicon.h"
#include "base/random.h"
#include "paradigm/conjugation.h"
#include "paradigm/grammar_labels.h"

namespace verbarium::paradigm {
namespace {

constexpr std::array<const char*, 6> kPersons = {"I",  "you",        "he, she, it",
                                                 "we", "all of you", "they"};

VerbGlossWords Words(int person, const char* base, const char* past, const char* participle,
                     const char* ing) {
  return {kPersons[person], base, past, participle, ing};
}

std::optional<std::string> Love(int tense, int person, int conjugation = 1,
                                base::Language language = base::Language::English) {
  return VerbGlossCaption(language, conjugation, tense, person,
                          Words(person, "love", "loved", "loved", "loving"));
}

// Every tense of a verb glossed love, loved, loved, loving; nullptr: caption untouched.
// The Imperfect Subjunctive takes "were" where the Imperfect Indicative does.
const std::array<std::array<const char*, 6>, 21> kLoveGlosses = {{
    {"I love", "you love", "he, she, it loves", "we love", "all of you love", "they love"},
    {"I was loving", "you were loving", "he, she, it was loving", "we were loving",
     "all of you were loving", "they were loving"},
    {"I will love", "you will love", "he, she, it will love", "we will love",
     "all of you will love", "they will love"},
    {"I loved,  have loved", "you loved,  have loved", "he, she, it loved,  has loved",
     "we loved,  have loved", "all of you loved,  have loved", "they loved,  have loved"},
    {"I had loved", "you had loved", "he, she, it had loved", "we had loved",
     "all of you had loved", "they had loved"},
    {"I will have loved", "you will have loved", "he, she, it will have loved",
     "we will have loved", "all of you will have loved", "they will have loved"},
    {"If I love", "If you love", "If he, she, it love", "If we love", "If all of you love",
     "If they love"},
    {"If I was loving", "If you were loving", "If he, she, it was loving", "If we were loving",
     "If all of you were loving", "If they were loving"},
    {"If I would have loved", "If you would have loved", "If he, she, it would have loved",
     "If we would have loved", "If all of you would have loved", "If they would have loved"},
    {"If I had loved", "If you had loved", "If he, she, it had loved", "If we had loved",
     "If all of you had loved", "If they had loved"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"I am loved", "you are loved", "he, she, it is loved", "we are loved", "all of you are loved",
     "they are loved"},
    {"I was being loved", "you were being loved", "he, she, it was being loved",
     "we were being loved", "all of you were being loved", "they were being loved"},
    {"I will be loved", "you will be loved", "he, she, it will be loved", "we will be loved",
     "all of you will be loved", "they will be loved"},
    {"I  was loved,  have been loved", "you  were loved,  have been loved",
     "he, she, it  was loved,  has been loved", "we  were loved,  have been loved",
     "all of you  were loved,  have been loved", "they  were loved,  have been loved"},
    {"I had been loved", "you had been loved", "he, she, it had been loved", "we had been loved",
     "all of you had been loved", "they had been loved"},
    {"I will have been loved", "you will have been loved", "he, she, it will have been loved",
     "we will have been loved", "all of you will have been loved", "they will have been loved"},
    {"if I be loved", "if you were loved", "if he, she, it be loved", "if we were loved",
     "if all of you were loved", "if they were loved"},
    {"if I were loved", "if you were loved", "if he, she, it were loved", "if we were loved",
     "if all of you were loved", "if they were loved"},
    {"if I would have been loved", "if you would have been loved",
     "if he, she, it would have been loved", "if we would have been loved",
     "if all of you would have been loved", "if they would have been loved"},
    {"if I had been loved", "if you had been loved", "if he, she, it had been loved",
     "if we had been loved", "if all of you had been loved", "if they had been loved"},
}};

TEST(VerbGloss, EveryTenseAndPersonOfLove) {
  for (int conjugation = 1; conjugation <= 5; ++conjugation) {
    for (int tense = 1; tense <= 21; ++tense) {
      for (int person = 0; person < 6; ++person) {
        const char* expected = kLoveGlosses[tense - 1][person];
        const std::optional<std::string> caption = Love(tense, person, conjugation);
        if (expected == nullptr) {
          EXPECT_FALSE(caption) << tense << " " << person;
        } else {
          EXPECT_EQ(caption, expected) << tense << " " << person;
        }
      }
    }
  }
}

TEST(VerbGloss, OnlyEnglishHasGlosses) {
  for (base::Language language :
       {base::Language::French, base::Language::Italian, base::Language::Latin, base::Language::German,
        base::Language::Spanish, base::Language::Unknown}) {
    for (int tense = 1; tense <= 21; ++tense) {
      for (int person = 0; person < 6; ++person) {
        EXPECT_FALSE(Love(tense, person, 1, language)) << tense << " " << person;
      }
    }
  }
}

TEST(VerbGloss, PresentOfTheIrregularVerbs) {
  const std::array<const char*, 6> esse = {"I am",   "you are",        "he, she, it is",
                                           "we are", "all of you are", "they are"};
  const std::array<const char*, 6> velle = {"I want",  "you want",        "he, she, it wants",
                                            "we want", "all of you want", "they want"};
  const std::array<const char*, 6> ferre = {"I bear",  "you bear",        "he, she, it bears",
                                            "we bear", "all of you bear", "they bear"};
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(
        VerbGlossCaption(base::Language::English, 6, 1, p, Words(p, "be", "was", "been", "being")),
        esse[p]);
    EXPECT_EQ(VerbGlossCaption(base::Language::English, 7, 1, p,
                               Words(p, "want", "wanted", "wanted", "wanting")),
              velle[p]);
    EXPECT_EQ(VerbGlossCaption(base::Language::English, 8, 1, p,
                               Words(p, "bear", "bore", "borne", "bearing")),
              ferre[p]);
  }
  // Other tenses of esse follow the common rows.
  EXPECT_EQ(
      VerbGlossCaption(base::Language::English, 6, 2, 4, Words(4, "be", "was", "been", "being")),
      "all of you were being");
  EXPECT_EQ(VerbGlossCaption(base::Language::English, 8, 15, 2,
                             Words(2, "bear", "bore", "borne", "bearing")),
            "he, she, it  was borne,  has been borne");
}

TEST(VerbGloss, EnglishThirdPerson) {
  struct Case {
    const char *base, *third;
  };
  const Case cases[] = {
      {"love", "loves"},        {"praise", "praises"}, {"watch", "watches"},
      {"teach", "teaches"},     {"kiss", "kisses"},    {"buzz", "buzzes"},
      {"want", "wants"},        {"lead", "leads"},     {"carry", "carries"},
      {"fortify", "fortifies"}, {"play", "plays"},     {"obey", "obeys"},
      {"wash", "washes"},       {"fix", "fixes"},      {"go", "goes"},
      {"plough", "ploughs"},    {"sing", "sings"},     {"", ""},
      {"love (a)", "love (a)"},
  };
  for (const Case& c : cases) EXPECT_EQ(EnglishThirdPerson(c.base), c.third) << c.base;
  EXPECT_EQ(VerbGlossCaption(base::Language::English, 3, 1, 2,
                             Words(2, "carry", "carried", "carried", "carrying")),
            "he, she, it carries");
}

TEST(VerbGloss, EmptySlotsGiveShorterCaptions) {
  EXPECT_EQ(VerbGlossCaption(base::Language::English, 1, 3, 0, Words(0, "", "", "", "")), "I will ");
  EXPECT_EQ(VerbGlossCaption(base::Language::English, 1, 1, 2, Words(2, "", "", "", "")),
            "he, she, it ");
}

TEST(VerbGloss, IndicesOutOfRangeLeaveTheCaption) {
  for (auto [c, tense, person] :
       {std::array{0, 1, 0}, {9, 1, 0}, {1, 0, 0}, {1, 22, 0}, {1, 1, -1}, {1, 1, 6}}) {
    const VerbGlossWords words{"I", "love", "loved", "loved", "loving"};
    EXPECT_FALSE(VerbGlossCaption(base::Language::English, c, tense, person, words))
        << c << " " << tense << " " << person;
  }
}

TEST(VerbGloss, ReadsTheAskedFormFromTheState) {
  base::Lexicon lexicon;
  lexicon.Count(base::VerbClass::Third) = 1;
  lexicon.Verb(base::VerbClass::Third, 1) = {"du:c", "duct", "du:x",   "lead",
                                             "led",  "led",  "leading"};
  base::ScriptedRandom random;
  ConjugationTables tables;
  base::Language language = base::Language::English;
  RunVerbEngine(tables, lexicon, language, "", random, 3, 1);
  EXPECT_EQ(VerbGlossCaption(tables, language, 3, 1, 2), "he, she, it leads");
  EXPECT_EQ(VerbGlossCaption(tables, language, 3, 17, 4), "all of you will have been led");
  EXPECT_FALSE(VerbGlossCaption(tables, language, 3, 11, 4));

  EXPECT_EQ(VerbGlossCaption(tables, language, 6, 1, 4), "all of you are");

  language = base::Language::German;
  PreparePersonGlosses(tables, language, 6, 1);
  EXPECT_FALSE(VerbGlossCaption(tables, language, 6, 1, 4));

  language = base::Language::English;
  EXPECT_FALSE(VerbGlossCaption(tables, language, 6, 1, 9));
  EXPECT_FALSE(VerbGlossCaption(tables, language, 40, 1, 0));
}

}  // namespace
}  // namespace verbarium::paradigm
