#include "drills/verb_quiz/verb_quiz_exercise.h"

#include "base/app_state.h"
#include "base/random.h"
#include "drills/session.h"
#include "drills/verb_quiz/probatio.h"
#include "drills/verb_quiz/quiz_include.h"

namespace verbarium::drills {

VerbQuizExercise::VerbQuizExercise(Session& session, VerbQuiz::ChosenVerbs chosen_verbs)
    : session_(session),
      inclusion_(QuizInclusionOf(session.state().settings)),
      chosen_verbs_(std::move(chosen_verbs)) {}

bool VerbQuizExercise::HasChosenVerbs(const QuizInclusion& inclusion) const {
  if (!chosen_verbs_) return false;
  base::ScriptedRandom first;
  return DrawQuizWord(chosen_verbs_(), inclusion, first).has_value();
}

VerbQuizExercise::~VerbQuizExercise() {
  delete quiz_include_.data();
  delete probatio_.data();
}

Probatio* VerbQuizExercise::probatio() const { return probatio_; }
QuizInclude* VerbQuizExercise::quiz_include() const { return quiz_include_; }

void VerbQuizExercise::StoreInclusion() {
  StoreQuizInclusion(inclusion_, session_.state().settings);
}

void VerbQuizExercise::Open() {
  LoadProbatio();
  Session::ShowWindow(*probatio_);
}

void VerbQuizExercise::LoadProbatio() {
  if (probatio_) probatio_->Unload();
  probatio_ = new Probatio(*this);
}

void VerbQuizExercise::ShowOptions() {
  if (probatio_) probatio_->hide();
  UnloadQuizInclude();
  quiz_include_ = new QuizInclude(*this);
  Session::ShowWindow(*quiz_include_);
}

void VerbQuizExercise::OptionsAccepted() {
  UnloadQuizInclude();
  LoadProbatio();
  Session::ShowWindow(*probatio_);
}

void VerbQuizExercise::OptionsCancelled() {
  UnloadQuizInclude();
  if (!probatio_) LoadProbatio();
  Session::ShowWindow(*probatio_);
}

void VerbQuizExercise::Leave() {
  UnloadQuizInclude();
  if (probatio_) probatio_->Unload();
  probatio_ = nullptr;
  session_.ShowMainWindow();
}

void VerbQuizExercise::UnloadQuizInclude() {
  if (!quiz_include_) return;
  quiz_include_->hide();
  quiz_include_->deleteLater();
  quiz_include_ = nullptr;
}

}  // namespace verbarium::drills
