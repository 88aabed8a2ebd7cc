#pragma once

// Reading and writing a vocabulary list in any format Verbarium knows, by the file's
// extension: .lst, .kvtml, .csv, .tsv, .txt. What the windows and the command line share.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/language.h"
#include "vocab/csv_list.h"
#include "vocab/list_formats.h"

namespace verbarium::vocab {

struct ListFile {
  ImportedList list;              // the cards, or why the file gave none
  std::optional<CsvTable> table;  // for CSV, TSV and text: the table they came from
};

// Reads `path` by its extension. A list file by the list rules (at most 300 cards); KVTML
// (2.0 or 1.0) with the pair for `interface_language`; CSV, TSV and text as
// ParseListTable cuts them, with the columns DefaultColumns takes: a caller that lets the
// student choose when NeedsColumnChoice(*table) calls CardsFromCsv itself. A file that is
// empty, no text, or gives no card is refused, and one of a format not read (a
// spreadsheet's own) too. Never throws.
ListFile ReadListFile(const std::filesystem::path& path, base::Language interface_language);

struct ListFileWritten {
  bool ok = false;
  std::vector<std::filesystem::path> written;
  std::size_t bad_record = 0;        // 1-based card left out of a list file (the first)
  std::vector<CardNotice> notices;   // list files: the cards changed or left out
  std::string message;               // for the student
};

// Writes `list` to `path` by its extension, atomically: a list file (numbered files of
// 300 when longer; a card a list file cannot hold is named and left out, the rest
// written), KVTML 2.0, CSV with commas, TSV and text with tabs.
ListFileWritten WriteListFile(const std::filesystem::path& path, const VocabList& list,
                              base::Language interface_language);

}  // namespace verbarium::vocab
