#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "drills/verb_quiz/quiz_inclusion.h"

namespace verbarium::drills {

// The quiz's own names (index = position in IncludedConjugations 0..7 or IncludedTenses
// 0..20). French, Italian and unknown languages use the English names. Empty out of range.
std::string QuizConjName(base::Language language, int position);
std::string QuizTenseName(base::Language language, int position);

// One entry of a drop-down list: the name shown and the position it stands for.
struct QuizListEntry {
  int position;
  std::string name;
  bool operator==(const QuizListEntry&) const = default;
};

// The entries of QuizConjList and QuizTenseList: every included position in order.
std::vector<QuizListEntry> QuizConjListEntries(const QuizInclusion& inclusion,
                                               base::Language language);
std::vector<QuizListEntry> QuizTenseListEntries(const QuizInclusion& inclusion,
                                                base::Language language);

// The caption of QuizYourAnswer for the student's choices (person 1..3, singular or
// plural, the texts of the two lists' selected entries). Empty in French, Italian and
// Spanish.
std::string BuildYourAnswerText(base::Language language, int person, bool plural,
                                std::string_view tense_text, std::string_view conj_text);

// One reading of a form (conjugation 1..8, slot 1..126) as "?" writes it: the person
// piece (English, German, Latin only), "Sing., " or "Plur., ", the tense's drill name,
// ", " and the quiz's name of the conjugation.
std::string CorrectAnswerText(base::Language language, int conjugation, int slot);

// The title of the answer panel: as designed, and while "?" shows the correct answer
// (none for the languages whose label stays as it is).
std::string YourAnswerLabelText(base::Language language);
std::optional<std::string> CorrectAnswerLabelText(base::Language language);

}  // namespace verbarium::drills
