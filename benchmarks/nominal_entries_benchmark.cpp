// Reading and inflecting a course's file of 5,000 noun and adjective entries, as a word
// file's reader does each line: the notation, the noun reader then the adjective reader,
// then every cell of the word. The whole file must take under 200 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "words/adjective_entry.h"
#include "words/entry_text.h"
#include "words/noun_entry.h"

namespace {

namespace words = verbarium::words;
namespace paradigm = verbarium::paradigm;

// Entries of every shape the readers know, with macrons as a textbook prints them; a
// file of 5,000 is these over and over, a third of them without marks.
// clang-format off
constexpr std::array<const char*, 40> kEntries = {
    "puella, -ae f. girl",      "ager, agrī m. field",        "puer, -ī m. boy",
    "fīlius, -ī m. son",         "bellum, -ī n. war",          "rēx, rēgis m. king",
    "nōmen, -inis n. name",      "corpus, -oris n. body",      "hostis, -is m. enemy",
    "urbs, urbis f. city",       "mare, maris n. sea",         "animal, -ālis n. animal",
    "turris, -is f. (i-stem)",   "manus, -ūs f. hand",         "cornū, -ūs n. horn",
    "rēs, reī f. thing",         "diēs, -ēī m. day",           "spēs, speī f. hope",
    "castra, -ōrum n. pl. camp", "dīvitiae, -ārum f. riches",  "domus, -ūs f. house",
    "vīs, vīs f. force",         "Rōma, -ae f.",               "mīles, -itis m. soldier",
    "bonus, -a, -um good",       "līber, -era, -erum free",    "pulcher, -chra, -chrum",
    "ācer, ācris, ācre sharp",   "omnis, omne every",          "fēlīx, -īcis happy",
    "ingēns, -entis huge",       "vetus, veteris old",         "ūnus, -a, -um one",
    "alius, -a, -ud other",      "facilis, -e easy",           "magnus, -a, -um great",
    "multus, -a, -um much",      "superus, -a, -um",           "prior, prius former",
    "rex, regis m. king",
};
// clang-format on
constexpr int kFileEntries = 5000;

std::vector<std::string> CourseFile() {
  std::vector<std::string> file;
  file.reserve(kFileEntries);
  for (int i = 0; i < kFileEntries; ++i) {
    std::string entry = kEntries[i % kEntries.size()];
    if (i % 3 == 2) entry = words::WithoutLength(words::ToColonNotation(entry));
    file.push_back(std::move(entry));
  }
  return file;
}

void BM_ReadAndInflectCourseFile(benchmark::State& state) {
  const std::vector<std::string> file = CourseFile();
  for (auto _ : state) {
    std::size_t cells = 0;
    for (const auto& line : file) {
      const std::string entry = words::ToColonNotation(line);
      words::EntryResult read = words::ReadNounEntry(entry);
      if (const auto* noun = std::get_if<paradigm::Word>(&read)) {
        cells += words::DeclineNounWord(*noun).cells.size();
        continue;
      }
      read = words::ReadAdjectiveEntry(entry);
      const auto* adjective = std::get_if<paradigm::Word>(&read);
      if (adjective == nullptr) {
        state.SkipWithError(("not read: " + line).c_str());
        return;
      }
      cells += words::DeclineAdjectiveWord(*adjective).cells.size();
    }
    benchmark::DoNotOptimize(cells);
  }
  state.SetItemsProcessed(state.iterations() * kFileEntries);
}
BENCHMARK(BM_ReadAndInflectCourseFile)->Unit(benchmark::kMillisecond);

}  // namespace
