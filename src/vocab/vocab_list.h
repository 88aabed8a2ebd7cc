#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/field_reader.h"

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
// 300 records; an incomplete last record is dropped. A file that cannot be read (missing,
// a folder, a loop of links) gives an empty list; `unreadable`, when given, then learns
// why. Never throws.
VocabList ReadVocabList(const std::filesystem::path& path,
                        std::optional<base::ReadFailure>* unreadable = nullptr);
// The same from decoded text.
VocabList ParseVocabList(std::string text);

struct WriteResult {
  bool ok = false;
  // When not ok: 1-based record that holds what a list file cannot store, or 0 when the
  // file itself could not be written.
  std::size_t bad_record = 0;
  std::string bad_character;  // when the record holds a character outside Windows-1252
  std::string message;        // one plain English sentence for the caller to show
};

// Writes each record as Word,Translation,Hint CR LF with "," turned into ">", replacing
// the file atomically (through a symbolic link to its target); a field with a space at
// either end is quoted so that it reads back whole. Refuses, leaving the file untouched,
// when the list holds what no list file can give back (a character outside Windows-1252,
// a line break, a leading double quote, a double quote together with a space at either
// end, a card past the 300th) or the file cannot be written.
WriteResult WriteVocabList(const std::filesystem::path& path, const VocabList& list);
// The same checks; on success `bytes` holds the file as it would be written.
WriteResult FormatVocabList(const VocabList& list, std::string* bytes);

}  // namespace verbarium::vocab
