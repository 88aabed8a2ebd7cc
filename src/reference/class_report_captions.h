#pragma once

#include "ui/caption_table.h"

namespace verbarium::reference {

// The Class Report window's captions and the words of the report page, UTF-8, in all six
// languages: the window is new and has no designed text to fall back on.
extern const ui::CaptionTable kClassReportCaptions;

}  // namespace verbarium::reference
