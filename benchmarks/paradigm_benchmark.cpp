// A whole run of the verb engine, as the drills and the quiz start it, on the shipped
// verbs.cfg.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/app_state.h"
#include "base/lexicon.h"
#include "paradigm/conjugation.h"
#include "paradigm/grammar_labels.h"
#include "paradigm/irregular_verbs.h"

namespace {

using verbarium::base::AppState;

// The shipped lexicon when it can be found from here; otherwise a single First verb.
void FillLexicon(AppState& state) {
  const bool shown = verbarium::base::IsOn(state.settings.ShowVowelLength);
  for (const char* folder : {"data", "../data", "../../data"}) {
    if (!verbarium::base::ReadVerbLexicon(std::filesystem::path(folder) / "verbs.cfg", shown,
                                         state.lexicon)) {
      return;
    }
  }
  state.lexicon.Count(verbarium::base::VerbClass::First) = 1;
  state.lexicon.Verb(verbarium::base::VerbClass::First, 1) = {"am",    "ama:t", "ama:v", "love",
                                                             "loved", "loved", "loving"};
}

void BM_VerbEngineRun(benchmark::State& bench, bool shown) {
  AppState state;
  state.settings.ShowVowelLength = shown ? verbarium::base::kOn : verbarium::base::kOff;
  state.SyncVowelMark();
  FillLexicon(state);
  for (auto _ : bench) {
    verbarium::paradigm::PreparePersonGlosses(state);
    verbarium::paradigm::BuildFirstSecondConjugations(state);
    verbarium::paradigm::BuildThirdFourthConjugations(state);
    verbarium::paradigm::BuildIrregularVerbs(state);
    benchmark::DoNotOptimize(state.conjugation.VerbForms[1][1].data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_VerbEngineRun, vowel_length_shown, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VerbEngineRun, vowel_length_hidden, false)->Unit(benchmark::kMicrosecond);

}  // namespace
