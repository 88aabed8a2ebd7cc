#include "drills/pronouns/pronoun_exercise.h"

#include "drills/pronouns/pronoun_chooser.h"
#include "drills/pronouns/pronoun_singular.h"
#include "drills/session.h"

namespace verbarium::drills {

PronounExercise::PronounExercise(Session& session) : session_(session) {}

PronounExercise::~PronounExercise() {
  // The drill window first: it unregisters from the feedback windows.
  delete drill_.data();
  delete chooser_.data();
}

PronounChooser* PronounExercise::chooser() const { return chooser_; }

PronounSingular* PronounExercise::drill() const { return drill_; }

void PronounExercise::Open() { Session::ShowWindow(LoadChooser()); }

PronounChooser& PronounExercise::LoadChooser() {
  if (!chooser_) chooser_ = new PronounChooser(*this);
  return *chooser_;
}

PronounSingular& PronounExercise::LoadDrill(int group_base) {
  if (drill_) drill_->Unload();
  drill_ = new PronounSingular(*this, group_base);
  return *drill_;
}

}  // namespace verbarium::drills
