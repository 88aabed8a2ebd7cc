#pragma once

#include "app/language.h"

namespace verbarium::drills {

// The caption of Bravo (RightCaption) and of Wrong (WrongCaption); unknown languages
// use the English words.
const char* RightCaptionFor(app::Language language);
const char* WrongCaptionFor(app::Language language);

}  // namespace verbarium::drills
