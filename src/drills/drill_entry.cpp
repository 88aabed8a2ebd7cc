#include "drills/drill_entry.h"

#include <QWidget>

#include "base/app_state.h"
#include "drills/declination_choose.h"
#include "drills/pronoun_chooser.h"
#include "drills/session.h"
#include "ui/pointer.h"

namespace verbarium::drills {

void OpenDeclensionExercise(base::AppState& state, QWidget& main_window) {
  Session& session = SessionOf(state, main_window);
  ui::ShowHourglass();
  state.SyncVowelMark();
  state.ExerciseKind = "Declination";
  session.HideMainWindow();
  Session::ShowWindow(session.LoadDeclinationChoose());
}

void OpenPronounExercise(base::AppState& state, QWidget& main_window) {
  Session& session = SessionOf(state, main_window);
  ui::ShowHourglass();
  state.ExerciseKind = "Pronouns";
  session.HideMainWindow();
  Session::ShowWindow(session.LoadPronounChooser());
}

}  // namespace verbarium::drills
