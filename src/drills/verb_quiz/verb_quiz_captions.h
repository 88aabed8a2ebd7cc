#pragma once

#include "ui/caption_table.h"

namespace verbarium::drills {

// The captions of Probatio (its title, IdentifyLabel, YourAnswerLabel, HelpLabel, the
// buttons and the five option buttons) and of QuizInclude (its title, the two frames,
// the 29 boxes and the four buttons). French, Italian and unknown languages use the
// English texts.
extern const ui::CaptionTable kProbatioCaptions;
extern const ui::CaptionTable kQuizIncludeCaptions;
// QuizInclude's "From My Words" and its tooltip while no lesson is chosen, each language in
// its own words.
extern const ui::CaptionTable kQuizWordsCaptions;

}  // namespace verbarium::drills
