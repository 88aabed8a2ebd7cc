#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/language.h"

namespace verbarium::base {
struct Settings;
}

namespace verbarium::drills {

inline constexpr int kQuizConjugations = 8;  // positions 0..7 stand for conjugations 1..8
inline constexpr int kQuizTenses = 21;       // positions 0..20 stand for tenses 1..21

// Which conjugations and tenses the verb quiz draws from: the settings' two flag lists,
// -1 set and 0 clear (only -1 counts as set).
struct QuizInclusion {
  std::array<std::int16_t, kQuizConjugations> IncludedConjugations{};
  std::array<std::int16_t, kQuizTenses> IncludedTenses{};

  // Conjugation 1..8 and tense 1..21; false outside those ranges.
  bool ConjugationIncluded(int conjugation) const;
  bool TenseIncluded(int tense) const;

  bool operator==(const QuizInclusion&) const = default;
};

// First conjugation and Present Indicative only: the choice of an empty option window
// and of a settings file that cannot be read.
QuizInclusion DefaultQuizInclusion();

QuizInclusion QuizInclusionOf(const base::Settings& settings);
void StoreQuizInclusion(const QuizInclusion& inclusion, base::Settings& settings);

// The last tense (1..21) that holds forms of a conjugation 1..8: esse has its eleven
// active tenses and moods, velle ten (no imperative), the others and ferre all 21.
// 0 for any other number.
int LastQuizTense(int conjugation);
// The highest slot the draw can give for a conjugation (esse 66, velle 60, else 126).
int LastQuizSlot(int conjugation);

// Whether the conjugation is included and has a form in at least one included tense.
bool ConjugationDrawable(const QuizInclusion& inclusion, int conjugation);
// Whether any question at all can be drawn from `inclusion`.
bool HoldsAnyForm(const QuizInclusion& inclusion);

// A group with no flag set gets its position 0 set (both when the quiz opens and when
// the option window's OK is pressed).
void IncludeFirstWhereEmpty(QuizInclusion& inclusion);

// What the quiz draws from when it opens: a group left empty gets its position 0, and a
// choice that still holds no form at all (velle or esse with only passive tenses) is
// replaced by the defaults, so that no stored file can leave the quiz without a
// question.
void PrepareQuizInclusion(QuizInclusion& inclusion);

// The option window's OK: the boxes as ticked, with position 0 set in a group left
// empty. Refused (false, `inclusion` untouched) when that choice holds no form at all.
bool AcceptQuizOptions(const QuizInclusion& ticked, QuizInclusion& inclusion);

// The one sentence the option window shows when it refuses a choice (French and Italian
// use the English text, as the window does).
std::string NothingToDrawMessage(base::Language language);

}  // namespace verbarium::drills
