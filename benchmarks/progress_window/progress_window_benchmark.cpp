// The Progress window opening over a store of 5,000,000 verdicts, generated here: from
// the window's construction (which reads the store and the first map's figures) to its
// first map drawn (its confusions and words follow it). Each map's tab with its side
// panes, the chart and the print-out are timed as well.
// Run with QT_QPA_PLATFORM=offscreen (the default here) or under a display.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <memory>
#include <string>

#include "base/app_state.h"
#include "generated_store.h"
#include "progress/store.h"
#include "reference/progress_window.h"

namespace {

namespace fs = std::filesystem;
namespace progress = verbarium::progress;
namespace reference = verbarium::reference;

constexpr int kRows = 5'000'000;
constexpr std::int64_t kDayMs = 86'400'000;

// A student's year: every exercise, many words, a third wrong, a diagnosis on most misses,
// 1,000,000 verdicts over 365 days up to now.
progress::Verdict Generated(int n, std::int64_t now) {
  static const char* const kNouns[] = {"puella", "servus", "bellum",   "rex",     "corpus",
                                       "manus",  "res",    "agricola", "dominus", "templum"};
  progress::Verdict v;
  const int word = n % 240;
  switch (n % 8) {
    case 0:
    case 1:
      v.item = progress::NounItem(n % 9 + 1, std::string(kNouns[word % 10]) + std::to_string(word),
                                  n % 10);
      break;
    case 2:
    case 3:
      v.item = progress::VerbItem(n % 8 + 1, "amare" + std::to_string(word), n % 21 + 1, n % 6 + 1);
      break;
    case 4:
      v.item = progress::PronounItem(1 + 3 * (n % 5), n % 15 + 1, n % 10 + 1);
      break;
    case 5:
      v.item = progress::VerbQuizItem("amabat" + std::to_string(word % 40), n % 8 + 1, n % 126 + 1,
                                      n % 8 + 1, n % 21 + 1, n % 6 + 1);
      break;
    case 6:
      v.item = progress::NounQuizItem("puellae" + std::to_string(word % 40), n % 9 + 1, n % 10,
                                      "First", {});
      break;
    default:
      v.item = progress::CardItem("ll-vcab.lst", "amicus" + std::to_string(word),
                                  "friend" + std::to_string(word), n % 2 == 0);
      break;
  }
  v.expected = "puellarum";
  v.right = n % 3 != 0;
  v.given = v.right ? v.expected : "puellis" + std::to_string(n % 7);
  v.seconds = 1.0 + (n % 70) / 10.0;
  if (!v.right && n % 4 != 0) {
    v.diagnosis = n % 2 == 0 ? "other_cell" : "one_letter";
    v.diagnosis_cells = n % 2 == 0 ? "dat.pl,abl.pl" : "";
  }
  v.at_ms = now - 365 * kDayMs + static_cast<std::int64_t>(n) * (365 * kDayMs / kRows);
  return v;
}

const fs::path& FilledFolder() {
  static const verbarium::benchmarks::BenchFolder bench_folder;
  static const fs::path folder = [] {
    const std::int64_t now = progress::NowMs();
    verbarium::benchmarks::FillStore(bench_folder.path, kRows,
                                     [now](int n) { return Generated(n, now); });
    return bench_folder.path;
  }();
  return folder;
}

// From nothing to the first map on screen.
void BM_OpenAndDrawTheFirstMap(benchmark::State& state) {
  verbarium::base::AppState app(FilledFolder());
  for (auto _ : state) {
    auto* window = new reference::ProgressWindow(app);
    window->show();
    window->findChild<QTableView*>("ProgressMapNouns")->viewport()->repaint();
    benchmark::DoNotOptimize(window);
    state.PauseTiming();
    delete window;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAndDrawTheFirstMap)->Iterations(10)->Unit(benchmark::kMillisecond);

// The same, and then what follows the first map: its confusions and its words.
void BM_OpenWithSidePanes(benchmark::State& state) {
  verbarium::base::AppState app(FilledFolder());
  for (auto _ : state) {
    auto* window = new reference::ProgressWindow(app);
    window->show();
    window->repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window);
    state.PauseTiming();
    delete window;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWithSidePanes)->Iterations(5)->Unit(benchmark::kMillisecond);

// Each further tab, the first time it is shown: its figures read and drawn.
void BM_ShowTab(benchmark::State& state) {
  verbarium::base::AppState app(FilledFolder());
  const int tab = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto* window = new reference::ProgressWindow(app);
    window->show();
    QApplication::processEvents();
    state.ResumeTiming();
    window->tabs()->setCurrentIndex(tab);
    window->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    delete window;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowTab)
    ->ArgName("tab")
    ->DenseRange(1, reference::ProgressWindow::kDaysTab)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_SavePdf(benchmark::State& state) {
  verbarium::base::AppState app(FilledFolder());
  const std::string pdf = (FilledFolder() / "progress.pdf").string();
  for (auto _ : state) {
    state.PauseTiming();
    auto* window = new reference::ProgressWindow(app);
    state.ResumeTiming();
    benchmark::DoNotOptimize(window->SavePdf(QString::fromStdString(pdf)));
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SavePdf)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  FilledFolder();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
