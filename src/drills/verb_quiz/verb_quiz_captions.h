#pragma once

#include <span>

#include "base/language.h"

namespace verbarium::drills {

// One control's caption: the objectName ("" for the window title) and its text in the
// four languages the quiz windows have texts for. French, Italian and unknown languages
// use the English text.
struct QuizCaption {
  const char* name;
  const char* english;
  const char* spanish;
  const char* german;
  const char* latin;
};

const char* QuizCaptionText(const QuizCaption& caption, base::Language language);

std::span<const QuizCaption> ProbatioCaptions();
std::span<const QuizCaption> QuizIncludeCaptions();

}  // namespace verbarium::drills
