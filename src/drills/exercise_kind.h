#pragma once

namespace verbarium::drills {

// Which exercise the feedback windows serve. Every kind has its exercise object; the
// last four have no window yet.
enum class ExerciseKind { Declination, Conjugation, Pronouns, Vcabtester, Quiz, NounQuiz };

// The system's own name of a kind ("Declination", "Pronouns", ...).
constexpr const char* ExerciseKindName(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::Declination:
      return "Declination";
    case ExerciseKind::Conjugation:
      return "Conjugation";
    case ExerciseKind::Pronouns:
      return "Pronouns";
    case ExerciseKind::Vcabtester:
      return "Vcabtester";
    case ExerciseKind::Quiz:
      return "Quiz";
    case ExerciseKind::NounQuiz:
      return "NounQuiz";
  }
  return "";
}

}  // namespace verbarium::drills
