#pragma once

#include <QPointer>

#include "drills/exercise.h"
#include "drills/verb_quiz/quiz_inclusion.h"
#include "drills/verb_quiz/verb_quiz.h"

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
  // `chosen_verbs` gives the verbs of the lessons last chosen in My Words, for the option
  // "From My Words" (none offered without it).
  explicit VerbQuizExercise(Session& session, VerbQuiz::ChosenVerbs chosen_verbs = {});
  ~VerbQuizExercise() override;

  // The quiz sets ExerciseKind itself, before each verdict.
  Opening opening() const override { return {true, std::nullopt, true}; }

  Session& session() const { return session_; }
  QuizInclusion& inclusion() { return inclusion_; }
  // "From My Words", for the run: whether the quiz draws from the chosen verbs.
  bool from_words() const { return from_words_; }
  void SetFromWords(bool on) { from_words_ = on; }
  // Whether a chosen verb can be asked under `inclusion`.
  bool HasChosenVerbs(const QuizInclusion& inclusion) const;
  const VerbQuiz::ChosenVerbs& chosen_verbs() const { return chosen_verbs_; }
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
  VerbQuiz::ChosenVerbs chosen_verbs_;
  bool from_words_ = false;
  QPointer<Probatio> probatio_;
  QPointer<QuizInclude> quiz_include_;
};

}  // namespace verbarium::drills
