// A whole run of the verb engine, as the drills and the quiz start it, on the shipped
// verbs.cfg.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "base/lexicon.h"
#include "base/random.h"
#include "base/settings.h"
#include "paradigm/conjugation.h"

namespace {

namespace base = verbarium::base;
namespace paradigm = verbarium::paradigm;

// The shipped lexicon when it can be found from here; otherwise a single First verb.
void FillLexicon(base::Lexicon& lexicon, bool shown) {
  for (const char* folder : {"data", "../data", "../../data"}) {
    if (!base::ReadVerbLexicon(std::filesystem::path(folder) / "verbs.cfg", shown, lexicon)) {
      return;
    }
  }
  lexicon.Count(base::VerbClass::First) = 1;
  lexicon.Verb(base::VerbClass::First, 1) = {"am",    "ama:t", "ama:v", "love",
                                             "loved", "loved", "loving"};
}

void BM_VerbEngineRun(benchmark::State& bench, bool shown) {
  base::Settings settings;
  settings.ShowVowelLength = shown ? base::kOn : base::kOff;
  const std::string mark = base::VowelMarkFor(settings);
  auto lexicon = std::make_unique<base::Lexicon>();
  FillLexicon(*lexicon, shown);
  auto tables = std::make_unique<paradigm::ConjugationTables>();
  base::ClockRandom random;
  for (auto _ : bench) {
    paradigm::RunVerbEngine(*tables, *lexicon, base::LanguageOf(settings), mark, random);
    benchmark::DoNotOptimize(tables->VerbForms[1][1].data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_VerbEngineRun, vowel_length_shown, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VerbEngineRun, vowel_length_hidden, false)->Unit(benchmark::kMicrosecond);

}  // namespace
