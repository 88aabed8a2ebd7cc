#include "words/entry_text.h"

#include <array>
#include <cstdint>

namespace verbarium::words {
namespace {

// Decodes one UTF-8 code point at `i`; advances `i`. A broken byte reads as itself.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  auto continuation = [&](std::size_t k) -> int {
    if (i + k >= text.size()) return -1;
    const auto b = static_cast<unsigned char>(text[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0) {
    const int c1 = continuation(1);
    if (c1 >= 0) {
      i += 2;
      return static_cast<char32_t>(((b0 & 0x1F) << 6) | c1);
    }
  } else if ((b0 & 0xF0) == 0xE0) {
    const int c1 = continuation(1), c2 = c1 >= 0 ? continuation(2) : -1;
    if (c2 >= 0) {
      i += 3;
      return static_cast<char32_t>(((b0 & 0x0F) << 12) | (c1 << 6) | c2);
    }
  }
  ++i;
  return static_cast<char32_t>(0xFFFF0000u | b0);  // a stray byte, kept as it was
}

struct Marked {
  char32_t code;
  char vowel;
};
// The precomposed vowels with a macron (long) or a breve (short).
constexpr std::array<Marked, 12> kMacrons = {{
    {0x0101, 'a'}, {0x0113, 'e'}, {0x012B, 'i'}, {0x014D, 'o'}, {0x016B, 'u'}, {0x0233, 'y'},
    {0x0100, 'A'}, {0x0112, 'E'}, {0x012A, 'I'}, {0x014C, 'O'}, {0x016A, 'U'}, {0x0232, 'Y'},
}};
constexpr std::array<Marked, 10> kBreves = {{
    {0x0103, 'a'}, {0x0115, 'e'}, {0x012D, 'i'}, {0x014F, 'o'}, {0x016D, 'u'},
    {0x0102, 'A'}, {0x0114, 'E'}, {0x012C, 'I'}, {0x014E, 'O'}, {0x016C, 'U'},
}};

bool IsVowel(char c) {
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
    case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string ToColonNotation(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const char32_t code = NextCodePoint(text, i);
    if (code == 0x0304) {  // combining macron: long, after a vowel
      if (!out.empty() && IsVowel(out.back())) out += ':';
      continue;
    }
    if (code == 0x0306) continue;  // combining breve: short, unmarked
    bool done = false;
    for (const auto& m : kMacrons) {
      if (m.code == code) {
        out += m.vowel;
        out += ':';
        done = true;
        break;
      }
    }
    if (!done) {
      for (const auto& b : kBreves) {
        if (b.code == code) {
          out += b.vowel;
          done = true;
          break;
        }
      }
    }
    if (!done) out.append(text.substr(start, i - start));
  }
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  auto blank_at_front = [&](std::string_view t) -> std::size_t {
    if (t.empty()) return 0;
    const char c = t.front();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 1;
    if (t.size() >= 2 && static_cast<unsigned char>(t[0]) == 0xC2 &&
        static_cast<unsigned char>(t[1]) == 0xA0)
      return 2;
    return 0;
  };
  auto blank_at_back = [&](std::string_view t) -> std::size_t {
    if (t.empty()) return 0;
    const char c = t.back();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 1;
    if (t.size() >= 2 && static_cast<unsigned char>(t[t.size() - 2]) == 0xC2 &&
        static_cast<unsigned char>(t[t.size() - 1]) == 0xA0)
      return 2;
    return 0;
  };
  for (std::size_t n; (n = blank_at_front(text)) != 0;) text.remove_prefix(n);
  for (std::size_t n; (n = blank_at_back(text)) != 0;) text.remove_suffix(n);
  return text;
}

std::vector<std::string> SplitParts(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view part =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                           : comma - start);
    parts.emplace_back(TrimBlanks(part));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

std::string WithoutLength(std::string_view form) {
  std::string out;
  out.reserve(form.size());
  for (const char c : form)
    if (c != ':') out += c;
  return out;
}

bool EndsWithIgnoringLength(std::string_view form, std::string_view ending) {
  const std::string f = WithoutLength(form), e = WithoutLength(ending);
  return f.size() >= e.size() && f.compare(f.size() - e.size(), e.size(), e) == 0;
}

}  // namespace verbarium::words
