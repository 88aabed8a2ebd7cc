#pragma once

// Reading one dictionary entry into a word, and inflecting a word read so. The readers of
// each kind (noun_entry.h, adjective_entry.h, verb_entry.h) answer for their own entries;
// ReadEntry tries them in turn.

#include <string>
#include <string_view>
#include <variant>

#include "base/language.h"
#include "paradigm/word.h"

namespace verbarium::words {

// Why an entry was not read. Each reader adds the kinds it needs in its own group.
enum class RefusalKind {
  // any entry
  kEmpty,             // nothing but blanks
  kUnknownShape,      // reads as no noun, adjective or verb entry
  // nouns
  kNoGenitive,        // the second part is no genitive of the first
  kNoGender,          // a noun entry without "m.", "f.", "n.", "c." (or "m./f.")
  kUnknownGender,     // a gender abbreviation that is none of those
  // adjectives
  kWrongEndingCount,  // e.g. two endings where the type has three
  kNoAdjectiveForm,   // a nominative that fits no adjective type
  // verbs
  kNoInfinitive,      // the second part is no infinitive of the first
  kNoConjugation,     // first person and infinitive fit no conjugation
  kBadPerfect,        // the third part is no perfect (or "... sum" of a deponent)
  kBadSupine,         // the fourth part is no supine or future participle
  kTooFewParts,
  kTooManyParts,
};

struct Refusal {
  RefusalKind kind = RefusalKind::kUnknownShape;
  std::string entry;  // the entry as given (without its meaning)
  std::string form;   // the part that could not be read ("regis")
};

// "'regis' is no genitive of 'rex, regus'": one sentence naming the part and the entry,
// in `language` (English for Unknown). A word file's reader puts "line 12: " before it.
std::string RefusalText(const Refusal& refusal, base::Language language);
// The sentences of the noun and adjective kinds, and of the verb kinds; empty for the
// kinds of another group. RefusalText asks them.
std::string NominalRefusalText(const Refusal& refusal, base::Language language);
std::string VerbRefusalText(const Refusal& refusal, base::Language language);

using EntryResult = std::variant<paradigm::Word, Refusal>;

// `entry` (UTF-8, macrons, colons or no marks; no meaning) read as a verb, a noun or an
// adjective, in that order of trial; the refusal of the reader whose shape fits best
// where none reads it.
EntryResult ReadEntry(std::string_view entry);  // ToColonNotation first

// Every cell of `word` (as ReadEntry or one kind's reader gave it), long vowels with ':'.
paradigm::Paradigm Inflect(const paradigm::Word& word);

}  // namespace verbarium::words
