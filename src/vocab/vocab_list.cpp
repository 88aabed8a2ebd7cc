#include "vocab/vocab_list.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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
// would split the card, and a double quote at its start would swallow what follows.
std::string Unstorable(const std::string& field) {
  if (field.find_first_of("\r\n") != std::string::npos) return "a line break";
  const std::size_t first = field.find_first_not_of(' ');
  if (first != std::string::npos && field[first] == '"') return "a double quote at its start";
  return "";
}

}  // namespace

VocabList ParseVocabList(std::string text) {
  base::FieldReader reader(std::move(text));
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

VocabList ReadVocabList(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseVocabList(base::DecodeWindows1252(bytes));
}

WriteResult WriteVocabList(const std::filesystem::path& path, const VocabList& list) {
  std::string bytes;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const VocabRecord& r = list[i];
    for (const std::string* field : {&r.Word, &r.Translation, &r.Hint}) {
      const std::string problem = Unstorable(*field);
      if (!problem.empty()) {
        WriteResult result;
        result.bad_record = i + 1;
        result.message = "Card " + std::to_string(i + 1) + " (" + r.Word + ") holds " + problem +
                         ", which a list file cannot store; nothing was saved.";
        return result;
      }
    }
    const std::string line = WrittenField(r.Word) + "," + WrittenField(r.Translation) + "," +
                             WrittenField(r.Hint) + "\r\n";
    base::EncodeFailure failure;
    const auto encoded = base::EncodeWindows1252(line, &failure);
    if (!encoded) {
      WriteResult result;
      result.bad_record = i + 1;
      result.bad_character = failure.character;
      result.message = "Card " + std::to_string(i + 1) + " (" + r.Word + ") holds the character " +
                       failure.character + ", which a list file cannot store; nothing was saved.";
      return result;
    }
    bytes += *encoded;
  }
  WriteResult result;
  result.ok = base::WriteFileAtomically(path, bytes);
  if (!result.ok) result.message = "The list could not be saved to " + path.string() + ".";
  return result;
}

}  // namespace verbarium::vocab
