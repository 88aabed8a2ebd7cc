#pragma once

#include <array>

#include "base/language.h"

namespace verbarium::drills {

// The texts of the pronoun chooser (French, Italian and any unknown language use the
// English ones).
struct PronounChooserCaptions {
  const char* window;
  const char* ok;                   // PronounChooseOK
  const char* cancel;               // PronounChooseCancel
  std::array<const char*, 5> rows;  // PronounChooseList
};
const PronounChooserCaptions& PronounChooserCaptionsFor(base::Language language);

// The texts of the pronoun drill window. French and Italian (and unknown languages)
// keep the window's own design texts.
struct PronounSingularCaptions {
  const char* window;
  const char* ok;    // Pcontinue
  const char* quit;  // PronounQuit
  const char* help;  // Label16
};
const PronounSingularCaptions& PronounSingularCaptionsFor(base::Language language);

// The group title of PronounSingLabel for a group base (1, 4, 7, 10, 13); French,
// Italian and unknown languages use the English titles.
const char* PronounGroupTitle(int group_base, base::Language language);

// The captions of Frame1..Frame3 for a group and page (0 singular, 1 plural), the same in
// every language.
std::array<const char*, 3> PronounFrameCaptions(int group_base, int page);

// The case labels beside each frame, nominative to ablative.
inline constexpr std::array<const char*, 5> kPronounCaseLabels = {"N", "G", "D", "A", "Ab"};

inline constexpr const char* kPluralLabelCaption = "Plural";

}  // namespace verbarium::drills
