#pragma once

#include <QPointer>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drills/exercise.h"
#include "drills/exercise_kind.h"
#include "drills/feedback.h"
#include "drills/score.h"
#include "progress/progress_texts.h"
#include "progress/store.h"

class QObject;
class QWidget;

namespace verbarium::base {
struct AppState;
}

namespace verbarium::drills {

// The services every exercise shares, beside AppState: the one running score, the
// feedback windows with the kind they serve, and the main window to hide and show
// again. main() makes one, before the exercises and the main window; each test makes
// its own. It holds no window of any exercise.
class Session {
 public:
  explicit Session(base::AppState& state, QWidget* main_window = nullptr);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  base::AppState& state() const { return state_; }
  Score& score() { return score_; }
  Feedback& feedback() { return *feedback_; }
  // The kind the feedback windows serve; none before an exercise set one.
  std::optional<ExerciseKind> exercise_kind() const { return feedback_->exercise_kind(); }
  void SetExerciseKind(ExerciseKind kind) { feedback_->SetExerciseKind(kind); }

  void SetMainWindow(QWidget& main_window);
  void ShowMainWindow();
  void HideMainWindow();
  // Shows `window` and gives it the keyboard, as the window the student turns to next.
  static void ShowWindow(QWidget& window);

  // The steps before an exercise opens, as it asks for them (the pointer, the kind the
  // feedback windows serve, hiding the main window), then the exercise opens. The one
  // place these steps are taken.
  void Open(Exercise& exercise);

  // The progress store, opened (OpenProgress) as the first exercise opens, or here, or by the
  // first verdict, whichever comes first, and only while Keep My Progress is on; nullptr
  // when off and when the folder cannot keep it.
  progress::Store* progress_store();
  // Starts opening the store when Keep My Progress is on, away from the event loop (its
  // check reads the whole file). When it is done, the notice handler hears what the
  // student must be told, if anything: the store was set aside, or the folder cannot
  // keep progress this run. A verdict given before it is done waits in memory for it.
  void OpenProgress();
  // Keeps one verdict: committed when this returns, before the feedback window shows it,
  // unless the store is still opening or another program holds it locked: then it waits
  // in memory, in order, and is written as soon as it can be. Never waits itself. Does
  // nothing when Keep My Progress is off or the store is unusable; never throws. Returns
  // whether the verdict was kept (or waits to be).
  bool Record(const progress::Verdict& verdict) noexcept;
  // At the end of the run: waits a little for the verdicts still waiting, and says how
  // many could not be kept.
  std::size_t FinishRecording();
  // Keep My Progress: stored in the preferences file at once; turning it on opens the
  // store if it was not open.
  void SetKeepProgress(bool on);
  // Told once what went wrong with the store: set aside on opening (`file`: its new
  // name), or not kept this run (the folder cannot be written, the disk filled up).
  using NoticeHandler = std::function<void(progress::Notice, const std::string& file)>;
  void SetProgressNoticeHandler(NoticeHandler handler) {
    notice_handler_ = std::move(handler);
  }

 private:
  base::AppState& state_;
  QPointer<QWidget> main_window_;
  Score score_;
  std::unique_ptr<Feedback> feedback_;
  struct Opened {
    std::unique_ptr<progress::Store> store;
    progress::OpenReport report;
  };
  // Takes the store from the opening thread, waiting for it if need be.
  void FinishOpening();
  void Tell(progress::Notice notice, const std::string& file) noexcept;

  std::unique_ptr<progress::Store> store_;
  std::future<Opened> opening_;
  std::vector<progress::Verdict> before_open_;  // given while the store was opening
  std::unique_ptr<QObject> context_;  // where the opening thread reports back
  bool store_tried_ = false;     // OpenProgress ran while Keep My Progress was on
  bool not_kept_told_ = false;   // the student heard that progress is not kept this run
  NoticeHandler notice_handler_;
};

}  // namespace verbarium::drills
