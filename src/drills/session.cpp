#include "drills/session.h"

#include <QObject>
#include <QWidget>

#include <chrono>

#include "base/app_state.h"
#include "ui/pointer.h"

namespace verbarium::drills {

Session::Session(base::AppState& state, QWidget* main_window)
    : state_(state),
      main_window_(main_window),
      feedback_(std::make_unique<Feedback>(state, score_)),
      context_(std::make_unique<QObject>()) {}

Session::~Session() {
  // The opening thread ends first; then the context goes, and with it a report still
  // queued for a session that is no more.
  if (opening_.valid()) opening_.wait();
  context_.reset();
}

void Session::SetMainWindow(QWidget& main_window) { main_window_ = &main_window; }

void Session::ShowMainWindow() {
  if (main_window_) ShowWindow(*main_window_);
}

void Session::ShowWindow(QWidget& window) {
  window.show();
  window.activateWindow();
}

void Session::HideMainWindow() {
  if (main_window_) main_window_->hide();
}

progress::Store* Session::progress_store() {
  OpenProgress();
  if (opening_.valid()) FinishOpening();
  return store_.get();
}

void Session::OpenProgress() {
  if (!state_.preferences.keep_progress || store_tried_) return;
  store_tried_ = true;
  opening_ = std::async(std::launch::async, [this, folder = state_.folder] {
    Opened opened;
    opened.store = progress::Store::Open(folder, &opened.report);
    // Queued to the event loop; dropped with the context when the session ends first.
    QMetaObject::invokeMethod(context_.get(), [this] { FinishOpening(); }, Qt::QueuedConnection);
    return opened;
  });
}

void Session::FinishOpening() {
  if (!opening_.valid()) return;
  Opened opened = opening_.get();
  store_ = std::move(opened.store);
  // The verdicts given meanwhile, in the order given.
  if (store_) {
    for (const progress::Verdict& verdict : before_open_) store_->Record(verdict);
  }
  before_open_.clear();
  if (!store_) {
    Tell(progress::Notice::kNotKept, {});
  } else if (opened.report.outcome == progress::OpenOutcome::kSetAside) {
    Tell(progress::Notice::kSetAside, opened.report.set_aside.filename().string());
  }
}

void Session::Tell(progress::Notice notice, const std::string& file) noexcept {
  if (notice == progress::Notice::kNotKept) {
    if (not_kept_told_) return;
    not_kept_told_ = true;
  }
  try {
    if (notice_handler_) notice_handler_(notice, file);
  } catch (...) {
  }
}

bool Session::Record(const progress::Verdict& verdict) noexcept {
  if (!state_.preferences.keep_progress) return false;
  try {
    OpenProgress();
    if (opening_.valid()) {
      // An opening takes a millisecond or two, and a verdict committed before it shows
      // survives a kill; one still opening past that (a large store's weekly check, a
      // migration waiting on another program's lock) leaves the verdict waiting in memory
      // rather than the window waiting for the store.
      if (opening_.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        before_open_.push_back(verdict);
        return true;
      }
      FinishOpening();
    }
  } catch (...) {
    return false;
  }
  if (!store_) return false;
  const bool kept = store_->Record(verdict);
  try {
    if (const std::optional<std::filesystem::path> moved = store_->TakeSetAside()) {
      Tell(progress::Notice::kSetAside, moved->filename().string());
    }
  } catch (...) {
  }
  if (!kept && !store_->usable()) Tell(progress::Notice::kNotKept, {});
  return kept;
}

std::size_t Session::FinishRecording() {
  try {
    if (opening_.valid()) FinishOpening();
  } catch (...) {
  }
  if (!store_) return before_open_.size();
  // As long as another copy's write may take; a lock held longer than this is another
  // program's, and what waits for it is not kept.
  return store_->Flush(std::chrono::seconds(2));
}

void Session::SetKeepProgress(bool on) {
  state_.preferences.keep_progress = on;
  base::SavePreferences(state_.File(base::kPreferencesFileName), state_.preferences);
  if (on) OpenProgress();
}

void Session::Open(Exercise& exercise) {
  // The store opens as the student leaves the main window for an exercise: a run spent in
  // the main window never loads it, and it is open before the first answer can be given.
  OpenProgress();
  const Exercise::Opening opening = exercise.opening();
  if (opening.hourglass) ui::ShowHourglass();
  if (opening.kind) SetExerciseKind(*opening.kind);
  if (opening.hides_main_window) HideMainWindow();
  exercise.Open();
}

}  // namespace verbarium::drills
