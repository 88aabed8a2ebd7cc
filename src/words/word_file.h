#pragma once

// Word files: a student's or a teacher's words, one dictionary entry a line, grouped in
// lessons. The format (UTF-8):
//
//   # Lesson 1
//   puella, -ae f. = girl | de: Mädchen | fr: fille
//   amo:, ama:re, ama:vi:, ama:tum<TAB>love
//   // a remark
//
// The meaning follows " = " or a tab; its parts after '|' are the meaning in another
// interface language ("de:", "fr:", "es:", "it:", "la:"; "en:" or no tag for English).
// A line starting with '#' names the lesson of the entries below it; blank lines and
// lines starting with "//" are ignored. Entries before the first lesson line belong to a
// lesson named after the file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "paradigm/word.h"
#include "words/entry.h"

namespace verbarium::words {

inline constexpr const char* kWordFileExtension = ".words";

// An entry that did not read: its 1-based line (or card), the line's text, and why.
struct RefusedEntry {
  int line = 0;
  bool card = false;  // `line` counts the cards of a vocabulary list, not lines
  std::string text;
  Refusal refusal;
};

// "line 12: 'regis' is no genitive of 'rex, regus'" ("card 12: " for a list's card) in
// `language`.
std::string RefusedEntryText(const RefusedEntry& refused, base::Language language);

struct WordFile {
  std::string name;                  // the file's name as shown (its stem)
  std::vector<std::string> lessons;  // in the file's order, each once
  // The words read, in the file's order; each origin names the file, lesson and line.
  std::vector<paradigm::Word> words;
  std::vector<RefusedEntry> refused;
  // Why nothing at all was read ("cannot be opened"); empty when the file was read.
  std::string unreadable;

  // The words of the lessons named (all of them for an empty list).
  std::vector<const paradigm::Word*> WordsOf(const std::vector<std::string>& lessons) const;
};

// The meaning part of a line ("love | de: lieben") as meanings per language.
paradigm::Meanings ReadMeanings(std::string_view text);

// `text` read as a word file. An entry without vowel marks in a file whose other entries
// have them keeps the long vowels of its endings (it has none of its own). `name` becomes each word's origin file and the lesson of
// the words before the first lesson line. `progress`, when given, is called now and then
// with the share of the text read (0..1), for a long file.
WordFile ParseWordFile(std::string_view text, const std::string& name,
                       const std::function<void(double)>& progress = {});

// The file at `path`; a missing, unreadable or oversized file gives `unreadable`, never
// an exception.
WordFile ReadWordFile(const std::filesystem::path& path,
                      const std::function<void(double)>& progress = {});

// A card of a vocabulary list: its word (a dictionary entry, perhaps) and translation.
struct WordCard {
  std::string word;
  std::string meaning;
};
// Each card whose word reads as an entry becomes a word (its translation the English
// meaning, read as ReadMeanings reads one); the others are refused, by card number, and
// the rest used. One lesson, `name`.
WordFile WordsFromCards(const std::vector<WordCard>& cards, const std::string& name);

// The .words files of `folder`, by name; none when it cannot be read.
std::vector<std::filesystem::path> WordFilesIn(const std::filesystem::path& folder);

// Every word of the word files of `folder`, inflected, file by file: what the tables and the
// form finder show beside the lexicon. Without `vowel_length` the forms, the entries and
// the parts lose their colons.
std::vector<paradigm::Paradigm> InflectedWordsIn(const std::filesystem::path& folder,
                                                 bool vowel_length);

}  // namespace verbarium::words
