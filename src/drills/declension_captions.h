#pragma once

#include <array>
#include <string>

#include "base/language.h"

namespace verbarium::drills {

// The texts of the declension chooser for an interface language (Italian and any
// unknown language use the English ones).
struct DeclinationChooseCaptions {
  const char* window;
  const char* ok;                   // SdeclOK
  const char* cancel;               // Command2
  std::array<const char*, 9> rows;  // DeclinationList, textbook order
};
const DeclinationChooseCaptions& DeclinationChooseCaptionsFor(base::Language language);

// The texts of the declension drill window.
struct DeclinationCaptions {
  const char* window;
  const char* help;      // HelpLabel
  const char* ok;        // Continue
  const char* quit;      // DeclQuitButton
  const char* singular;  // Frame1
  const char* plural;    // Frame2
};
const DeclinationCaptions& DeclinationCaptionsFor(base::Language language);

// The case labels beside the singular frame, nominative to ablative.
inline constexpr std::array<const char*, 5> kDeclCaseLabels = {" N", " G", " D", " A", "Ab"};

}  // namespace verbarium::drills
