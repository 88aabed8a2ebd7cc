// verbarium-lexicon convert: a vocabulary list from one format into another, by the
// extensions, with the rules of the program's Import and Export.
#include <iostream>
#include <sstream>

#include "commands.h"
#include "vocab/list_files.h"

namespace verbarium::tools {
namespace {

using vocab::CsvColumns;

// "2,1,4" or "2,1" (1-based; a missing or 0 hint is none).
bool ParseColumns(const std::string& text, CsvColumns* columns) {
  std::vector<int> numbers;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    if (part.empty() || part.size() > 4 ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      return false;
    }
    numbers.push_back(std::stoi(part));
  }
  if (numbers.size() < 2 || numbers.size() > 3 || numbers[0] < 1 || numbers[1] < 1) return false;
  *columns = {numbers[0] - 1, numbers[1] - 1, numbers.size() == 3 ? numbers[2] - 1 : -1};
  return true;
}

std::string ColumnsText(const CsvColumns& columns) {
  return std::to_string(columns.word + 1) + "," + std::to_string(columns.translation + 1) +
         (columns.hint >= 0 ? "," + std::to_string(columns.hint + 1) : std::string());
}

}  // namespace

int Convert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  std::optional<CsvColumns> columns;
  std::optional<std::pair<std::string, std::string>> separators;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--separators") {
      if (i + 2 >= args.size() || args[i + 1].empty() || args[i + 2].empty()) {
        err << "verbarium-lexicon: --separators takes BETWEEN-WORD-AND-TRANSLATION "
               "BETWEEN-CARDS, e.g. ' - ' ';' (or tab, comma, semicolon, newline)\n";
        return 2;
      }
      separators = std::make_pair(args[i + 1], args[i + 2]);
      i += 2;
    } else if (args[i] == "--columns" && i + 1 < args.size()) {
      CsvColumns chosen;
      if (!ParseColumns(args[++i], &chosen)) {
        err << "verbarium-lexicon: --columns takes WORD,TRANSLATION[,HINT], e.g. 1,2,3\n";
        return 2;
      }
      columns = chosen;
    } else if (!args[i].empty() && args[i][0] == '-') {
      err << "verbarium-lexicon: unknown option '" << args[i] << "' for convert\n";
      return 2;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) {
    err << "verbarium-lexicon: convert takes IN and OUT\n";
    return 2;
  }
  const std::filesystem::path in_path = files[0];
  const std::filesystem::path out_path = files[1];
  if (vocab::FormatOf(out_path) == vocab::ListFormat::kUnknown) {
    err << "verbarium-lexicon: " << out_path.string()
        << ": the extension must be .lst, .kvtml, .csv, .tsv or .txt\n";
    return 2;
  }

  const base::Language english = base::Language::English;
  const std::string in_name = in_path.filename().string();
  vocab::ListFile file = vocab::ReadListFile(in_path, english);
  if (file.table && (file.list.refusal == vocab::ImportRefusal::kNone ||
                     file.list.refusal == vocab::ImportRefusal::kNoCards)) {
    if (separators) {
      *file.table = vocab::SplitAtSeparators(*file.table, separators->first, separators->second);
    }
    const CsvColumns taken = columns.value_or(vocab::DefaultColumns(*file.table));
    file.list = vocab::CardsFromCsv(*file.table, taken);
    if (file.table->columns == 1) {
      out << in_name << " has one column: name the separators between word and translation "
          << "and between cards with --separators (e.g. --separators ' - ' ';').\n";
    } else if (vocab::NeedsColumnChoice(*file.table)) {
      out << in_name << " has " << file.table->columns << " columns: " << ColumnsText(taken)
          << " taken as word, translation and hint"
          << (columns ? "" : " (choose others with --columns)") << ".\n";
    }
  }
  out << vocab::ImportNote(file.list, in_name, english) << "\n";
  if (file.list.refusal != vocab::ImportRefusal::kNone) return 1;

  const vocab::ListFileWritten written = vocab::WriteListFile(out_path, file.list.cards, english);
  out << written.message << "\n";
  if (!written.ok) return 1;
  std::size_t left_out = 0;
  for (const vocab::CardNotice& notice : written.notices) left_out += notice.left_out ? 1 : 0;
  out << "Cards written: " << file.list.cards.size() - left_out
      << "; skipped: " << file.list.skipped
      << (left_out > 0 ? "; left out: " + std::to_string(left_out) : std::string()) << ".\n";
  return 0;
}

}  // namespace verbarium::tools
