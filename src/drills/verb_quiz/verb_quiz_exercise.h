#pragma once

#include <QPointer>

#include "drills/exercise.h"
#include "drills/verb_quiz/quiz_inclusion.h"

namespace verbarium::drills {

class Probatio;
class QuizInclude;
class Session;

// The verb quiz as one exercise: its two windows and the QuizInclusion it carries
// through the run. The inclusion is read from the settings when the exercise is made
// (after the start-up read) and written back into them whenever it changes, so the
// settings file holds it at exit.
class VerbQuizExercise : public Exercise {
 public:
  explicit VerbQuizExercise(Session& session);
  ~VerbQuizExercise() override;

  // The quiz sets ExerciseKind itself, before each verdict.
  Opening opening() const override { return {true, std::nullopt, true}; }

  Session& session() const { return session_; }
  QuizInclusion& inclusion() { return inclusion_; }
  // Writes the inclusion into the settings.
  void StoreInclusion();

  // The main window's Quiz button (the main window is hidden): Probatio opens.
  void Open() override;
  // Probatio's Options: Probatio hides and QuizInclude opens.
  void ShowOptions();
  // QuizInclude's OK (the inclusion is already stored): Probatio opens afresh.
  void OptionsAccepted();
  // QuizInclude's Cancel: Probatio comes back with its question unchanged.
  void OptionsCancelled();
  // Probatio's Cancel: the quiz closes and the main window shows.
  void Leave();

  Probatio* probatio() const;
  QuizInclude* quiz_include() const;

 private:
  void LoadProbatio();
  void UnloadQuizInclude();

  Session& session_;
  QuizInclusion inclusion_;
  QPointer<Probatio> probatio_;
  QPointer<QuizInclude> quiz_include_;
};

}  // namespace verbarium::drills
