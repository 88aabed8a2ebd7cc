// table and find: the paradigm of one word for a handout, and the words and cells a form
// comes from.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "base/lexicon.h"
#include "base/settings.h"
#include "commands.h"
#include "reference/form_index.h"
#include "reference/paradigm_table.h"
#include "reference/table_format.h"

namespace verbarium::tools {
namespace {

namespace fs = std::filesystem;
using reference::TableFormat;

constexpr const char* kTableHelp =
    "Usage: verbarium-lexicon table WORD [DIR] [--vowel-length] [--format text|html|tsv]\n"
    "Prints the whole paradigm of WORD as the drills build it from DIR's verbs.cfg and\n"
    "nouns.cfg: a noun's cases in rows and numbers in columns, a verb's tenses and moods as\n"
    "blocks of six persons. WORD is a noun's nominative, a verb's first person singular\n"
    "present or its infinitive (puella, amo, amare), with or without colons; esse, velle\n"
    "and ferre, and the pronoun groups by their first forms (ego, is, hic, ille, qui).\n"
    "--format html writes a whole HTML page; tsv one tab-separated line per row.\n"
    "A word the lexicon does not hold: one sentence naming the closest words, exit status 1.\n";
constexpr const char* kFindHelp =
    "Usage: verbarium-lexicon find FORM [DIR] [--vowel-length]\n"
    "Prints every word and cell of DIR's lexicon (and of esse, velle, ferre and the\n"
    "pronouns) that makes FORM, one line each: word, cell. FORM matches with or without\n"
    "vowel-length colons, and j and i, v and u count alike. Exit status 1 when no word\n"
    "makes it.\n";

struct Arguments {
  std::string text;  // WORD or FORM
  fs::path folder = ".";
  bool vowel_length = false;
  TableFormat format = TableFormat::Text;
};

std::optional<TableFormat> FormatNamed(std::string_view name) {
  if (name == "text") return TableFormat::Text;
  if (name == "html") return TableFormat::Html;
  if (name == "tsv") return TableFormat::Tsv;
  return std::nullopt;
}

int Usage(const std::string& message, std::ostream& err) {
  err << "verbarium-lexicon: " << message << "\nRun 'verbarium-lexicon help' for the commands.\n";
  return 2;
}

// "a, b and c"
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

int Table(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto lexicon = LexiconOf(args.folder, args.vowel_length);
  const std::string mark = MarkFor(args.vowel_length);
  const std::vector<reference::ReferenceWord> words =
      reference::ReferenceWords(*lexicon, mark, GivenWords(args.folder, args.vowel_length));
  const auto found = reference::FindWords(words, args.text);
  if (found.empty()) {
    err << "The lexicon holds no word \"" << args.text << "\"; the closest are "
        << Listed(reference::ClosestWords(words, args.text)) << ".\n";
    return 1;
  }
  bool first = true;
  for (const reference::ReferenceWord* word : found) {
    if (!first && args.format == TableFormat::Text) out << "\n";
    first = false;
    out << reference::TableAs(
        reference::BuildWordTable(*lexicon, *word, base::Language::English,
                                  base::CaseOrder::kNGDAAb, mark),
        args.format);
  }
  return 0;
}

int Find(const Arguments& args, std::ostream& out, std::ostream& err) {
  // The index reads the stems with their colons, so that a form is found either way.
  const auto marked = LexiconOf(args.folder, true);
  const auto shown = LexiconOf(args.folder, args.vowel_length);
  const reference::FormIndex index(
      *marked, reference::ReferenceWords(*marked, ":", GivenWords(args.folder, true)),
      base::CaseOrder::kNGDAAb, ":");
  const std::string mark = MarkFor(args.vowel_length);
  std::vector<reference::ParadigmTable> tables;
  for (const reference::ReferenceWord& word :
       reference::ReferenceWords(*shown, mark, GivenWords(args.folder, args.vowel_length))) {
    tables.push_back(reference::BuildWordTable(*shown, word, base::Language::English,
                                               base::CaseOrder::kNGDAAb, mark));
  }
  const auto& hits = index.Find(args.text);
  if (hits.empty()) {
    err << "No word of the lexicon makes \"" << args.text << "\".\n";
    return 1;
  }
  for (const std::string& line : reference::HitLines(hits, tables, base::Language::English)) {
    out << line << "\n";
  }
  return 0;
}

}  // namespace

int RunReferenceCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  const std::string& command = args[0];
  Arguments parsed;
  std::vector<std::string> positional;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      out << (command == "table" ? kTableHelp : kFindHelp);
      return 0;
    }
    if (arg == "--vowel-length") {
      parsed.vowel_length = true;
    } else if (command == "table" && (arg == "--format" || arg.starts_with("--format="))) {
      std::string name;
      if (arg == "--format") {
        if (++i == args.size()) return Usage("--format needs text, html or tsv", err);
        name = args[i];
      } else {
        name = arg.substr(9);
      }
      const std::optional<TableFormat> format = FormatNamed(name);
      if (!format) return Usage("unknown format '" + name + "': text, html or tsv", err);
      parsed.format = *format;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage("unknown option '" + arg + "' for " + command, err);
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty()) {
    return Usage(command == "table" ? "table needs a WORD" : "find needs a FORM", err);
  }
  if (positional.size() > 2) return Usage("too many arguments for " + command, err);
  parsed.text = positional[0];
  if (positional.size() == 2) parsed.folder = positional[1];
  std::error_code not_a_folder;
  if (!fs::is_directory(parsed.folder, not_a_folder)) {
    return Usage("'" + parsed.folder.string() + "' is not a folder", err);
  }
  return command == "table" ? Table(parsed, out, err) : Find(parsed, out, err);
}

}  // namespace verbarium::tools
