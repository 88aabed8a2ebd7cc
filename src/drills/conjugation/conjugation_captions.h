#pragma once

#include "ui/caption_table.h"

namespace verbarium::drills {

// ConjugationChoose: its title, cchok, Command2 and the nine entries of ConjugationList
// (model verbs, not the verb the drill will draw). Italian and any unknown language use
// the English texts.
extern const ui::CaptionTable kConjugationChooseCaptions;

// TenseMoodChooser: TenseMoodLabel, TenseMoodOK, TenseMoodCancel and the 21 entries of
// TenseMood, entry n for tense n + 1. French, Italian and any unknown language use the
// English texts.
extern const ui::CaptionTable kTenseMoodChooserCaptions;

// Conjugation: the two buttons, the row labels, the two frames and HelpLabel. Italian
// and any unknown language keep the texts the window is created with.
extern const ui::CaptionTable kConjugationCaptions;

}  // namespace verbarium::drills
