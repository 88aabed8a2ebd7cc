#include "paradigm/state_adapters.h"

#include "base/app_state.h"
#include "base/random.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/grammar_labels.h"
#include "paradigm/irregular_verbs.h"
#include "paradigm/pronouns.h"
#include "paradigm/verb_glosses.h"

namespace verbarium::paradigm {
namespace {

// The state's generator; without one every draw gives position 1.
base::Random& RandomOf(base::AppState& state, base::ScriptedRandom& none) {
  return state.random ? *state.random : none;
}

// The builders that once set the mark themselves.
void MarkWhenShown(base::AppState& state) {
  if (base::IsOn(state.settings.ShowVowelLength)) state.VowelMark = ":";
}

base::Language LanguageOf(const base::AppState& state) { return base::LanguageOf(state.settings); }

}  // namespace

void BuildDeclensionTable(base::AppState& state) {
  MarkWhenShown(state);
  base::ScriptedRandom none;
  BuildDeclensionTable(state.declension, state.lexicon, LanguageOf(state), state.VowelMark,
                       RandomOf(state, none));
}

void BuildFirstSecondConjugations(base::AppState& state) {
  MarkWhenShown(state);
  state.CurrentTense =
      TenseAfterVerbBuild(state.CurrentTense, state.conjugation.ParticularTenseMode);
  base::ScriptedRandom none;
  BuildFirstSecondConjugations(state.conjugation, state.lexicon, LanguageOf(state), state.VowelMark,
                               RandomOf(state, none));
}

void BuildThirdFourthConjugations(base::AppState& state) {
  base::ScriptedRandom none;
  BuildThirdFourthConjugations(state.conjugation, state.lexicon, LanguageOf(state), state.VowelMark,
                               RandomOf(state, none));
}

void BuildIrregularVerbs(base::AppState& state) {
  BuildIrregularVerbs(state.conjugation, LanguageOf(state), state.VowelMark);
  state.CurrentTense =
      TenseAfterVerbBuild(state.CurrentTense, state.conjugation.ParticularTenseMode);
}

void PreparePersonGlosses(base::AppState& state) {
  PreparePersonGlosses(state.conjugation, LanguageOf(state), state.CurrentConjugation,
                       state.CurrentTense);
}

void BuildGrammarLabels(base::AppState& state) {
  BuildGrammarLabels(state.conjugation, LanguageOf(state), state.CurrentConjugation,
                     state.CurrentTense);
}

void RunVerbEngine(base::AppState& state) {
  PreparePersonGlosses(state);
  BuildFirstSecondConjugations(state);
  BuildThirdFourthConjugations(state);
  BuildIrregularVerbs(state);
}

std::optional<std::string> VerbGlossCaption(const base::AppState& state) {
  return VerbGlossCaption(state.conjugation, LanguageOf(state), state.CurrentConjugation,
                          state.CurrentTense, state.CurrentPerson);
}

void BuildPronounTable(base::AppState& state) {
  BuildPronounTable(state.pronouns, state.VowelMark);
}

}  // namespace verbarium::paradigm
