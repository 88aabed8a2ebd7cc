// One class's report: 30 students of 100,000 verdicts each (3,000,000 rows), generated
// here once for the run, read as their stores and as the CSVs `progress --csv` writes.
// Reports the time of the whole report (every input read, the figures made, the HTML page
// and the CSV written into memory) and the peak memory of the process while it runs, as
// the peak_MB counter (the kernel's high-water mark of the resident set, reset before).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "generated_store.h"
#include "progress/class_report.h"
#include "progress/store.h"
#include "progress/verdicts_csv.h"
#include "reference/class_report_html.h"

namespace {

namespace fs = std::filesystem;
namespace progress = verbarium::progress;

constexpr int kStudents = 30;
constexpr int kVerdicts = 100'000;

// A student's year: every exercise, many words, some diagnosed confusions; each student
// somewhat different (`student` shifts the words and the share right).
progress::Verdict Generated(int student, int n) {
  static const char* const kNouns[] = {"puella", "servus", "bellum", "rex", "corpus",
                                       "manus",  "res",    "agricola", "dominus", "templum"};
  progress::Verdict v;
  const int word = (n / 7 + student) % 120;
  switch (n % 6) {
    case 0:
    case 1:
      v.item = progress::NounItem(n % 9 + 1, std::string(kNouns[word % 10]) + std::to_string(word),
                                  (n / 3) % 10);
      break;
    case 2:
      v.item = progress::VerbItem(n % 8 + 1, "amare" + std::to_string(word), n % 21 + 1,
                                  (n / 5) % 6 + 1);
      break;
    case 3:
      v.item = progress::PronounItem(1 + 3 * (n % 5), (n / 2) % 15 + 1, n % 10 + 1);
      break;
    case 4:
      v.item = progress::VerbQuizItem("amabat" + std::to_string(word), n % 8 + 1, n % 126 + 1,
                                      1, 2, 3);
      break;
    default:
      v.item = progress::CardItem("ll-vcab.lst", "amicus" + std::to_string(word),
                                  "friend" + std::to_string(word), n % 2 == 0);
      break;
  }
  v.expected = "puella:rum";
  v.right = (n + student) % (3 + student % 3) != 0;
  v.given = v.right ? v.expected : "puellis";
  v.seconds = 1.0 + (n % 70) / 10.0;
  if (!v.right && n % 2 == 0) {
    v.diagnosis = "other_cell";
    v.diagnosis_cells = n % 4 == 0 ? "dat.pl" : "abl.pl";
  }
  v.at_ms = 1'790'000'000'000 + static_cast<std::int64_t>(n) * 60'000;
  return v;
}

struct Class {
  verbarium::benchmarks::BenchFolder folder;
  std::vector<progress::ClassInput> stores;
  std::vector<progress::ClassInput> csvs;
};

const Class& TheClass() {
  // Removed with its folder at the end of the run.
  static const std::unique_ptr<Class> made = [] {
    auto c = std::make_unique<Class>();
    for (int s = 0; s < kStudents; ++s) {
      const std::string name = "student" + std::to_string(s);
      const fs::path folder = c->folder.path / name;
      fs::create_directories(folder);
      verbarium::benchmarks::FillStore(folder, kVerdicts,
                                       [s](int n) { return Generated(s, n); });
      const fs::path csv = c->folder.path / (name + ".csv");
      progress::WriteVerdictsCsv(folder, csv, nullptr);
      c->stores.push_back({name, folder});
      c->csvs.push_back({name, csv});
    }
    return c;
  }();
  return *made;
}

// Resets the kernel's high-water mark of the resident set (Linux 4.0 and later).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

void Report(benchmark::State& state, const std::vector<progress::ClassInput>& inputs) {
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    const progress::ClassReport report = progress::MakeClassReport(inputs);
    std::string html = verbarium::reference::ClassReportHtml(
        report, verbarium::base::Language::English, verbarium::base::CaseOrder::kNGDAAb);
    std::string csv = progress::ClassReportCsv(report);
    benchmark::DoNotOptimize(html);
    benchmark::DoNotOptimize(csv);
    if (report.tally.answers != std::int64_t{kStudents} * kVerdicts) {
      state.SkipWithError("not every verdict was read");
    }
    peak = std::max(peak, PeakMegabytes());
  }
  state.counters["peak_MB"] = peak;
  state.counters["rows"] = static_cast<double>(kStudents) * kVerdicts;
}

void BM_ClassReportOfThirtyStores(benchmark::State& state) { Report(state, TheClass().stores); }
void BM_ClassReportOfThirtyCsvs(benchmark::State& state) { Report(state, TheClass().csvs); }

BENCHMARK(BM_ClassReportOfThirtyStores)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClassReportOfThirtyCsvs)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
