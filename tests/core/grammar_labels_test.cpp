#include "paradigm/grammar_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/settings.h"
#include "paradigm/conjugation.h"

namespace verbarium::paradigm {
namespace {

const char* const kLanguages[] = {"English", "French", "Italian", "Latin", "German", "Spanish"};

// Columns: English (also French and Italian), Spanish, German, Latin.
using Names = std::array<const char*, 4>;
int Column(std::string_view language) {
  if (language == "Spanish") return 1;
  if (language == "German") return 2;
  if (language == "Latin") return 3;
  return 0;
}

const Names kConjugations[] = {
    {"First Conjugation", "Primera Conjugatión", "1. Konjugation", "Conjugatio I"},
    {"Second Conjugation", "Segunda Conjugatión", "2. Konjugation", "Conjugatio II"},
    {"Third Conjugation", "Tercera Conjugatión", "3. Konjugation", "Conjugatio III"},
    {"Fourth Conjugation", "Cuarta Conjugatión", "4. Konjugation", "Conjugatio IV"},
    {"Third Conjugation (-io)", "Cuarta Conjugatión mixta (-io)", "3. Konjugation (-io)",
     "Conjugatio III (-io)"},
    {"Esse", "Esse", "Esse (sein)", "Esse"},
    {"Velle", "Velle", "Velle (wollen)", "Velle"},
    {"", "", "", ""},
};

const Names kTenses[] = {
    {"Present Indicative", "Presente de indicativo", "Präsens Indikativ", "Praesens Indicativum"},
    {"Imperfect Indicative", "Imperfecto de indicativo", "Imperfekt Indikativ",
     "Imperfectum Indicativum"},
    {"Future Indicative", "Futuro de indicativo", "Futur Indikativ", "Futurum Indicativum"},
    {"Perfect Indicative", "Perfecto de indicativo", "Perfekt Indikativ", "Perfectum Indicativum"},
    {"Pluperfect Indicative", "Pluscuamperfecto de indicativo", "Plusquamperfekt Indikativ",
     "Plusquamperfectum Indicativum"},
    {"Future Perfect Indicative", "Futuro perfecto de indicativo", "Futur Perfekt Indikativ",
     "Futurum Perfectum Indicativum"},
    {"Present Subjunctive", "Presente subjuntivo", "Präsens Konjunktiv", "Praesens Subjunctivum"},
    {"Imperfect Subjunctive", "Imperfecto de subjuntivo", "Imperfekt Konjunktiv",
     "Imperfectum Subjunctivum"},
    {"Perfect Subjunctive", "Perfecto de subjuntivo", "Perfekt Konjunktiv",
     "Perfectum Subjunctivum"},
    {"Pluperfect Subjunctive", "Pluscuamperfecto de subjuntivo", "Plusquamperfekt Konjunktiv",
     "Plusquam Perfectum Subjunctivum"},
    {"Imperative", "Imperativo", "Imperativ", "Imperativus Modus"},
    {"Passive Present", "Presente pasivo", "Passiv Präsens", "Passivum Praesens"},
    {"Passive Imperfect", "Imperfecto pasivo", "Passiv Imperfekt",
     "Passivum Imperfectum Indicativum"},
    {"Passive Future", "Futuro pasivo", "Passiv Futur", "Passivum Futurum Indicativum"},
    {"Passive Perfect", "Perfecto pasivo", "Passiv Perfekt Indikativ",
     "Passivum Perfectum Indicativum"},
    {"Passive Pluperfect", "Pluscuamperfecto pasivo", "Passiv Plusquamperfekt Indikativ",
     "Passivum Plusquamperfectum Indicativum"},
    {"Passive Future Perfect", "Futuro perfecto pasivo", "Passiv Futur Perfekt Indikativ",
     "Passivum Futurum Perfectum Indicativum"},
    {"Passive Present Subjunctive", "Presente de subjuntivo pasivo", "Passiv Präsens Konjunktiv",
     "Passivum Praesens Subjunctivum"},
    {"Passive Imperfect Subjunctive", "Imperfecto de subjuntivo pasivo",
     "Passiv Imperfekt Konjunktiv", "Passivum Imperfectum Subjunctivum"},
    {"Passive Perfect Subjunctive", "Perfecto de subjuntivo pasivo", "Passiv Perfekt Konjunktiv",
     "Passivum Perfectum Subjunctivum"},
    {"Passive Pluperfect Subjunctive", "Pluscuamperfecto de subjuntivo pasivo",
     "Passiv Plusquamperfekt Konjunktiv", "Passivum Plusquamperfectum Subjunctivum"},
};

// The labels of one asked form (conjugation, tense) in the interface language.
struct LabelState {
  explicit LabelState(std::string language, int conjugation = 1, int tense = 1)
      : conjugation(conjugation), tense(tense) {
    settings.InterfaceLanguage = std::move(language);
  }
  void Build() { BuildGrammarLabels(labels, base::LanguageOf(settings), conjugation, tense); }
  void Prepare() { PreparePersonGlosses(labels, base::LanguageOf(settings), conjugation, tense); }
  ConjugationTables& tables() { return labels; }
  const ConjugationCaptions& captions() { return labels.captions; }
  base::Settings settings;
  int conjugation;
  int tense;
  ConjugationTables labels;
};

TEST(GrammarLabels, ConjugationNamesInEveryLanguage) {
  for (const char* language : kLanguages) {
    for (int c = 1; c <= 8; ++c) {
      LabelState s(language, c);
      s.Build();
      const char* expected = kConjugations[c - 1][Column(language)];
      EXPECT_EQ(s.tables().ConjugationNames[c], expected) << language << " " << c;
      EXPECT_EQ(ConjugationNameFor(base::ParseLanguage(language), c), expected);
      // Only the current conjugation's entry is written.
      for (int other = 0; other <= 10; ++other) {
        if (other == c) continue;
        EXPECT_EQ(s.tables().ConjugationNames[other], "") << language << c;
      }
    }
  }
}

TEST(GrammarLabels, TenseNamesInEveryLanguage) {
  for (const char* language : kLanguages) {
    LabelState s(language);
    s.Build();
    for (int tense = 1; tense <= 21; ++tense) {
      const char* expected = kTenses[tense - 1][Column(language)];
      EXPECT_EQ(s.tables().TenseNames[tense], expected) << language << " " << tense;
      EXPECT_EQ(TenseNameFor(base::ParseLanguage(language), tense), expected);
    }
    EXPECT_EQ(s.tables().TenseNames[0], "");
    for (int tense = 22; tense <= 50; ++tense) EXPECT_EQ(s.tables().TenseNames[tense], "");
  }
}

TEST(GrammarLabels, PersonGlossesInEveryLanguage) {
  const std::array<const char*, 6> english = {"I",  "you",        "he, she, it",
                                              "we", "all of you", "they"};
  const std::array<const char*, 6> german = {"ich", "du", "er/ sie/ es", "wir", "ihr", "sie"};
  for (const char* language :
       {"English", "French", "Italian", "Latin", "German", "Spanish", "Klingon"}) {
    LabelState s(language);
    s.Prepare();
    const auto& expected = std::string_view(language) == "German" ? german : english;
    EXPECT_EQ(s.tables().PersonGlosses[0], "");
    for (int p = 1; p <= 6; ++p) {
      EXPECT_EQ(s.tables().PersonGlosses[p], expected[p - 1]) << language << " " << p;
    }
  }
}

TEST(GrammarLabels, UnknownLanguageWritesNoNames) {
  LabelState s("English", 2, 3);
  s.Build();
  s.settings.InterfaceLanguage = "Klingon";
  s.conjugation = 4;
  s.Build();
  EXPECT_EQ(s.tables().ConjugationNames[4], "");
  EXPECT_EQ(s.tables().TenseNames[3], "Future Indicative");
  EXPECT_EQ(s.captions().TenseName, "Future Indicative");
  EXPECT_EQ(s.captions().Title, "");
  EXPECT_EQ(ConjugationNameFor(base::Language::Unknown, 1), "");
  EXPECT_EQ(TenseNameFor(base::Language::Unknown, 1), "");
}

TEST(GrammarLabels, NamesNotRewrittenKeepTheirLanguage) {
  LabelState s("English", 1);
  s.Build();
  s.settings.InterfaceLanguage = "German";
  s.conjugation = 2;
  s.Build();
  EXPECT_EQ(s.tables().ConjugationNames[1], "First Conjugation");
  EXPECT_EQ(s.tables().ConjugationNames[2], "2. Konjugation");
  EXPECT_EQ(s.tables().TenseNames[1], "Präsens Indikativ");
}

TEST(GrammarLabels, DrillCaptions) {
  struct Case {
    const char* language;
    int conjugation, tense;
    const char *tense_name, *title, *base_form;
  };
  // BaseForm starts as "before": only esse and velle change it.
  const Case cases[] = {
      {"English", 1, 1, "Present Indicative", "First Conjugation", "before"},
      {"Spanish", 5, 11, "Imperativo", "Cuarta Conjugatión mixta (-io)", "before"},
      {"German", 6, 1, "Präsens Indikativ", "", "Esse"},
      {"English", 6, 4, "Perfect Indicative", "", "Esse"},
      {"Latin", 7, 11, "Imperativus Modus", "", "Velle"},
      {"Latin", 5, 2, "Imperfectum Indicativum", "Conjugatio III (-io)", "before"},
      {"French", 3, 21, "Passive Pluperfect Subjunctive", "Third Conjugation", "before"},
      {"Italian", 4, 12, "Passive Present", "Fourth Conjugation", "before"},
      {"English", 8, 1, "Present Indicative", "", "before"},
      {"German", 8, 1, "Präsens Indikativ", "", "before"},
      {"Spanish", 8, 1, "Presente de indicativo", "", "before"},
      {"Latin", 8, 1, "Praesens Indicativum", "", "before"},
  };
  for (const Case& c : cases) {
    LabelState s(c.language, c.conjugation, c.tense);
    s.tables().captions.BaseForm = "before";
    s.Build();
    EXPECT_EQ(s.captions().TenseName, c.tense_name) << c.language << " " << c.conjugation;
    EXPECT_EQ(s.captions().Title, c.title) << c.language << " " << c.conjugation;
    EXPECT_EQ(s.captions().BaseForm, c.base_form) << c.language << " " << c.conjugation;
  }
}

TEST(GrammarLabels, PrepareRunsNamesTogetherAndShowsThePreviousInfinitive) {
  LabelState s("English", 1, 1);
  s.tables().ConjInfinitive[1] = "lauda:re";
  s.Prepare();
  EXPECT_EQ(s.captions().TenseName, "First ConjugationPresent Indicative");
  EXPECT_EQ(s.captions().BaseForm, "lauda:re");
  EXPECT_EQ(s.captions().Title, "First Conjugation");

  // The next preparation of an asked form shows the tense name alone.
  s.Build();
  EXPECT_EQ(s.captions().TenseName, "Present Indicative");

  LabelState esse("German", 6, 2);
  esse.tables().ConjInfinitive[6] = "esse";
  esse.Prepare();
  EXPECT_EQ(esse.captions().TenseName, "Esse (sein)Imperfekt Indikativ");
  EXPECT_EQ(esse.captions().BaseForm, "esse");
  EXPECT_EQ(esse.captions().Title, "");

  LabelState ferre("English", 8, 1);
  ferre.tables().ConjInfinitive[8] = "ferre";
  ferre.Prepare();
  EXPECT_EQ(ferre.captions().TenseName, "Present Indicative");
  EXPECT_EQ(ferre.captions().BaseForm, "ferre");
}

TEST(GrammarLabels, OutOfRangeIndicesGiveEmptyTexts) {
  for (auto [c, tense] : {std::pair{0, 0}, {-3, 1}, {11, 1}, {16, 51}, {1, -1}, {1, 60}}) {
    LabelState s("English", c, tense);
    s.Prepare();
    s.Build();
    if (c >= 1 && c <= 7) {
      EXPECT_EQ(s.captions().TenseName, "");
      EXPECT_EQ(s.captions().Title, kConjugations[c - 1][0]);
    } else {
      EXPECT_EQ(s.captions().Title, "");
    }
  }
}

}  // namespace
}  // namespace verbarium::paradigm
