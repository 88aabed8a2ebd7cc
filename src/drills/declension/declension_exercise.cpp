#include "drills/declension/declension_exercise.h"

#include "drills/declension/declination_choose.h"
#include "drills/declension/declination_window.h"
#include "drills/session.h"

namespace verbarium::drills {

DeclensionExercise::DeclensionExercise(Session& session) : session_(session) {}

DeclensionExercise::~DeclensionExercise() {
  // The drill window first: it unregisters from the feedback windows.
  delete drill_.data();
  delete chooser_.data();
}

DeclinationChoose* DeclensionExercise::chooser() const { return chooser_; }

Declination* DeclensionExercise::drill() const { return drill_; }

void DeclensionExercise::Open() { Session::ShowWindow(LoadChooser()); }

DeclinationChoose& DeclensionExercise::LoadChooser() {
  if (!chooser_) chooser_ = new DeclinationChoose(*this);
  return *chooser_;
}

void DeclensionExercise::UnloadChooser() {
  if (!chooser_) return;
  chooser_->hide();
  chooser_->deleteLater();
  chooser_ = nullptr;
}

Declination& DeclensionExercise::LoadDrill() {
  if (drill_) drill_->Unload();
  drill_ = new Declination(*this);
  return *drill_;
}

}  // namespace verbarium::drills
