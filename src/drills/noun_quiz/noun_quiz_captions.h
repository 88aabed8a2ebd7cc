#pragma once

#include "ui/caption_table.h"

namespace verbarium::drills {

// The captions of NounQuiz: its title, the two frames, the ten check boxes, "?" and the
// four buttons. The quiz has its designed texts only, so every language shows them.
extern const ui::CaptionTable kNounQuizCaptions;

// The captions of NounQuizInclude: its title, the five declension boxes and OK. Designed
// texts in every language, like the quiz's.
extern const ui::CaptionTable kNounQuizIncludeCaptions;

// The option this program added to NounQuizInclude, "From My Words", and its tooltip
// while no lesson is chosen, in the six languages.
extern const ui::CaptionTable kNounQuizWordsCaptions;

}  // namespace verbarium::drills
