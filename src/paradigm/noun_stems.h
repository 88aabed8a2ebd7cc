#pragma once

#include <string>
#include <string_view>

namespace verbarium::paradigm {

// The oblique stem of a third-declension neuter (corpus -> corpor, nomen -> nomin,
// mare -> mar, caput -> capit) from its nominative. Rules match the nominative with its
// vowel-length colons set aside; the stem keeps the colons the nominative carries, and a
// long vowel the rule adds (animal -> anima:l) is written with `vowel_mark`. A
// nominative that no rule knows is its own stem.
std::string Class9ObliqueStem(std::string_view nominative, std::string_view vowel_mark);

}  // namespace verbarium::paradigm
