#include "base/text_codec.h"

#include <array>
#include <cstdint>

namespace verbarium::base {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined,
// which we pass through as the C1 control of the same number so nothing is lost.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`; returns false on anything that is not valid UTF-8:
// a stray continuation byte, a cut sequence, an overlong form (C1 81 for "A"), a
// surrogate or a code point past U+10FFFF.
bool NextCodePoint(std::string_view s, std::size_t& i, char32_t& cp) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t least = 0;
  if (b < 0x80) {
    cp = b;
  } else if ((b & 0xE0) == 0xC0) {
    cp = b & 0x1F;
    extra = 1;
    least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    cp = b & 0x0F;
    extra = 2;
    least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    cp = b & 0x07;
    extra = 3;
    least = 0x10000;
  } else {
    return false;
  }
  if (i + extra >= s.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += extra + 1;
  return true;
}

}  // namespace

std::string DecodeWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b < 0xA0) {
      const char32_t mapped = kHighTable[b - 0x80];
      AppendUtf8(mapped != 0 ? mapped : b, out);
    } else {
      AppendUtf8(b, out);
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < text.size()) {
    if (!NextCodePoint(text, i, cp)) return false;
  }
  return true;
}

std::optional<std::string> EncodeWindows1252(std::string_view utf8, EncodeFailure* failure) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t start = i;
    char32_t cp = 0;
    bool ok = NextCodePoint(utf8, i, cp);
    if (ok) {
      if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        out += static_cast<char>(cp);
        continue;
      }
      ok = false;
      for (std::size_t k = 0; k < kHighTable.size(); ++k) {
        const char32_t mapped = kHighTable[k] != 0 ? kHighTable[k] : 0x80 + k;
        if (mapped == cp) {
          out += static_cast<char>(0x80 + k);
          ok = true;
          break;
        }
      }
    }
    if (!ok) {
      if (failure != nullptr) {
        failure->offset = start;
        std::size_t end = start + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80 &&
               end - start < 4) {
          ++end;
        }
        failure->character = std::string(utf8.substr(start, end - start));
      }
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace verbarium::base
