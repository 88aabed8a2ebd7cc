#pragma once

// What the noun and adjective readers share: matching endings without regard to vowel
// length, a dictionary's "-ae", "-icis" ending made a whole form, the parts of an entry
// and the forms of the third declension.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "paradigm/word.h"

namespace verbarium::words::nominal {

// `text` in lower case, without ':' (ASCII only; entries in the colon notation are).
std::string Bare(std::string_view text);

// Whether `form` (colon notation) ends with `suffix` (bare letters), compared without
// length and case; on success `stem` is `form` without those letters and their colons
// ("re:gis", "is" gives "re:g").
bool CutSuffix(std::string_view form, std::string_view suffix, std::string* stem);
bool HasSuffix(std::string_view form, std::string_view suffix);

// A dictionary's shortened form made whole against `nominative`: "-ae" after "puella"
// is "puellae", "-i:cis" after "fe:li:x" "fe:li:cis", "-chra" after "pulcher"
// "pulchra", "-ri:" after "ager" "agri:", "-is" after "urbs" "urbis". The ending is
// joined where its first letter meets the nominative's last syllable, or failing that
// in place of the last vowel and what follows it (a vowel ending) or of the final
// consonants (a consonant ending). A form without '-' is returned as given.
std::string WholeForm(std::string_view nominative, std::string_view part);

// `part` with a leading en or em dash (as text copied from a printed page has it) written
// as the hyphen of an ending: "–ae" reads as "-ae".
std::string WithHyphen(std::string_view part);

// Whether `text` holds a long-vowel mark at all.
inline bool IsMarked(std::string_view text) { return text.find(':') != std::string_view::npos; }

// One entry part split at blanks into words ("re:gis m. king" into three).
std::vector<std::string> Words(std::string_view part);

// Removes `marker` ("(i-stem)") from `text` wherever it stands; whether it was there.
bool TakeMarker(std::string& text, std::string_view marker);

// The six cases of a declension table in the grammar book's order, then the locative.
inline constexpr std::array<paradigm::Case, 6> kCases = {
    paradigm::Case::Nominative, paradigm::Case::Genitive, paradigm::Case::Dative,
    paradigm::Case::Accusative, paradigm::Case::Ablative, paradigm::Case::Vocative};
inline constexpr std::array<paradigm::Gender, 3> kGenders = {
    paradigm::Gender::Masculine, paradigm::Gender::Feminine, paradigm::Gender::Neuter};

// The forms of one number: index by kCases' order (0 nominative .. 5 vocative).
using CaseForms = std::array<std::vector<std::string>, 6>;

// `forms` with every ':' removed: an entry written without marks inflects without them.
void DropLength(std::vector<std::string>& forms);

}  // namespace verbarium::words::nominal
