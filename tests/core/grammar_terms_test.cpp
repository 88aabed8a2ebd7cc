// The one vocabulary of grammar terms: every value in every language and form, and the
// combinations as grammar books write them (English: Allen and Greenough 45-49, 157-164;
// German: Rubenbauer-Hofmann-Heine, Lateinische Grammatik; French: Lavency, Usus; Spanish:
// Valentí Fiol, Gramática de la lengua latina; Italian: Traina-Bertotti, Sintassi
// normativa; Latin: the school grammars' own Latin names).
#include "paradigm/grammar_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verbarium::paradigm {
namespace {

using base::Language;

constexpr Language kLanguages[] = {Language::English, Language::Spanish, Language::German,
                                   Language::French,  Language::Latin,   Language::Italian};
constexpr TermForm kForms[] = {TermForm::Heading, TermForm::Word, TermForm::Short};

template <typename Enum>
void ExpectEveryValueNamed(int last, const char* what) {
  for (int v = 1; v <= last; ++v) {
    for (Language language : kLanguages) {
      for (TermForm form : kForms) {
        EXPECT_FALSE(Term(static_cast<Enum>(v), form, language).empty())
            << what << " " << v << " in " << base::LanguageName(language) << " form "
            << static_cast<int>(form);
      }
    }
    EXPECT_TRUE(Term(static_cast<Enum>(0), TermForm::Word, Language::English).empty()) << what;
  }
}

TEST(GrammarTermsTest, EveryTermHasAllSixLanguagesInAllThreeForms) {
  ExpectEveryValueNamed<Case>(7, "case");
  ExpectEveryValueNamed<Number>(2, "number");
  ExpectEveryValueNamed<Gender>(3, "gender");
  ExpectEveryValueNamed<Degree>(3, "degree");
  ExpectEveryValueNamed<Person>(3, "person");
  ExpectEveryValueNamed<Tense>(6, "tense");
  ExpectEveryValueNamed<Mood>(3, "mood");
  ExpectEveryValueNamed<Voice>(2, "voice");
  ExpectEveryValueNamed<Verbal>(6, "verbal");
}

TEST(GrammarTermsTest, ItalianHasItsOwnTerms) {
  EXPECT_EQ(Term(Case::Genitive, TermForm::Word, Language::Italian), "genitivo");
  EXPECT_EQ(Term(Number::Plural, TermForm::Word, Language::Italian), "plurale");
  EXPECT_EQ(Term(Gender::Masculine, TermForm::Word, Language::Italian), "maschile");
  EXPECT_EQ(Term(Mood::Subjunctive, TermForm::Heading, Language::Italian), "Congiuntivo");
}

TEST(GrammarTermsTest, HeadingWordAndShortForm) {
  EXPECT_EQ(Term(Case::Genitive, TermForm::Heading, Language::English), "Genitive");
  EXPECT_EQ(Term(Case::Genitive, TermForm::Word, Language::English), "genitive");
  EXPECT_EQ(Term(Case::Genitive, TermForm::Short, Language::English), "gen.");
  // German writes its grammar terms as nouns, capitalized in a sentence too.
  EXPECT_EQ(Term(Case::Genitive, TermForm::Word, Language::German), "Genitiv");
  EXPECT_EQ(Term(Case::Genitive, TermForm::Heading, Language::French), "Génitif");
  EXPECT_EQ(Term(Case::Genitive, TermForm::Word, Language::French), "génitif");
}

struct Combination {
  Language language;
  std::string case_number;    // genitive plural
  std::string person_number;  // third person plural
  std::string short_person;   // 3rd pl.
  std::string subjunctive;    // present subjunctive passive, with its article
  std::string participle;     // present active participle, dative singular, masculine
};

TEST(GrammarTermsTest, CombinationsReadAsGrammarBooksWriteThem) {
  const std::vector<Combination> table = {
      {Language::English, "genitive plural", "third person plural", "3rd pl.",
       "the present subjunctive passive", "present active participle, dative singular, masculine"},
      {Language::German, "Genitiv Plural", "dritte Person Plural", "3. Pl.",
       "der Konjunktiv Präsens Passiv", "Partizip Präsens Aktiv, Dativ Singular, maskulin"},
      {Language::French, "génitif pluriel", "troisième personne du pluriel", "3e pl.",
       "le subjonctif présent passif", "participe présent actif, datif singulier, masculin"},
      {Language::Spanish, "genitivo plural", "tercera persona del plural", "3.ª pl.",
       "el presente de subjuntivo pasivo",
       "participio presente activo, dativo singular, masculino"},
      {Language::Italian, "genitivo plurale", "terza persona plurale", "3ª plur.",
       "il congiuntivo presente passivo", "participio presente attivo, dativo singolare, maschile"},
      {Language::Latin, "genetivus pluralis", "tertia persona pluralis", "3. pl.",
       "praesens subjunctivum passivum",
       "participium praesens activum, dativus singularis, masculinum"},
  };
  for (const Combination& row : table) {
    SCOPED_TRACE(base::LanguageName(row.language));
    EXPECT_EQ(CaseNumber(Case::Genitive, Number::Plural, row.language), row.case_number);
    EXPECT_EQ(PersonNumber(Person::Third, Number::Plural, row.language), row.person_number);
    EXPECT_EQ(PersonNumber(Person::Third, Number::Plural, row.language, TermForm::Short),
              row.short_person);
    EXPECT_EQ(
        WithArticle(TenseMoodVoice(Tense::Present, Mood::Subjunctive, Voice::Passive, row.language),
                    Tense::Present, Mood::Subjunctive, row.language),
        row.subjunctive);
    Features participle;
    participle.verbal = Verbal::Participle;
    participle.tense = Tense::Present;
    participle.voice = Voice::Active;
    participle.grammatical_case = Case::Dative;
    participle.number = Number::Singular;
    participle.gender = Gender::Masculine;
    EXPECT_EQ(CellName(participle, row.language), row.participle);
  }
}

TEST(GrammarTermsTest, ArticlesElideBeforeAVowelInFrenchAndItalian) {
  EXPECT_EQ(WithArticle("accusatif", Case::Accusative, Language::French), "l'accusatif");
  EXPECT_EQ(WithArticle("génitif", Case::Genitive, Language::French), "le génitif");
  EXPECT_EQ(WithArticle(TenseMoodVoice(Tense::Imperfect, Mood::Indicative, Voice::Active,
                                       Language::Italian),
                        Tense::Imperfect, Mood::Indicative, Language::Italian),
            "l'imperfetto");
  EXPECT_EQ(
      WithArticle(TenseMoodVoice(Tense::Present, Mood::Imperative, Voice::Active, Language::French),
                  Tense::Present, Mood::Imperative, Language::French),
      "l'impératif");
  // German tenses are neuter, its moods masculine.
  EXPECT_EQ(WithArticle("Präsens", Tense::Present, Mood::Indicative, Language::German),
            "das Präsens");
}

TEST(GrammarTermsTest, CellNamesOfEveryKindOfCell) {
  Features noun{.grammatical_case = Case::Locative, .number = Number::Singular};
  EXPECT_EQ(CellName(noun, Language::English), "locative singular");
  Features finite{.number = Number::Plural,
                  .person = Person::First,
                  .tense = Tense::Perfect,
                  .mood = Mood::Indicative,
                  .voice = Voice::Passive};
  EXPECT_EQ(CellName(finite, Language::English), "first person plural, perfect passive");
  Features future_imperative{.number = Number::Singular,
                             .person = Person::Second,
                             .tense = Tense::Future,
                             .mood = Mood::Imperative,
                             .voice = Voice::Active};
  EXPECT_EQ(CellName(future_imperative, Language::English),
            "second person singular, future imperative");
  Features comparative{.grammatical_case = Case::Genitive,
                       .number = Number::Plural,
                       .gender = Gender::Feminine,
                       .degree = Degree::Comparative};
  EXPECT_EQ(CellName(comparative, Language::English), "comparative, genitive plural, feminine");
  EXPECT_EQ(CellName(comparative, Language::German), "Komparativ, Genitiv Plural, feminin");
  Features infinitive{
      .tense = Tense::Perfect, .voice = Voice::Passive, .verbal = Verbal::Infinitive};
  EXPECT_EQ(CellName(infinitive, Language::English), "perfect passive infinitive");
  EXPECT_EQ(CellName(infinitive, Language::French), "infinitif parfait passif");
  Features supine{.grammatical_case = Case::Accusative, .verbal = Verbal::Supine};
  EXPECT_EQ(CellName(supine, Language::English), "supine, accusative");
  Features adverb{.degree = Degree::Superlative, .verbal = Verbal::Adverb};
  EXPECT_EQ(CellName(adverb, Language::English), "superlative adverb");
  EXPECT_EQ(CellName(Features{}, Language::English), "");
}

TEST(GrammarTermsTest, HeadingsOfAVerbsBlocks) {
  EXPECT_EQ(VoiceMoodHeading(Voice::Active, Mood::Indicative, Language::English),
            "Active: indicative");
  EXPECT_EQ(VoiceMoodHeading(Voice::Passive, Mood::Subjunctive, Language::French),
            "Passif : subjonctif");
  EXPECT_EQ(VoiceMoodHeading(Voice::None, Mood::Imperative, Language::German), "Imperativ");
  EXPECT_EQ(Capitalized("génitif pluriel"), "Génitif pluriel");
}

}  // namespace
}  // namespace verbarium::paradigm
