#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace verbarium::base {

// Where and why reading a text file stopped. `line` is 1-based: the line on which the
// failing field starts (or where the file ended).
struct ReadFailure {
  int line = 0;
  std::string field;   // what the caller was reading, e.g. "count of Second verbs"
  std::string reason;  // e.g. "'x' is not a number", "the file ends here"
  // The file could not be opened at all (reason says why); `missing` when nothing is there.
  bool unopened = false;
  bool missing = false;
};

// A value as a failure reason quotes it: whole when short, otherwise its first 40
// characters and its length, so a huge bad field does not make a huge message.
std::string QuotedValue(std::string_view utf8);

// The comma-separated field rules shared by every text file of the program: a field
// ends at a comma or a line end (CR LF, lone LF or lone CR); leading spaces are
// skipped; an unquoted field loses its trailing spaces; a field opened by a double
// quote runs to the next double quote, and whatever follows the closing quote up to
// the comma or line end is discarded.
//
// The first failure is kept; every read after it fails too, so a reader can run its
// whole layout and ask once at the end.
class FieldReader {
 public:
  // Reads the file as Windows-1252. A file that
  // cannot be read, for whatever cause, fails at line 1 with the reason "the file cannot
  // be opened" and the cause; it never throws.
  static FieldReader FromFile(const std::filesystem::path& path);

  // `text` is already UTF-8.
  explicit FieldReader(std::string text);

  bool ReadText(std::string_view field, std::string* value);
  bool Skip(std::string_view field);
  // A decimal 16-bit count; an empty field reads as 0.
  bool ReadInt16(std::string_view field, std::int16_t* value);
  bool ReadInt32(std::string_view field, std::int32_t* value);

  // Records a failure found by the caller (for example a capacity), at the line of
  // the next field.
  void Fail(std::string_view field, std::string_view reason);

  bool AtEnd() const;
  bool failed() const { return failure_.has_value(); }
  const std::optional<ReadFailure>& failure() const { return failure_; }
  // Line on which the next field starts.
  int line() const { return line_; }

 private:
  bool NextField(std::string_view field, std::string* value);
  template <typename Int>
  bool ReadInteger(std::string_view field, Int* value);
  void ConsumeLineEnd();
  bool AtLineEnd() const;

  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::optional<ReadFailure> failure_;
};

}  // namespace verbarium::base
