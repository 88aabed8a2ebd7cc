#pragma once

#include "ui/caption_table.h"

namespace verbarium::drills {

// What the quizzes' "?" control does, for its accessible description: they ask by lists
// and ticks, not by a box, so the drills' description ("? or / typed in a box") does not
// hold. Row "QuizQuestion.description", in six languages.
extern const ui::CaptionTable kQuizQuestionCaptions;

}  // namespace verbarium::drills
