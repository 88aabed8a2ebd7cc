#include "editors/manager_exercise.h"

#include "editors/noun_handler.h"
#include "editors/verb_manager.h"

namespace verbarium::editors {

ManagerExercise::ManagerExercise(base::AppState& state, Factory make)
    : state_(state), make_(std::move(make)) {}

ManagerExercise::~ManagerExercise() { delete window_.data(); }

void ManagerExercise::Open() {
  if (!window_) window_ = make_(state_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

std::unique_ptr<ManagerExercise> MakeVerbManagerExercise(base::AppState& state) {
  return std::make_unique<ManagerExercise>(
      state, [](base::AppState& s) -> ManagerWindow* { return new VerbManager(s); });
}

std::unique_ptr<ManagerExercise> MakeNounManagerExercise(base::AppState& state) {
  return std::make_unique<ManagerExercise>(
      state, [](base::AppState& s) -> ManagerWindow* { return new NounHandler(s); });
}

bool ManagerExercise::MayEnd(const std::function<void()>& resume) {
  if (!window_ || !window_->Modified()) return true;
  window_->show();
  window_->raise();
  window_->activateWindow();
  window_->Leave(resume);
  return false;
}

}  // namespace verbarium::editors
