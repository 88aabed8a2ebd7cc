#pragma once

#include <string>
#include <string_view>

namespace verbarium::paradigm {

// `text` with every ":" replaced by `vowel_mark` (":" or ""). Every built-in form and
// ending writes a long vowel with ":", so this is how a build applies its mark.
std::string WithVowelMark(std::string_view text, std::string_view vowel_mark);

}  // namespace verbarium::paradigm
