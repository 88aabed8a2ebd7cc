#pragma once

#include <QPointer>

#include "drills/declension/declension_drill.h"
#include "drills/exercise.h"
#include "paradigm/declension.h"

namespace verbarium::drills {

class Declination;
class DeclinationChoose;
class Session;

// The declension drill: its chooser (loaded on first use, unloaded by its Cancel), a new
// drill window for each pass, and what a pass leaves for the next (the slot to start
// with, CaseDone, the class being drilled) and the declension tables its windows build.
class DeclensionExercise : public Exercise {
 public:
  explicit DeclensionExercise(Session& session);
  ~DeclensionExercise() override;

  Opening opening() const override { return {true, ExerciseKind::Declination, true}; }
  // Shows DeclinationChoose.
  void Open() override;

  Session& session() const { return session_; }
  DeclensionProgress& progress() { return progress_; }
  paradigm::DeclensionTables& tables() { return tables_; }
  // The class being drilled (1..9), 0 while none is.
  int CurrentDeclension() const { return current_declension_; }
  void SetCurrentDeclension(int noun_class) { current_declension_ = noun_class; }

  DeclinationChoose& LoadChooser();
  DeclinationChoose* chooser() const;
  void UnloadChooser();
  // A new drill window for the next pass (the previous one, if any, unloads).
  Declination& LoadDrill();
  Declination* drill() const;

 private:
  Session& session_;
  DeclensionProgress progress_;
  paradigm::DeclensionTables tables_;
  int current_declension_ = 1;
  QPointer<DeclinationChoose> chooser_;
  QPointer<Declination> drill_;
};

}  // namespace verbarium::drills
