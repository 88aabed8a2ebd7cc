#pragma once

#include "base/language.h"

namespace verbarium::drills {

// The caption of Bravo (RightCaption) and of Wrong (WrongCaption); unknown languages
// use the English words.
const char* RightCaptionFor(base::Language language);
const char* WrongCaptionFor(base::Language language);

}  // namespace verbarium::drills
