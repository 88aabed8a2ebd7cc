#pragma once

// Adjectives from their dictionary entries: "bonus, -a, -um", "acer, a:cris, a:cre",
// "omnis, omne", "fe:li:x, -i:cis", with their comparison and adverb.

#include <string_view>

#include "paradigm/word.h"
#include "words/entry.h"

namespace verbarium::words {

// As ReadNounEntry: colon notation, kUnknownShape for text that is no adjective entry.
EntryResult ReadAdjectiveEntry(std::string_view entry);

// Every case, number and gender of each degree the adjective has, then its adverb in
// its degrees.
paradigm::Paradigm DeclineAdjectiveWord(const paradigm::Word& word);

}  // namespace verbarium::words
