#pragma once

// Nouns from their dictionary entries: "re:x, re:gis m.", "puella, -ae f.", "castra,
// -o:rum n. pl.", "vi:s, vi:s f. (i-stem)".

#include <string_view>

#include "paradigm/word.h"
#include "words/entry.h"

namespace verbarium::words {

// `entry` in the colon notation (ToColonNotation applied, no meaning). A refusal of
// kind kUnknownShape says the text is no noun entry at all, so that another reader may
// try it; any other kind says it is a noun entry that cannot be read.
EntryResult ReadNounEntry(std::string_view entry);

// Every case of both numbers (vocative and, where the noun has one, locative included).
paradigm::Paradigm DeclineNounWord(const paradigm::Word& word);

}  // namespace verbarium::words
