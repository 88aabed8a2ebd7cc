#pragma once

#include <array>

#include "ui/caption_table.h"

namespace verbarium::drills {

// The captions of the declension chooser: its title, SdeclOK, Command2 and the nine rows
// of DeclinationList in textbook order. Italian and any unknown language use the English
// ones.
extern const ui::CaptionTable kDeclinationChooseCaptions;

// The captions of the declension drill window: its title, HelpLabel, Continue,
// DeclQuitButton and the two frames. Italian and any unknown language use the English
// ones.
extern const ui::CaptionTable kDeclinationCaptions;

// The case labels beside the singular frame, nominative to ablative.
inline constexpr std::array<const char*, 5> kDeclCaseLabels = {" N", " G", " D", " A", "Ab"};

}  // namespace verbarium::drills
