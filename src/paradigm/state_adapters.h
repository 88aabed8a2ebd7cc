#pragma once

// The builders as the windows call them today, on the shared AppState. They last only
// until every window calls the builders with what they read; nothing new calls these.

#include <optional>
#include <string>

namespace verbarium::base {
struct AppState;
}

namespace verbarium::paradigm {

// Each reads settings, lexicon and random from the state (no random source draws
// position 1) and writes the state's tables. Where vowel length is shown the builders
// that did so set VowelMark to ":" first; otherwise they take VowelMark as the caller
// left it (":" in the quizzes).

// Sets VowelMark as above; writes state.declension.
void BuildDeclensionTable(base::AppState& state);
// Sets VowelMark as above and CurrentTense to TenseAfterVerbBuild's.
void BuildFirstSecondConjugations(base::AppState& state);
void BuildThirdFourthConjugations(base::AppState& state);
// Sets CurrentTense to TenseAfterVerbBuild's.
void BuildIrregularVerbs(base::AppState& state);
// For CurrentConjugation and CurrentTense.
void PreparePersonGlosses(base::AppState& state);
void BuildGrammarLabels(base::AppState& state);
void RunVerbEngine(base::AppState& state);
// For CurrentConjugation, CurrentTense and CurrentPerson.
std::optional<std::string> VerbGlossCaption(const base::AppState& state);
// With the current VowelMark.
void BuildPronounTable(base::AppState& state);

}  // namespace verbarium::paradigm
