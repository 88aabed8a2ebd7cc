#pragma once

// What the list formats share: the format a file name says, the vowel marks of other
// programs, the choice of two languages, what an import found, and the writing of a long
// list as numbered list files.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "vocab/vocab_list.h"

namespace verbarium::vocab {

enum class ListFormat { kList, kKvtml, kCsv, kTsv, kText, kUnknown };

// By the extension, in any case: .lst, .kvtml, .csv, .tsv, .txt (read as CSV or TSV).
ListFormat FormatOf(const std::filesystem::path& path);

// Macrons become colons: a long vowel written ā (or a plain vowel followed by the
// combining macron) is written a: here, for a e i o u y in both cases.
std::string MacronsToColons(std::string_view text);
// Whether the colon at `text[colon]` marks the length of the vowel before it: it follows
// one of those vowels directly and is followed by a letter, by the end of the text or by
// punctuation that ends a word (",", ";", ".", ")", ...). A colon followed by a space, a
// digit or another colon is punctuation ("also: companion").
bool IsLengthMark(std::string_view text, std::size_t colon);
// Back again: a colon that marks length becomes the vowel with a macron.
std::string ColonsToMacrons(std::string_view text);
// The text without its length marks (the vowel length hidden); other colons stay.
std::string WithoutLengthMarks(std::string_view text);
// Breves (ă ĕ ĭ ŏ ŭ and a vowel with the combining breve) mark a short vowel, which the
// notation leaves unmarked: the plain vowel.
std::string WithoutBreves(std::string_view text);
// Without spaces, tabs and no-break spaces at either end.
std::string Trimmed(std::string_view text);

// A card as it comes from another program: macrons as colons, breves dropped, each line
// break (CR LF, LF or CR) as one space, since every box that shows or takes a card holds
// one line, and no space at either end.
VocabRecord ImportedCard(VocabRecord card);
// A card as it goes out to another program: colons as macrons.
VocabRecord ExportedCard(const VocabRecord& card);

// A language of a file that holds several, as the file names it.
struct ListLanguage {
  std::string name;
  std::string locale;
};
// Whether a language is Latin: locale "la", or a name such as Latin, Latein, Latine, Latín,
// Latino.
bool IsLatin(const ListLanguage& language);
// Which two languages become word and translation: Latin (IsLatin) against the interface
// language (by locale or name), else against the first other language; without Latin the
// first two. Indices into `languages`; both -1 when there are fewer than two.
struct LanguagePair {
  int word = -1;
  int translation = -1;
};
LanguagePair ChooseLanguagePair(const std::vector<ListLanguage>& languages,
                                base::Language interface_language);
// "la", "en", ... for an interface language; "" for an unknown one.
std::string_view LocaleOf(base::Language language);

// Why a file gave no cards at all.
enum class ImportRefusal {
  kNone,
  kUnreadable,    // could not be opened
  kTooLarge,      // past the size any list needs
  kEntities,      // declares entities (an entity bomb, an external entity)
  kTooDeep,       // elements nested past any list's depth
  kMalformed,     // not well-formed XML
  kNotKvtml,      // well-formed, but not a KVTML document
  kOneLanguage,   // fewer than two languages
  kUnknownFormat, // an extension none of the readers knows
  kEmpty,         // nothing in it but maybe white space
  kBinary,        // not text (a picture, a program, a document of a word processor)
  kNoCards,       // read, but not one entry with both a word and a translation
  kSpreadsheet    // a spreadsheet's own format (.ods, .xlsx, ...), not read
};

// What a reader found in a file of another program.
struct ImportedList {
  VocabList cards;
  std::size_t skipped = 0;  // entries or rows without both word and translation
  ImportRefusal refusal = ImportRefusal::kNone;
  std::string detail;  // the XML reader's own words for kMalformed
  // KVTML: the two languages taken, word first.
  ListLanguage word_language;
  ListLanguage translation_language;
  bool has_languages = false;
};

// What the student reads after an import: the languages taken and the entries skipped,
// or the one sentence that says why the file was refused; in the interface language.
std::string ImportNote(const ImportedList& list, const std::string& file_name,
                       base::Language language);

// The sentence for a file whose format is not read: a spreadsheet's own format asks for
// CSV; every sentence names the formats that are read.
ImportRefusal UnreadFormatRefusal(const std::filesystem::path& path);

// `name.lst` as the numbered part `name-N.lst` (1-based).
std::filesystem::path NumberedListPath(const std::filesystem::path& path, std::size_t part);

// What a list file makes of a card it cannot hold as it is.
struct CardNotice {
  std::size_t card = 0;   // 1-based, in the list given
  bool left_out = false;  // not written at all; otherwise written, changed as `message` says
  std::string message;    // one sentence for the student, naming the card
};
struct FittedCards {
  VocabList cards;  // what is written, in order (without the cards left out)
  std::vector<CardNotice> notices;
};
// The cards as a list file holds them: macrons as colons and breves dropped (the
// notation), without a word; a double quote that would open a quoted field (at the start,
// or in a field with a space at either end) as the curly quotes “ ”, said; a ">" kept and
// said, since a list file reads it back as a comma; a card with a character outside
// Windows-1252 or a line break left out, said. In `language`.
FittedCards FitForListFile(const VocabList& list, base::Language language);

struct ListFilesResult {
  bool ok = false;
  std::vector<std::filesystem::path> written;  // the files written, in order
  // 1-based card of the whole list that was left out (the first), or that stopped the
  // writing.
  std::size_t bad_record = 0;
  std::string bad_character;
  std::vector<CardNotice> notices;  // every card changed or left out
  std::string message;  // for the student: the notices, then, when split, into which files
};
// Writes the cards as FitForListFile makes them: as one list file when they are at most
// 300, otherwise as numbered files of 300 beside `path` (name-1.lst, name-2.lst, ...),
// each replaced atomically. Every part is made before the first is written; a card left
// out is named and the rest is written. Nothing is written when no card is left.
ListFilesResult WriteListFiles(const std::filesystem::path& path, const VocabList& list,
                               base::Language language);

}  // namespace verbarium::vocab
