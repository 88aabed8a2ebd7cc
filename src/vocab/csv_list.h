#pragma once

// Vocabulary lists as comma-, semicolon- or tab-separated text (RFC 4180 quoting), as
// spreadsheets and flash-card programs export them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vocab/list_formats.h"

namespace verbarium::vocab {

// The text of a file: UTF-16 (little or big endian) by its byte order mark, or without
// one where every other byte is NUL; UTF-8 with or without a byte order mark; else
// Windows-1252.
std::string DecodeListText(std::string_view bytes);
// Whether decoded text is no text at all: it holds NUL or more than a stray control
// character (a picture, a program, a word processor's file).
bool LooksBinary(std::string_view text);

struct CsvTable {
  char delimiter = ',';
  std::vector<std::string> header;             // the first row when its cells name the columns
  std::vector<std::vector<std::string>> rows;  // the rows after the header
  std::size_t columns = 0;                     // of the widest row (the header included)
  // Columns no card takes unless chosen (0-based): Anki's guid, note type, deck and tags.
  std::vector<int> left_out;
  // Set when the rows were cut at these strings rather than as CSV: Quizlet's " - " between
  // word and translation and ";" between cards, or what the student named.
  std::string field_separator;
  std::string card_separator;
  bool html = false;  // the cells were HTML (Anki's "#html:true") and are now plain text
  std::string text;   // the decoded text after any header lines, for another cut
};

// Splits decoded or raw bytes into rows: the delimiter is the one among comma, semicolon
// and tab that cuts the first rows into the same number of fields, the most fields
// winning (`preferred` first among equals); a field in double quotes may hold the
// delimiter, line breaks and doubled quotes. Blank lines are passed over.
CsvTable ParseCsv(std::string_view bytes, char preferred = ',');

// A table of another program as it writes it, by the file's format (kCsv, kTsv or kText):
// - Anki's header lines ("#separator:tab", "#html:true", "#columns:...", "#guid column:1",
//   "#notetype column:2", "#deck column:3", "#tags column:N") give the delimiter, the
//   header, plain text from HTML (tags removed, <br> as a space, entities decoded) and the
//   columns left out; they are no rows.
// - A .tsv is cut at tabs; a .csv or .txt at tabs when a tab stands on every line of the
//   first rows.
// - Without tabs, where every card cut at ";" and line ends holds one " - ": Quizlet's
//   export with those separators.
// - Otherwise as ParseCsv, except that of two delimiters that both cut every row evenly
//   the one giving fewer fields wins (commas inside a semicolon file's values).
CsvTable ParseListTable(std::string_view bytes, ListFormat format);

// The table's text cut again: cards at `card_separator` and at line ends, fields at
// `field_separator` (no quoting); names "tab", "comma", "semicolon", "space", "newline"
// stand for their characters. Empty separators leave the table as it was.
CsvTable SplitAtSeparators(const CsvTable& table, std::string_view field_separator,
                           std::string_view card_separator);
// "tab" → "\t" and the like; anything else as it is.
std::string SeparatorNamed(std::string_view name);

// Text of an HTML field as plain text: tags removed (<br>, <div>, <p> and <li> as a
// space), entities decoded (&nbsp; as a space), runs of spaces as one.
std::string HtmlToText(std::string_view html);

// Which column (0-based) gives each part of a card; hint -1 for none.
struct CsvColumns {
  int word = 0;
  int translation = 1;
  int hint = 2;
  bool operator==(const CsvColumns&) const = default;
};
// By the header's names when it has them (word, translation, hint, Latin, English, note,
// ... in the interface languages), else the first three columns in order; the columns
// left out are passed over either way.
CsvColumns DefaultColumns(const CsvTable& table);
// A column window is due when there are more than three columns to choose from (those
// left out not counted), or one column only (the separators may want naming).
bool NeedsColumnChoice(const CsvTable& table);

// The cards of the rows: a row without a word or a translation (empty or only spaces) is
// skipped and counted, an empty row is passed over; the cards as ImportedCard makes them.
// No card at all is the refusal kNoCards.
ImportedList CardsFromCsv(const CsvTable& table, const CsvColumns& columns);

// The list as UTF-8 with a byte order mark, a header row "Word,Translation,Hint" (with
// `delimiter` between), CR LF line ends and colons as macrons; fields are quoted where
// they hold the delimiter, a quote, a line break or a space at either end.
std::string FormatCsv(const VocabList& list, char delimiter = ',');

}  // namespace verbarium::vocab
