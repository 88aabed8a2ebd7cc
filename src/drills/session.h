#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "drills/exercise.h"
#include "drills/exercise_kind.h"
#include "drills/feedback.h"
#include "drills/score.h"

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

 private:
  base::AppState& state_;
  QPointer<QWidget> main_window_;
  Score score_;
  std::unique_ptr<Feedback> feedback_;
};

}  // namespace verbarium::drills
