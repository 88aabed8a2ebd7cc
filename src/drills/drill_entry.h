#pragma once

class QWidget;

namespace verbarium::base {
struct AppState;
}

namespace verbarium::drills {

// The main window's declension command: ExerciseKind becomes "Declination", the main
// window hides and DeclinationChoose shows (loaded on first use).
void OpenDeclensionExercise(base::AppState& state, QWidget& main_window);

// The main window's pronoun command: ExerciseKind becomes "Pronouns", the main window
// hides and PronounChooser shows (loaded on first use, then kept).
void OpenPronounExercise(base::AppState& state, QWidget& main_window);

}  // namespace verbarium::drills
