// The form finder's index over the shipped lexicon, built as the Tables window builds it
// when it opens: the word list and the reverse index of every form. Must stay under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "base/lexicon.h"
#include "reference/form_index.h"
#include "reference/paradigm_table.h"

namespace {

namespace base = verbarium::base;
namespace reference = verbarium::reference;

// The shipped lexicon with its colons, as the window reads it for the index.
std::unique_ptr<base::Lexicon> ShippedLexicon() {
  for (const char* folder : {"data", "../data", "../../data"}) {
    auto lexicon = std::make_unique<base::Lexicon>();
    const std::filesystem::path path(folder);
    if (!base::ReadVerbLexicon(path / "verbs.cfg", true, *lexicon) &&
        !base::ReadNounLexicon(path / "nouns.cfg", true, *lexicon)) {
      return lexicon;
    }
  }
  throw std::runtime_error("run from the build or source folder: no data/verbs.cfg found");
}

void BM_BuildFormIndex(benchmark::State& bench) {
  const auto lexicon = ShippedLexicon();
  std::size_t forms = 0;
  for (auto _ : bench) {
    const reference::FormIndex index(*lexicon, reference::ReferenceWords(*lexicon, ":"),
                                     base::CaseOrder::kNGDAAb, ":");
    forms = index.size();
    benchmark::DoNotOptimize(forms);
  }
  bench.counters["distinct_forms"] = static_cast<double>(forms);
}
BENCHMARK(BM_BuildFormIndex)->Unit(benchmark::kMillisecond);

// The rest of what the window builds when it opens: every word's table with its labels,
// from which the finder names its cells.
void BM_TablesOfEveryWord(benchmark::State& bench) {
  const auto lexicon = ShippedLexicon();
  for (auto _ : bench) {
    std::size_t rows = 0;
    for (const reference::ReferenceWord& word : reference::ReferenceWords(*lexicon, ":")) {
      rows += reference::BuildWordTable(*lexicon, word, base::Language::Latin,
                                        base::CaseOrder::kNGDAAb, ":")
                  .blocks.size();
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_TablesOfEveryWord)->Unit(benchmark::kMillisecond);

void BM_FindForm(benchmark::State& bench) {
  const auto lexicon = ShippedLexicon();
  const reference::FormIndex index(*lexicon, reference::ReferenceWords(*lexicon, ":"),
                                   base::CaseOrder::kNGDAAb, ":");
  for (auto _ : bench) benchmark::DoNotOptimize(index.Find("ama:visse:tis").size());
}
BENCHMARK(BM_FindForm);

}  // namespace
