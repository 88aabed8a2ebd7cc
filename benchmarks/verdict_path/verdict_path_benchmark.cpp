// From the student's Enter to the feedback window on screen, in the declension drill, with
// the verdict kept in a store that already holds 1,000,000 verdicts (generated here): the
// judging, the verdict built from the window, its commit and the Wrong window's showing.
// Reports the mean and, as counters, the 99th percentile and the worst case, and the
// longest the event loop was held during the feedback's steps that follow (until the box
// is given back): a screen reader hears nothing while the loop is held. The second
// benchmark answers right, pass after pass, through each pass's end and the next opening;
// the third does so over the shipped lexicon, through the nine classes, with near misses.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/lexicon.h"
#include "base/random.h"
#include "drills/declension/declension_exercise.h"
#include "drills/declension/declination_choose.h"
#include "drills/declension/declination_window.h"
#include "drills/feedback.h"
#include "drills/session.h"
#include "progress/store.h"
#include "../bench_folder.h"

namespace {

namespace fs = std::filesystem;
namespace progress = verbarium::progress;
using namespace verbarium::drills;

constexpr int kRows = 1'000'000;

using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One turn of the event loop, in milliseconds.
double EventLoopRound() {
  const auto before = Clock::now();
  QCoreApplication::processEvents();
  return MillisSince(before);
}

// The 99th percentile and the worst of `figures`, as counters named `prefix`p99_ms, max_ms.
void ReportTail(benchmark::State& state, std::vector<double>& figures, const std::string& prefix) {
  std::sort(figures.begin(), figures.end());
  state.counters[prefix + "p99_ms"] = figures[figures.size() * 99 / 100];
  state.counters[prefix + "max_ms"] = figures.back();
}

void OneNounLexicon(verbarium::base::AppState& app) {
  app.lexicon.NounCount[1] = 1;
  app.lexicon.Nouns[1][1] = {"f", "puell", "", "girl", "", "", ""};
}

void Fill(const fs::path& folder) {
  std::unique_ptr<progress::Store> store = progress::Store::Open(folder, nullptr);
  sqlite3_exec(store->connection(), "BEGIN", nullptr, nullptr, nullptr);
  for (int n = 0; n < kRows; ++n) {
    progress::Verdict v;
    v.item = progress::NounItem(n % 9 + 1, "puella" + std::to_string(n % 480), n % 10);
    v.expected = "puellae";
    v.right = n % 3 != 0;
    v.given = v.right ? v.expected : "puellis";
    v.seconds = 2.5;
    v.at_ms = 1'700'000'000'000 + static_cast<std::int64_t>(n) * 2'000;
    store->Record(v);
  }
  sqlite3_exec(store->connection(), "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_wal_checkpoint_v2(store->connection(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                            nullptr);
}

void BM_EnterToTheFeedbackWindow(benchmark::State& state) {
  BenchFolder folder;
  Fill(folder.path);
  verbarium::base::AppState app(folder.path);
  app.settings.DelayFactor = 0;
  OneNounLexicon(app);
  Session session(app);
  session.OpenProgress();
  // The store is open before the first verdict, as it is once the exercise has opened.
  if (session.progress_store() == nullptr) {
    state.SkipWithError("the store did not open");
    return;
  }
  DeclensionExercise exercise(session);
  session.Open(exercise);
  exercise.chooser()->DeclinationList().setCurrentRow(0);
  exercise.chooser()->GotoDeclination();
  Declination* drill = exercise.drill();
  QCoreApplication::processEvents();

  std::vector<double> millis;
  std::vector<double> held;  // the longest round of the event loop, per verdict
  for (auto _ : state) {
    drill->DeclText(0).setText("puela");
    const auto start = Clock::now();
    drill->Judge();
    const bool shown = session.feedback().wrong().isVisible();
    millis.push_back(MillisSince(start));
    benchmark::DoNotOptimize(shown);
    state.PauseTiming();
    // The feedback window's steps, with no pause, give the box back.
    double longest = 0;
    while (session.feedback().IsServing()) longest = std::max(longest, EventLoopRound());
    longest = std::max(longest, EventLoopRound());
    held.push_back(longest);
    state.ResumeTiming();
  }
  ReportTail(state, millis, "");
  ReportTail(state, held, "held_");
  state.counters["rows_after"] = static_cast<double>(progress::InspectStore(folder.path).rows);
}
BENCHMARK(BM_EnterToTheFeedbackWindow)->Iterations(2'000)->Unit(benchmark::kMillisecond);

// Verdicts pass after pass, as a student takes the drill: every pass's end hides the drill
// window, the chooser shows and Enter opens a new drill (its tables built afresh). Timed per
// verdict: Enter to the feedback window shown; and the longest round of the event loop from
// then until the next box is asked, the pass's end and the next window's opening included.
// A screen reader hears nothing while a round lasts. With `rows` > 1 the passes go through
// the chooser's rows in turn; with `near_miss_every` > 0 every so many answers are one
// letter off, so the diagnosis runs over the noun's paradigm.
void RunPasses(benchmark::State& state, verbarium::base::AppState& app, int rows,
               int near_miss_every) {
  Session session(app);
  session.OpenProgress();
  if (session.progress_store() == nullptr) {
    state.SkipWithError("the store did not open");
    return;
  }
  DeclensionExercise exercise(session);
  session.Open(exercise);
  int pass = 0;
  const auto open_drill = [&] {
    exercise.chooser()->DeclinationList().setCurrentRow(pass++ % rows);
    exercise.chooser()->GotoDeclination();
    QCoreApplication::processEvents();
  };
  open_drill();

  std::vector<double> millis;
  std::vector<double> held;
  std::vector<double> pass_end_held;
  int answers = 0;
  for (auto _ : state) {
    Declination* drill = exercise.drill();
    const int slot = exercise.progress().CurrentCase;
    QString answer = QString::fromStdString(
        exercise.tables().NounForms[exercise.CurrentDeclension()][slot]);
    const bool near_miss = near_miss_every > 0 && ++answers % near_miss_every == 0;
    if (near_miss && !answer.isEmpty()) answer.back() = answer.back() == 'x' ? 'y' : 'x';
    drill->DeclText(slot).setText(answer);
    const auto start = Clock::now();
    drill->Judge();
    const bool shown = session.feedback().IsServing();
    millis.push_back(MillisSince(start));
    benchmark::DoNotOptimize(shown);
    state.PauseTiming();
    double longest = 0;
    while (session.feedback().IsServing()) longest = std::max(longest, EventLoopRound());
    longest = std::max(longest, EventLoopRound());
    if (exercise.chooser()->isVisible()) {
      // The pass is over: the student presses Enter on the chooser.
      const auto before = Clock::now();
      open_drill();
      longest = std::max(longest, MillisSince(before));
      longest = std::max(longest, EventLoopRound());
      pass_end_held.push_back(longest);
    }
    held.push_back(longest);
    state.ResumeTiming();
  }
  ReportTail(state, millis, "");
  ReportTail(state, held, "held_");
  state.counters["passes"] = static_cast<double>(pass_end_held.size());
  // Windows and controls alive at the end: what each pass leaves behind shows here.
  state.counters["widgets_after"] = static_cast<double>(QApplication::allWidgets().size());
  state.counters["pass_end_held_max_ms"] =
      pass_end_held.empty() ? 0 : *std::max_element(pass_end_held.begin(), pass_end_held.end());
}

bool ReadShippedNouns(verbarium::base::AppState& app) {
  for (const char* data : {"data", "../data", "../../data", "../../../data"}) {
    if (!verbarium::base::ReadNounLexicon(fs::path(data) / "nouns.cfg", false, app.lexicon)) {
      return true;
    }
  }
  return false;
}

// Right answers over a one-noun lexicon.
void BM_EnterToVerdictThroughPasses(benchmark::State& state) {
  BenchFolder folder;
  Fill(folder.path);
  verbarium::base::AppState app(folder.path);
  app.settings.DelayFactor = 0;
  OneNounLexicon(app);
  RunPasses(state, app, 1, 0);
}
BENCHMARK(BM_EnterToVerdictThroughPasses)->Iterations(1'000)->Unit(benchmark::kMillisecond);

// The shipped lexicon, a noun drawn afresh for every class at each opening, the nine
// classes in turn, every eleventh answer one letter off.
void BM_EnterToVerdictShippedLexicon(benchmark::State& state) {
  BenchFolder folder;
  Fill(folder.path);
  verbarium::base::AppState app(folder.path);
  app.settings.DelayFactor = 0;
  if (!ReadShippedNouns(app)) {
    state.SkipWithError("run from the build or source folder: no data/nouns.cfg found");
    return;
  }
  RunPasses(state, app, 9, 11);
}
BENCHMARK(BM_EnterToVerdictShippedLexicon)->Iterations(1'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
