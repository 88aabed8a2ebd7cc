#pragma once

// The text of a dictionary entry in the program's notation, whatever way a book, a
// teacher or another program marked its long vowels.

#include <string>
#include <string_view>
#include <vector>

namespace verbarium::words {

// `text` (UTF-8) with every long vowel written as the vowel followed by ':': precomposed
// macrons (ā ē ī ō ū ȳ and capitals) and a vowel followed by U+0304 COMBINING MACRON
// become "a:" etc.; breves (ă, U+0306 after a vowel) mark a short vowel, which the
// notation leaves unmarked, so they are dropped. Colons already there are kept; other
// text is kept as it stands.
std::string ToColonNotation(std::string_view text);

// `text` without the blanks (space, tab, CR, LF, no-break space) at either end.
std::string_view TrimBlanks(std::string_view text);

// `text` split at commas, each part trimmed; empty parts kept ("a, , b" gives three).
std::vector<std::string> SplitParts(std::string_view text);

// `form` without ':', as it reads with vowel length hidden.
std::string WithoutLength(std::string_view form);

// Whether `form` ends with `ending`, both compared without their colons.
bool EndsWithIgnoringLength(std::string_view form, std::string_view ending);

}  // namespace verbarium::words
