#pragma once

// The captions of "My Words..." and its drill window, as data (core).

#include <string>
#include <string_view>

#include "base/language.h"
#include "drills/my_words/word_drill.h"
#include "paradigm/word.h"
#include "ui/caption_table.h"

namespace verbarium::drills {

extern const ui::CaptionTable kMyWordsCaptions;
extern const ui::CaptionTable kWordsDrillCaptions;

// The text of row `name` of `table` in `language` (English where it keeps the designed
// captions).
std::string MyWordsText(const ui::CaptionTable& table, std::string_view name,
                        base::Language language);

// "genitive plural", "genitive plural, feminine, comparative", "third person plural,
// present indicative active", "perfect passive infinitive"; a principal part by its name
// ("genitive", "gender", "perfect").
std::string WordCellName(const WordQuestion& question, base::Language language);

}  // namespace verbarium::drills
