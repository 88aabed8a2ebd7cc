#pragma once

#include <QPointer>

#include "drills/exercise.h"
#include "drills/pronouns/pronoun_drill.h"
#include "paradigm/pronouns.h"

namespace verbarium::drills {

class PronounChooser;
class PronounSingular;
class Session;

// The pronoun drill: its chooser (loaded on first use and kept for the run), a new drill
// window for each drill, the PronounDone flags a drill leaves for the next, and the
// pronoun tables its windows build.
class PronounExercise : public Exercise {
 public:
  explicit PronounExercise(Session& session);
  ~PronounExercise() override;

  Opening opening() const override { return {true, ExerciseKind::Pronouns, true}; }
  // Shows PronounChooser.
  void Open() override;

  Session& session() const { return session_; }
  PronounDoneFlags& pronoun_done() { return pronoun_done_; }
  paradigm::PronounTables& tables() { return tables_; }

  PronounChooser& LoadChooser();
  PronounChooser* chooser() const;
  // A new drill window of the group that starts at `group_base` (the previous one, if
  // any, unloads).
  PronounSingular& LoadDrill(int group_base);
  PronounSingular* drill() const;

 private:
  Session& session_;
  PronounDoneFlags pronoun_done_{};
  paradigm::PronounTables tables_;
  QPointer<PronounChooser> chooser_;
  QPointer<PronounSingular> drill_;
};

}  // namespace verbarium::drills
