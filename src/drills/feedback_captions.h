#pragma once

#include "ui/caption_table.h"

namespace verbarium::drills {

// The captions of Bravo (RightCaption) and Wrong (WrongCaption); Italian and unknown
// languages use the English words.
extern const ui::CaptionTable kBravoCaptions;
extern const ui::CaptionTable kWrongCaptions;

}  // namespace verbarium::drills
