#pragma once

#include "ui/caption_table.h"

namespace verbarium::vocab {

// The titles of the list editor ("VcabManager") and of its question before changes are
// left ("VcabWarning"), in six languages: the designed titles were the windows' class
// names, which a screen reader read out as they are.
extern const ui::CaptionTable kVcabManagerTitles;

}  // namespace verbarium::vocab
