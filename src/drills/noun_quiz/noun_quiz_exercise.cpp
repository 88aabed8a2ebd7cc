#include "drills/noun_quiz/noun_quiz_exercise.h"

#include "base/app_state.h"
#include "drills/noun_quiz/noun_quiz_include.h"
#include "drills/noun_quiz/noun_quiz_window.h"
#include "drills/session.h"
#include "paradigm/declension.h"

namespace verbarium::drills {

namespace {

// The quiz always shows vowel length: its tables are built with the mark whatever the
// setting (which stays as it is, so every other window keeps its own).
NounQuizDrill::BuildTables QuizTablesOf(Session& session) {
  return [&session](paradigm::DeclensionTables& tables) {
    base::AppState& state = session.state();
    paradigm::BuildDeclensionTable(tables, state.lexicon, base::LanguageOf(state.settings), ":",
                                   *state.random);
  };
}

}  // namespace

NounQuizExercise::NounQuizExercise(Session& session, NounQuizDrill::ChosenNouns chosen_nouns)
    : session_(session), drill_(QuizTablesOf(session), *session.state().random) {
  drill_.SetChosenNouns(std::move(chosen_nouns));
}

NounQuizExercise::~NounQuizExercise() {
  // The quiz first: it unregisters from the feedback windows.
  delete quiz_.data();
  delete include_.data();
}

NounQuiz* NounQuizExercise::quiz() const { return quiz_; }

NounQuizInclude* NounQuizExercise::include() const { return include_; }

void NounQuizExercise::Open() { LoadQuiz().Enter(); }

NounQuiz& NounQuizExercise::LoadQuiz() {
  if (!quiz_) quiz_ = new NounQuiz(*this);
  return *quiz_;
}

NounQuizInclude& NounQuizExercise::LoadInclude() {
  if (!include_) include_ = new NounQuizInclude(*this);
  return *include_;
}

}  // namespace verbarium::drills
