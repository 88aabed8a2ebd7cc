#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "drills/exercise.h"
#include "editors/manager_window.h"

namespace verbarium::editors {

// A manager opened from the main window's Configurations menu: beside the main window,
// which stays; a second command brings the open window forward instead of opening
// another. The window reads its file afresh each time it opens and is unloaded when it
// is left.
class ManagerExercise : public drills::Exercise {
 public:
  using Factory = std::function<ManagerWindow*(base::AppState&)>;
  ManagerExercise(base::AppState& state, Factory make);
  ~ManagerExercise() override;

  Opening opening() const override { return {false, std::nullopt, false}; }
  void Open() override;
  // Unsaved changes hold the program's end back until the student saves or discards them.
  bool MayEnd(const std::function<void()>& resume) override;

  ManagerWindow* window() const { return window_.data(); }

 private:
  base::AppState& state_;
  Factory make_;
  QPointer<ManagerWindow> window_;
};

std::unique_ptr<ManagerExercise> MakeVerbManagerExercise(base::AppState& state);
std::unique_ptr<ManagerExercise> MakeNounManagerExercise(base::AppState& state);

}  // namespace verbarium::editors
