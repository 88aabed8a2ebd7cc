// The AppState entry points the windows still call: they must keep writing the state as
// the builders once did. Goes with paradigm/state_adapters.
#include "paradigm/state_adapters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/app_state.h"
#include "base/random.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/pronouns.h"

namespace verbarium::paradigm {
namespace {

using base::ScriptedRandom;

base::AppState StateWith(bool shown, std::vector<double> draws = {}) {
  base::AppState state(".", std::make_unique<ScriptedRandom>(std::move(draws)));
  state.settings.ShowVowelLength = shown ? base::kOn : base::kOff;
  state.lexicon.Count(base::VerbClass::First) = 2;
  state.lexicon.Verb(base::VerbClass::First, 1) = {"am",    "ama:t", "ama:v", "love",
                                                   "loved", "loved", "loving"};
  state.lexicon.Verb(base::VerbClass::First, 2) = {"laud",    "lauda:t", "lauda:v", "praise",
                                                   "praised", "praised", "praising"};
  state.lexicon.NounCount[1] = 2;
  state.lexicon.Nouns[1][1] = {"f", "puell", "", "girl", "", "", ""};
  state.lexicon.Nouns[1][2] = {"f", "ros", "", "rose", "", "", ""};
  return state;
}

TEST(StateAdapters, VowelMarkIsSetWhereVowelLengthIsShownAndKeptOtherwise) {
  base::AppState shown = StateWith(true);
  shown.VowelMark = "";
  BuildDeclensionTable(shown);
  EXPECT_EQ(shown.VowelMark, ":");
  EXPECT_EQ(shown.declension.NounForms[1][4], "puella:");
  shown.VowelMark = "";
  BuildFirstSecondConjugations(shown);
  EXPECT_EQ(shown.VowelMark, ":");
  EXPECT_EQ(shown.conjugation.VerbForms[1][1], "amo:");

  // Hidden: the caller's mark stands (a quiz asks for marks regardless).
  base::AppState quiz = StateWith(false);
  quiz.VowelMark = ":";
  RunVerbEngine(quiz);
  BuildDeclensionTable(quiz);
  BuildPronounTable(quiz);
  EXPECT_EQ(quiz.VowelMark, ":");
  EXPECT_EQ(quiz.conjugation.VerbForms[1][1], "amo:");
  EXPECT_EQ(quiz.conjugation.VerbForms[kEsse][19], "fui:");
  EXPECT_EQ(quiz.declension.NounForms[1][4], "puella:");
  EXPECT_EQ(quiz.pronouns.PronounForms[1][4], "me:");
  quiz.VowelMark = "";
  BuildPronounTable(quiz);
  EXPECT_EQ(quiz.pronouns.PronounForms[1][4], "me");
}

TEST(StateAdapters, CurrentTenseKeptOnlyInParticularTenseMode) {
  for (int mode : {0, 1, 2}) {
    base::AppState state = StateWith(false);
    state.conjugation.ParticularTenseMode = mode;
    state.CurrentTense = 15;
    BuildFirstSecondConjugations(state);
    EXPECT_EQ(state.CurrentTense, mode == 1 ? 15 : 1) << mode;
    state.CurrentTense = 9;
    BuildIrregularVerbs(state);
    EXPECT_EQ(state.CurrentTense, mode == 1 ? 9 : 1) << mode;
  }
  base::AppState state = StateWith(false);
  BuildIrregularVerbs(state);
  EXPECT_EQ(dynamic_cast<ScriptedRandom&>(*state.random).drawn(), 0u);
}

TEST(StateAdapters, NoRandomSourceDrawsPositionOne) {
  base::AppState state = StateWith(false, {0.9});
  state.random.reset();
  BuildDeclensionTable(state);
  RunVerbEngine(state);
  EXPECT_EQ(state.declension.NounForms[1][0], "puella");
  EXPECT_EQ(state.declension.NounPosition[8], 1);
  EXPECT_EQ(state.conjugation.VerbForms[1][1], "amo");
}

TEST(StateAdapters, RunVerbEngineBuildsAsTheEngineDoesForTheAskedForm) {
  base::AppState state = StateWith(false, {ScriptedRandom::For(1, 2)});
  state.settings.InterfaceLanguage = "German";
  state.CurrentConjugation = 6;
  state.CurrentTense = 2;
  RunVerbEngine(state);

  base::AppState alone = StateWith(false, {ScriptedRandom::For(1, 2)});
  auto tables = std::make_unique<ConjugationTables>();
  RunVerbEngine(*tables, alone.lexicon, base::Language::German, "", *alone.random, 6, 2);
  EXPECT_EQ(state.conjugation.VerbForms, tables->VerbForms);
  EXPECT_EQ(state.conjugation.VerbForms[1][1], "laudo");
  EXPECT_EQ(state.conjugation.captions.TenseName, tables->captions.TenseName);
  EXPECT_EQ(state.conjugation.captions.TenseName, "Esse (sein)Imperfekt Indikativ");
  EXPECT_EQ(state.conjugation.PersonGlosses, tables->PersonGlosses);
  EXPECT_EQ(state.CurrentTense, 1);

  state.CurrentPerson = 2;
  state.settings.InterfaceLanguage = "English";
  PreparePersonGlosses(state);
  state.CurrentTense = 1;
  EXPECT_EQ(VerbGlossCaption(state), "he, she, it is");
}

}  // namespace
}  // namespace verbarium::paradigm
