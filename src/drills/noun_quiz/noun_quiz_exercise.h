#pragma once

#include <QPointer>

#include "drills/exercise.h"
#include "drills/noun_quiz/noun_quiz_drill.h"

namespace verbarium::drills {

class NounQuiz;
class NounQuizInclude;
class Session;

// The noun quiz: its window and its options window (both loaded on first use and kept
// for the run), and the quiz itself with its tables and the declensions it draws from,
// which the run keeps too. The main window hides while the quiz is shown, so that no
// other exercise's verdicts mix with the quiz's.
class NounQuizExercise : public Exercise {
 public:
  // `chosen_nouns` gives the nouns of the lessons last chosen in My Words, for the
  // option "From My Words" (none offered without it).
  explicit NounQuizExercise(Session& session, NounQuizDrill::ChosenNouns chosen_nouns = {});
  ~NounQuizExercise() override;

  Opening opening() const override { return {true, ExerciseKind::NounQuiz, true}; }
  // Shows NounQuiz; a quiz that was left asks a new question.
  void Open() override;

  Session& session() const { return session_; }
  NounQuizDrill& drill() { return drill_; }

  NounQuiz& LoadQuiz();
  NounQuiz* quiz() const;
  NounQuizInclude& LoadInclude();
  NounQuizInclude* include() const;

 private:
  Session& session_;
  NounQuizDrill drill_;
  QPointer<NounQuiz> quiz_;
  QPointer<NounQuizInclude> include_;
};

}  // namespace verbarium::drills
