// verbarium-lexicon: tells a teacher what the program reads from a folder of word files,
// and prints the forms the drills will expect.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"

namespace {

constexpr const char* kUsage =
    "Usage: verbarium-lexicon COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  check [DIR]                    read verbs.cfg, nouns.cfg, ll-vcab.lst, grammix.ini and\n"
    "                                 progress.sqlite in DIR (default: this folder) and say,\n"
    "                                 for each file,\n"
    "                                 whether it reads completely or where and why it stops\n"
    "  verbs [DIR] [--vowel-length]   every verb conjugated, one form a line:\n"
    "                                 conjugation, position, slot, form (tab-separated)\n"
    "  nouns [DIR] [--vowel-length]   every noun the declension drill can ask, one form a\n"
    "                                 line: class, position, slot, form; then its gloss line\n"
    "  pronouns [--vowel-length]      the 150 pronoun forms: column, row, form\n"
    "  table WORD [DIR] [--vowel-length] [--format text|html|tsv]\n"
    "                                 the whole paradigm of one word, for a handout\n"
    "  find FORM [DIR] [--vowel-length]\n"
    "                                 every word and cell that makes FORM\n"
    "  words FILE                     each entry of a word file (.words, or a vocabulary list\n"
    "                                 opened as words) read: line, kind, class, gender,\n"
    "                                 varieties, stems, entry, meaning; or why not\n"
    "  convert IN OUT [--columns W,T,H]\n"
    "                                 a vocabulary list from one format into another\n"
    "                                 (.lst, .kvtml, .csv, .tsv, .txt, by the extensions)\n"
    "  progress [DIR] [--csv]         the verdicts kept in DIR's progress.sqlite, per\n"
    "                                 exercise with the share right; --csv: every verdict\n"
    "                                 as CSV, for a spreadsheet\n"
    "  class INPUT... [--html OUT] [--csv OUT] [--since YYYY-MM-DD]\n"
    "                                 many students' progress merged into one report\n"
    "\n"
    "--vowel-length writes long vowels with their colons, as with \"Show Vowel Length\" on.\n"
    "Run 'verbarium-lexicon COMMAND --help' for one command. Only convert and class write files.\n";

constexpr const char* kCheckHelp =
    "Usage: verbarium-lexicon check [DIR]\n"
    "Reads verbs.cfg, nouns.cfg, ll-vcab.lst and grammix.ini in DIR (default: this folder)\n"
    "with the program's own readers and prints one line per file: read completely, with\n"
    "what was read, or where reading stopped (line and field) and why. For progress.sqlite\n"
    "it says whether the store opens and how many verdicts it holds from which dates, or\n"
    "why it cannot be read; it is only read, never changed or moved. Exit status: 0 when\n"
    "every file present read completely, 1 otherwise, 2 for a usage error.\n";
constexpr const char* kVerbsHelp =
    "Usage: verbarium-lexicon verbs [DIR] [--vowel-length]\n"
    "Prints every verb of DIR's verbs.cfg fully conjugated, one form a line:\n"
    "conjugation<TAB>position<TAB>slot<TAB>form. Conjugations 1 to 5 for each position of\n"
    "the lexicon, then 6 (esse), 7 (velle) and 8 (ferre) with position 0; slots 1 to 126\n"
    "(slot = (tense - 1) x 6 + person); a form that does not exist is an empty field.\n";
constexpr const char* kNounsHelp =
    "Usage: verbarium-lexicon nouns [DIR] [--vowel-length]\n"
    "Prints every noun the declension drill can ask, exactly as the drill builds it:\n"
    "class<TAB>position<TAB>slot<TAB>form for slots 0 to 9 (nominative, genitive, dative,\n"
    "accusative, ablative singular, then plural), followed by\n"
    "class<TAB>position<TAB>gloss<TAB>line with the noun's English gloss line.\n"
    "A form the noun does not have (spes has no genitive plural) is an empty field.\n";
constexpr const char* kConvertHelp =
    "Usage: verbarium-lexicon convert IN OUT [--columns W,T,H] [--separators FIELD CARD]\n"
    "Reads the vocabulary list IN and writes its cards to OUT, each in the format of its\n"
    "extension: .lst (Verbarium), .kvtml (KVTML 2.0; 1.0 is read too), .csv, .tsv or .txt\n"
    "(tab-separated). Text may be UTF-8, UTF-16 or Windows-1252. A .tsv is cut at tabs, a\n"
    ".csv or .txt at tabs when every line has one, else at commas or semicolons; Anki's\n"
    "header lines (#separator, #html, #columns, #guid column, ...) are followed, its HTML\n"
    "made plain text; Quizlet's \"word - translation;\" export is recognised, and\n"
    "--separators ' - ' ';' names such separators (or tab, comma, semicolon, newline).\n"
    "Macrons become colons on the way in, breves are dropped and the space around each\n"
    "value; colons that mark length become macrons on the way out. KVTML gives Latin as\n"
    "the word against English (else the first other language); entries without both are\n"
    "skipped and counted. A table's columns are taken by its header row, else 1,2,3;\n"
    "--columns W,T,H chooses them (H may be left out). A .lst holds 300 cards: a longer\n"
    "list is written as OUT-1.lst, OUT-2.lst, ... A card with a character a .lst cannot\n"
    "hold is named and left out, the rest written; a \">\" (read back as a comma) and\n"
    "double quotes (kept as curly quotes) are named too. An empty file, one that is no\n"
    "text, or one without a single card is refused and nothing is written. Files are\n"
    "replaced atomically. Exit status: 0 written, 1 not read or not written, 2 for a\n"
    "usage error.\n";
constexpr const char* kProgressHelp =
    "Usage: verbarium-lexicon progress [DIR] [--csv]\n"
    "Reads DIR's progress.sqlite (default: this folder) without changing it and prints,\n"
    "per exercise, the verdicts kept and the share given right. With --csv it writes every\n"
    "verdict instead, as CSV (UTF-8, RFC 4180 quoting, CR LF, a header row): id, time (UTC),\n"
    "exercise, paradigm, word, cell, detail, expected, given, right, shown_first, seconds,\n"
    "vowel_length, diagnosis, diagnosis_cells. Exit status 1 when the store cannot be read.\n";
constexpr const char* kWordsHelp =
    "Usage: verbarium-lexicon words FILE\n"
    "Reads FILE as the program reads a word file (UTF-8, one dictionary entry a line, its\n"
    "meaning after \" = \" or a tab, \"# Lesson\" lines, \"//\" remarks), or a .lst, .csv,\n"
    ".tsv or .kvtml list whose cards are dictionary entries, and prints one line a word:\n"
    "line<TAB>kind<TAB>class<TAB>gender<TAB>varieties<TAB>stems<TAB>entry<TAB>meaning, each\n"
    "lesson under a \"# \" line; an entry that does not read gets the sentence that says\n"
    "why (\"line 12: ...\"). Exit status: 0 every entry read, 1 one was refused or the file\n"
    "could not be read, 2 for a usage error.\n";
constexpr const char* kPronounsHelp =
    "Usage: verbarium-lexicon pronouns [--vowel-length]\n"
    "Prints the 150 pronoun forms as column<TAB>row<TAB>form.\n";

int Usage(std::string_view message) {
  std::cerr << "verbarium-lexicon: " << message << "\n\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command given");
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << kUsage;
    return 0;
  }
  const std::string& command = args[0];
  if (command == "class")
    return verbarium::tools::ClassReport({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (command == "table" || command == "find") {
    return verbarium::tools::RunReferenceCommand(args, std::cout, std::cerr);
  }
  const char* help = command == "check"      ? kCheckHelp
                     : command == "verbs"    ? kVerbsHelp
                     : command == "nouns"    ? kNounsHelp
                     : command == "pronouns" ? kPronounsHelp
                     : command == "convert"  ? kConvertHelp
                     : command == "words"    ? kWordsHelp
                     : command == "progress" ? kProgressHelp
                                             : nullptr;
  if (help == nullptr) return Usage("unknown command '" + command + "'");
  if (command == "words") {
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--help" || args[i] == "-h") {
        std::cout << kWordsHelp;
        return 0;
      }
      if (!args[i].empty() && args[i][0] == '-') return Usage("unknown option '" + args[i] + "' for words");
      files.push_back(args[i]);
    }
    if (files.size() != 1) return Usage("words takes one FILE");
    return verbarium::tools::CheckWords(files[0], std::cout, std::cerr);
  }
  if (command == "convert") {
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--help" || args[i] == "-h") {
        std::cout << help;
        return 0;
      }
    }
    return verbarium::tools::Convert({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }

  bool vowel_length = false;
  bool csv = false;
  std::vector<std::string> folders;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::cout << help;
      return 0;
    }
    if (args[i] == "--vowel-length" && command != "check" && command != "progress") {
      vowel_length = true;
    } else if (args[i] == "--csv" && command == "progress") {
      csv = true;
    } else if (!args[i].empty() && args[i][0] == '-') {
      return Usage("unknown option '" + args[i] + "' for " + command);
    } else {
      folders.push_back(args[i]);
    }
  }
  const std::size_t most_folders = command == "pronouns" ? 0 : 1;
  if (folders.size() > most_folders) return Usage("too many arguments for " + command);
  const std::filesystem::path folder = folders.empty() ? "." : folders[0];
  std::error_code not_a_folder;  // a loop of links must not throw
  if (command != "pronouns" && !std::filesystem::is_directory(folder, not_a_folder)) {
    return Usage("'" + folder.string() + "' is not a folder");
  }

  using namespace verbarium::tools;
  if (command == "check") return Check(folder, std::cout);
  if (command == "progress") return PrintProgress(folder, csv, std::cout);
  if (command == "verbs") return PrintVerbs(folder, vowel_length, std::cout);
  if (command == "nouns") return PrintNouns(folder, vowel_length, std::cout);
  return PrintPronouns(vowel_length, std::cout);
}
