#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace verbarium::vocab {

struct VocabRecord {
  std::string Word;
  std::string Translation;
  std::string Hint;
  bool operator==(const VocabRecord&) const = default;
};

using VocabList = std::vector<VocabRecord>;

inline constexpr std::size_t kVocabCapacity = 300;
inline constexpr const char* kDefaultVocabFile = "ll-vcab.lst";

// Reads fields three at a time (line ends carry no meaning), ">" becoming ",", up to
// 300 records; an incomplete last record is dropped. A missing file gives an empty list.
VocabList ReadVocabList(const std::filesystem::path& path);
// The same from decoded text.
VocabList ParseVocabList(std::string text);

struct WriteResult {
  bool ok = false;
  // When not ok: 1-based record that holds what a list file cannot store, or 0 when the
  // file itself could not be written.
  std::size_t bad_record = 0;
  std::string bad_character;  // when the record holds a character outside Windows-1252
  std::string message;  // one plain English sentence for the caller to show
};

// Writes each record as Word,Translation,Hint CR LF with "," turned into ">", replacing
// the file atomically; a field with a space at either end is quoted so that it reads back
// whole. Refuses, leaving the file untouched, when a field holds what no list file can
// store (a character outside Windows-1252, a line break, a leading double quote) or the
// file cannot be written.
WriteResult WriteVocabList(const std::filesystem::path& path, const VocabList& list);

}  // namespace verbarium::vocab
