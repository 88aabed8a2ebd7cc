#include "base/field_reader.h"

#include <charconv>

#include "base/read_file.h"
#include "base/text_codec.h"

namespace verbarium::base {

std::string QuotedValue(std::string_view utf8) {
  constexpr std::size_t kShown = 40;
  std::size_t characters = 0;
  std::size_t cut = utf8.size();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (characters == kShown) cut = i;
    ++characters;
  }
  if (characters <= kShown) return "'" + std::string(utf8) + "'";
  return "'" + std::string(utf8.substr(0, cut)) + "...' (" + std::to_string(characters) +
         " characters)";
}

FieldReader FieldReader::FromFile(const std::filesystem::path& path) {
  FileReadError error;
  std::optional<std::string> bytes = ReadWholeFile(path, &error);
  if (!bytes) {
    FieldReader reader{std::string()};
    reader.failure_ = ReadFailure{1, "", error.reason, true, error.missing};
    return reader;
  }
  return FieldReader(DecodeWindows1252(*bytes));
}

FieldReader::FieldReader(std::string text) : text_(std::move(text)) {}

bool FieldReader::AtEnd() const { return pos_ >= text_.size(); }

bool FieldReader::AtLineEnd() const {
  return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

void FieldReader::ConsumeLineEnd() {
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

void FieldReader::Fail(std::string_view field, std::string_view reason) {
  if (!failure_) failure_ = ReadFailure{line_, std::string(field), std::string(reason)};
}

bool FieldReader::NextField(std::string_view field, std::string* value) {
  if (failure_) return false;
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  if (AtEnd()) {
    Fail(field, "the file ends here");
    return false;
  }
  value->clear();
  if (text_[pos_] == '"') {
    const std::size_t close = text_.find('"', pos_ + 1);
    const std::size_t end = close == std::string::npos ? text_.size() : close;
    for (std::size_t i = pos_ + 1; i < end; ++i) {
      // A line end inside quotes belongs to the value; keep the count of lines right.
      if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= end || text_[i + 1] != '\n'))) {
        ++line_;
      }
    }
    value->assign(text_, pos_ + 1, end - pos_ - 1);
    pos_ = close == std::string::npos ? text_.size() : close + 1;
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
    std::size_t end = pos_;
    while (end > start && text_[end - 1] == ' ') --end;
    value->assign(text_, start, end - start);
  }
  if (pos_ < text_.size()) {
    if (text_[pos_] == ',') {
      ++pos_;
    } else {
      ConsumeLineEnd();
    }
  }
  return true;
}

bool FieldReader::ReadText(std::string_view field, std::string* value) {
  return NextField(field, value);
}

bool FieldReader::Skip(std::string_view field) {
  std::string ignored;
  return NextField(field, &ignored);
}

template <typename Int>
bool FieldReader::ReadInteger(std::string_view field, Int* value) {
  const int start_line = line_;
  std::string text;
  if (!NextField(field, &text)) return false;
  if (text.empty()) {
    *value = 0;
    return true;
  }
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  Int parsed = 0;
  const auto [end, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || end != last || first == last) {
    failure_ =
        ReadFailure{start_line, std::string(field),
                    QuotedValue(text) + (error == std::errc::result_out_of_range && end == last
                                             ? " is out of range"
                                             : " is not a number")};
    return false;
  }
  *value = parsed;
  return true;
}

bool FieldReader::ReadInt16(std::string_view field, std::int16_t* value) {
  return ReadInteger(field, value);
}

bool FieldReader::ReadInt32(std::string_view field, std::int32_t* value) {
  return ReadInteger(field, value);
}

}  // namespace verbarium::base
