#pragma once

#include <QPointer>
#include <memory>

#include "drills/conjugation/conjugation_drill.h"
#include "drills/exercise.h"

class QWidget;

namespace verbarium::paradigm {
struct ConjugationTables;
}

namespace verbarium::drills {

class Conjugation;
class ConjugationChoose;
class Session;
class TenseMoodChooser;

// The conjugation drill: its two choosers (loaded on first use, then hidden and shown
// for the run), a new drill window for each drill, and the verb tables the drill window
// builds as it opens.
class ConjugationExercise : public Exercise {
 public:
  explicit ConjugationExercise(Session& session);
  ~ConjugationExercise() override;

  Opening opening() const override { return {true, ExerciseKind::Conjugation, true}; }
  // Shows ConjugationChoose.
  void Open() override;

  Session& session() const { return session_; }
  paradigm::ConjugationTables& tables() { return *tables_; }

  ConjugationChoose& LoadChooser();
  ConjugationChoose* chooser() const;
  TenseMoodChooser& LoadTenseMoodChooser();
  TenseMoodChooser* tense_mood_chooser() const;
  // The chooser a drill goes back to, loaded if need be.
  QWidget& ChooserWindow(ConjugationChooser chooser);

  // A new drill window (the previous one, if any, unloads): `conjugation` (1..8) from its
  // first tense, or `tense` (1..21) through the five regular conjugations.
  Conjugation& LoadConjugationDrill(int conjugation);
  Conjugation& LoadTenseDrill(int tense);
  Conjugation* drill() const;

 private:
  Session& session_;
  std::unique_ptr<paradigm::ConjugationTables> tables_;
  QPointer<ConjugationChoose> chooser_;
  QPointer<TenseMoodChooser> tense_mood_chooser_;
  QPointer<Conjugation> drill_;
};

}  // namespace verbarium::drills
