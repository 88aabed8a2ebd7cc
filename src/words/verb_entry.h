#pragma once

// Verbs from their principal parts: "amo:, ama:re, ama:vi:, ama:tum", "hortor, horta:ri:,
// horta:tus sum", "sum, esse, fui:, futu:rus", with every finite form and the verbals.

#include <string_view>

#include "paradigm/word.h"
#include "words/entry.h"

namespace verbarium::words {

// As ReadNounEntry: colon notation, kUnknownShape for text that is no verb entry.
EntryResult ReadVerbEntry(std::string_view entry);

// The finite forms (the 21 tenses and moods of the drills, and the future imperative),
// then the infinitives, participles (declined in full), gerund, gerundive and supine.
paradigm::Paradigm ConjugateVerbWord(const paradigm::Word& word);

}  // namespace verbarium::words
