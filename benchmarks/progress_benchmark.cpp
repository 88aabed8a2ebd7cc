// The progress store at the size of years of drilling: 5,000,000 verdicts, generated once
// here in a temporary folder. Reports the cost of recording one more verdict (mean, and the
// 99th percentile as the p99_us counter), the size on disk, the time to open the store (with
// the checks of every start, and with the weekly whole check), to read and draw a
// weak-forms pass, and to read the chart of the last 60 days.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "generated_store.h"
#include "base/random.h"
#include "progress/figures.h"
#include "progress/history.h"
#include "progress/store.h"
#include "bench_folder.h"

namespace {

namespace fs = std::filesystem;
namespace progress = verbarium::progress;

constexpr int kRows = 5'000'000;

// Verdicts spread as a student's would be: many words, every cell, a third wrong.
progress::Verdict Generated(int n) {
  static const char* const kNouns[] = {"puella:", "serv", "bell", "re:x", "corpus", "manus",
                                       "re:s", "agricola", "domin", "templum"};
  progress::Verdict v;
  const int word = n % 480;
  switch (n % 6) {
    case 0:
    case 1:
      v.item = progress::NounItem(n % 9 + 1, std::string(kNouns[word % 10]) + std::to_string(word),
                                  n % 10);
      break;
    case 2:
    case 3:
      v.item = progress::VerbItem(n % 5 + 1, "ama:re" + std::to_string(word), n % 21 + 1, n % 6 + 1);
      break;
    case 4:
      v.item = progress::PronounItem(1 + 3 * (n % 5), n % 15 + 1, n % 10 + 1);
      break;
    default:
      v.item = progress::CardItem("ll-vcab.lst", "amicus" + std::to_string(word),
                                  "friend" + std::to_string(word), n % 2 == 0);
      break;
  }
  v.expected = "puella:rum";
  v.right = n % 3 != 0;
  v.given = v.right ? v.expected : "puellis";
  v.seconds = 1.0 + (n % 70) / 10.0;
  v.vowel_length = n % 4 == 0;
  if (!v.right) {
    v.diagnosis = "other-cell";
    v.diagnosis_cells = "dat.pl abl.pl";
  }
  v.at_ms = 1'700'000'000'000 + static_cast<std::int64_t>(n) * 2'000;
  return v;
}

// One store of kRows verdicts, made once for the whole run.
const fs::path& FilledFolder() {
  static const verbarium::benchmarks::BenchFolder bench_folder;
  static const fs::path folder = [] {
    verbarium::benchmarks::FillStore(bench_folder.path, kRows, Generated);
    return bench_folder.path;
  }();
  return folder;
}

double MegabytesOnDisk(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / 1e6;
}

void BM_RecordIntoFiveMillionRows(benchmark::State& state) {
  const fs::path& folder = FilledFolder();
  state.counters["size_MB"] = MegabytesOnDisk(folder);
  std::unique_ptr<progress::Store> store = progress::Store::Open(folder, nullptr);
  std::vector<double> micros;
  int n = kRows;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool kept = store->Record(Generated(n++));
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    benchmark::DoNotOptimize(kept);
  }
  std::sort(micros.begin(), micros.end());
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_RecordIntoFiveMillionRows)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

// What a start waits for (off the window's thread): open, the checks of every start.
void BM_OpenFiveMillionRows(benchmark::State& state) {
  const fs::path& folder = FilledFolder();
  for (auto _ : state) {
    std::unique_ptr<progress::Store> store = progress::Store::Open(folder, nullptr);
    benchmark::DoNotOptimize(store.get());
  }
}
BENCHMARK(BM_OpenFiveMillionRows)->Iterations(20)->Unit(benchmark::kMillisecond);

// Once a week: the same with the whole file checked.
void BM_OpenFiveMillionRowsWithTheWeeklyCheck(benchmark::State& state) {
  const fs::path& folder = FilledFolder();
  for (auto _ : state) {
    {
      std::unique_ptr<progress::Store> store = progress::Store::Open(folder, nullptr);
      sqlite3_exec(store->connection(), "DELETE FROM checks", nullptr, nullptr, nullptr);
    }
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<progress::Store> store = progress::Store::Open(folder, nullptr);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(store.get());
  }
}
BENCHMARK(BM_OpenFiveMillionRowsWithTheWeeklyCheck)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "My Weak Forms" as its window opens: the declension items' recent answers, and the draw.
void BM_WeakFormsPassAtFiveMillion(benchmark::State& state) {
  const fs::path& folder = FilledFolder();
  std::unique_ptr<progress::Store> store = progress::Store::Open(folder, nullptr);
  verbarium::base::ClockRandom random;
  std::size_t items = 0;
  for (auto _ : state) {
    const std::vector<progress::ItemHistory> histories =
        progress::ReadItemHistories(*store, progress::Exercise::kDeclension);
    items = histories.size();
    const std::vector<std::size_t> pass = progress::DrawWeakItems(
        histories, [](const progress::Item&) { return true; }, 1'710'000'000, random);
    benchmark::DoNotOptimize(pass.data());
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_WeakFormsPassAtFiveMillion)->Iterations(50)->Unit(benchmark::kMillisecond);

// The progress window's "Last 60 Days": every exercise's answers per local day.
void BM_LastSixtyDaysAtFiveMillion(benchmark::State& state) {
  const fs::path& folder = FilledFolder();
  std::string why;
  std::unique_ptr<progress::FigureReader> reader = progress::FigureReader::Open(folder, &why);
  // The generated verdicts end here: the chart's span is full.
  const std::int64_t last_ms = 1'700'000'000'000 + static_cast<std::int64_t>(kRows) * 2'000;
  std::int64_t answers = 0;
  for (auto _ : state) {
    const progress::DayFigures days = reader->Days(last_ms, 3600);
    answers = 0;
    for (const progress::DayFigure& day : days.Of(std::nullopt)) answers += day.answers;
  }
  state.counters["answers_in_span"] = static_cast<double>(answers);
}
BENCHMARK(BM_LastSixtyDaysAtFiveMillion)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
