#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verbarium::base {

// Files are Windows-1252; the program's strings are UTF-8.
std::string DecodeWindows1252(std::string_view bytes);

bool IsValidUtf8(std::string_view text);

// Where a text cannot be held by Windows-1252.
struct EncodeFailure {
  std::size_t offset = 0;  // byte offset of the offending character in the UTF-8 input
  std::string character;   // that character, UTF-8
};

// Encodes UTF-8 text as Windows-1252. Refuses any input that is not valid UTF-8 and
// any character that has no Windows-1252 byte; the failure names the first of them.
std::optional<std::string> EncodeWindows1252(std::string_view utf8,
                                             EncodeFailure* failure = nullptr);

}  // namespace verbarium::base
