#include "paradigm/marks.h"

namespace verbarium::paradigm {

std::string WithVowelMark(std::string_view text, std::string_view vowel_mark) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch == ':') {
      out += vowel_mark;
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace verbarium::paradigm
