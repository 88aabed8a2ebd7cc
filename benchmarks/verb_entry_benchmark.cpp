// Verbs read from their principal parts and conjugated in full: a word file's worth of
// 2,000 entries, and one verb's whole paradigm.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "words/verb_entry.h"

namespace {

namespace words = verbarium::words;
namespace paradigm = verbarium::paradigm;

// 2,000 entries: the five conjugations, deponents, semi-deponents and irregular verbs in
// turn, each regular one on a root of its own so that nothing is read twice.
std::vector<std::string> Entries() {
  const char* templates[] = {
      "%o:, %a:re, %a:vi:, %a:tum love",  "%eo:, %e:re, %ui:, %itum warn",
      "%o:, %ere, %i:, %tum rule",        "%io:, %ere, %i:, %tum take",
      "%io:, %i:re, %i:vi:, %i:tum hear", "%or, %a:ri:, %a:tus sum urge",
      "%eor, %e:ri:, %itus sum fear",     "%or, %i:, %tus sum follow",
      "%ior, %i:ri:, %i:tus sum get",     "%eo:, %e:re, %sus sum dare",
      "amo, amare, amavi, amatum",        "moneo, -e:re, -ui:, -itum",
  };
  const char* irregular[] = {"sum, esse, fui:, futu:rus",    "possum, posse, potui:",
                             "pro:sum, pro:desse, pro:fui:", "redeo:, redi:re, redii:, reditum",
                             "volo:, velle, volui:",         "aufero:, auferre, abstuli:, abla:tum",
                             "fi:o:, fieri:, factus sum",    "edo:, edere, e:di:, e:sum"};
  std::vector<std::string> entries;
  const char* letters = "bcdfglmnprstv";
  for (int k = 0; entries.size() < 2000; ++k) {
    if (k % 13 == 12) {
      entries.emplace_back(irregular[(k / 13) % 8]);
      continue;
    }
    std::string root = "c";
    root += "aeiou"[k % 5];
    root += letters[(k / 5) % 13];
    root += letters[(k / 65) % 13];
    std::string entry;
    for (const char* c = templates[k % 12]; *c != '\0'; ++c) {
      if (*c == '%')
        entry += root;
      else
        entry += *c;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void BM_ReadAndConjugate2000Verbs(benchmark::State& state) {
  const std::vector<std::string> entries = Entries();
  std::size_t refused = 0;
  for (auto _ : state) {
    std::size_t cells = 0;
    refused = 0;
    for (const auto& entry : entries) {
      const words::EntryResult read = words::ReadVerbEntry(entry);
      if (const auto* word = std::get_if<paradigm::Word>(&read))
        cells += words::ConjugateVerbWord(*word).cells.size();
      else
        ++refused;
    }
    benchmark::DoNotOptimize(cells);
  }
  state.counters["refused"] = static_cast<double>(refused);
}
BENCHMARK(BM_ReadAndConjugate2000Verbs)->Unit(benchmark::kMillisecond);

void BM_OneVerbWholeParadigm(benchmark::State& state, const char* entry) {
  const paradigm::Word word = std::get<paradigm::Word>(words::ReadVerbEntry(entry));
  for (auto _ : state) {
    paradigm::Paradigm p = words::ConjugateVerbWord(word);
    benchmark::DoNotOptimize(p.cells.data());
  }
}
BENCHMARK_CAPTURE(BM_OneVerbWholeParadigm, amo, "amo:, ama:re, ama:vi:, ama:tum")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneVerbWholeParadigm, fero, "fero:, ferre, tuli:, la:tum")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneVerbWholeParadigm, hortor, "hortor, horta:ri:, horta:tus sum")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
