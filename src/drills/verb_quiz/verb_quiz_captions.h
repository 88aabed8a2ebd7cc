#pragma once

#include "ui/caption_table.h"

namespace verbarium::drills {

// The captions of Probatio (its title, IdentifyLabel, YourAnswerLabel, HelpLabel, the
// buttons and the five option buttons) and of QuizInclude (its title, the two frames,
// the 29 boxes and the four buttons). French, Italian and unknown languages use the
// English texts.
extern const ui::CaptionTable kProbatioCaptions;
extern const ui::CaptionTable kQuizIncludeCaptions;

}  // namespace verbarium::drills
