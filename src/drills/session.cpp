#include "drills/session.h"

#include <QWidget>

#include "base/app_state.h"
#include "ui/pointer.h"

namespace verbarium::drills {

Session::Session(base::AppState& state, QWidget* main_window)
    : state_(state),
      main_window_(main_window),
      feedback_(std::make_unique<Feedback>(state, score_)) {}

Session::~Session() = default;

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

void Session::Open(Exercise& exercise) {
  const Exercise::Opening opening = exercise.opening();
  if (opening.hourglass) ui::ShowHourglass();
  if (opening.kind) SetExerciseKind(*opening.kind);
  if (opening.hides_main_window) HideMainWindow();
  exercise.Open();
}

}  // namespace verbarium::drills
