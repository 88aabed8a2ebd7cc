#include "vocab/vocab_list.h"

#include <algorithm>

#include "base/atomic_file.h"
#include "base/field_reader.h"
#include "base/text_codec.h"

namespace verbarium::vocab {
namespace {

std::string Replace(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// A field as written: commas become ">"; a field with a space at either end is quoted,
// since the reader drops such spaces from an unquoted field.
std::string WrittenField(const std::string& field) {
  std::string text = Replace(field, ',', '>');
  const bool padded = !text.empty() && (text.front() == ' ' || text.back() == ' ');
  if (padded && text.find('"') == std::string::npos) return '"' + text + '"';
  return text;
}

// Why a field cannot be stored in a list file at all, or "" when it can: a line end
// would split the card, a double quote at its start would swallow what follows, and
// one inside a field with an edge space forbids the quotes that keep the space.
std::string Unstorable(const std::string& field) {
  if (field.find_first_of("\r\n") != std::string::npos) return "a line break";
  const std::size_t first = field.find_first_not_of(' ');
  if (first != std::string::npos && field[first] == '"') return "a double quote at its start";
  const bool padded = !field.empty() && (field.front() == ' ' || field.back() == ' ');
  if (padded && field.find('"') != std::string::npos) {
    return "a double quote together with a space at its start or end";
  }
  return "";
}

WriteResult Refused(std::size_t index, const VocabRecord& r, const std::string& what) {
  WriteResult result;
  result.bad_record = index + 1;
  result.message =
      "Card " + std::to_string(index + 1) + " (" + r.Word + ") " + what + "; nothing was saved.";
  return result;
}

// The reading rules on an open reader.
VocabList ReadRecords(base::FieldReader& reader) {
  VocabList list;
  while (list.size() < kVocabCapacity && !reader.AtEnd()) {
    VocabRecord r;
    if (!reader.ReadText("Word", &r.Word) || !reader.ReadText("Translation", &r.Translation) ||
        !reader.ReadText("Hint", &r.Hint)) {
      break;
    }
    r.Word = Replace(r.Word, '>', ',');
    r.Translation = Replace(r.Translation, '>', ',');
    r.Hint = Replace(r.Hint, '>', ',');
    list.push_back(std::move(r));
  }
  return list;
}

}  // namespace

VocabList ParseVocabList(std::string text) {
  base::FieldReader reader(std::move(text));
  return ReadRecords(reader);
}

VocabList ReadVocabList(const std::filesystem::path& path,
                        std::optional<base::ReadFailure>* unreadable) {
  base::FieldReader reader = base::FieldReader::FromFile(path);
  if (reader.failed()) {
    if (unreadable != nullptr) *unreadable = reader.failure();
    return {};
  }
  if (unreadable != nullptr) unreadable->reset();
  return ReadRecords(reader);
}

WriteResult FormatVocabList(const VocabList& list, std::string* bytes) {
  bytes->clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const VocabRecord& r = list[i];
    if (i >= kVocabCapacity) {
      return Refused(i, r,
                     "is past the " + std::to_string(kVocabCapacity) + " cards a list file holds");
    }
    for (const std::string* field : {&r.Word, &r.Translation, &r.Hint}) {
      const std::string problem = Unstorable(*field);
      if (!problem.empty()) {
        return Refused(i, r, "holds " + problem + ", which a list file cannot store");
      }
    }
    const std::string line = WrittenField(r.Word) + "," + WrittenField(r.Translation) + "," +
                             WrittenField(r.Hint) + "\r\n";
    base::EncodeFailure failure;
    const auto encoded = base::EncodeWindows1252(line, &failure);
    if (!encoded) {
      WriteResult result = Refused(
          i, r, "holds the character " + failure.character + ", which a list file cannot store");
      result.bad_character = failure.character;
      return result;
    }
    *bytes += *encoded;
  }
  // The cards a later read gives must be the cards written (a typed ">" reads as ",").
  const VocabList back = ParseVocabList(base::DecodeWindows1252(*bytes));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const VocabRecord& r = list[i];
    const VocabRecord expected{Replace(r.Word, '>', ','), Replace(r.Translation, '>', ','),
                               Replace(r.Hint, '>', ',')};
    if (i >= back.size() || !(back[i] == expected)) {
      return Refused(i, r, "would not read back as written");
    }
  }
  WriteResult result;
  result.ok = true;
  return result;
}

WriteResult WriteVocabList(const std::filesystem::path& path, const VocabList& list) {
  std::string bytes;
  WriteResult result = FormatVocabList(list, &bytes);
  if (!result.ok) return result;
  std::string why;
  result.ok = base::WriteFileAtomically(path, bytes, &why);
  if (!result.ok) {
    result.message = "The list could not be saved to " + path.string() + " (" + why + ").";
  }
  return result;
}

}  // namespace verbarium::vocab
