#include <filesystem>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/lexicon.h"
#include "base/settings.h"
#include "commands.h"
#include "vocab/vocab_list.h"

namespace verbarium::tools {
namespace {

namespace fs = std::filesystem;
using base::ReadFailure;

std::string Stopped(const ReadFailure& f) {
  std::string text = "reading stopped at line " + std::to_string(f.line);
  if (!f.field.empty()) text += ", " + f.field;
  return text + ": " + f.reason;
}

// Returns whether the file read completely; a missing file counts as read.
bool CheckVerbs(const fs::path& path, std::ostream& out) {
  out << "verbs.cfg: ";
  if (!fs::exists(path)) {
    out << "missing\n";
    return true;
  }
  base::Lexicon lexicon;
  const base::LexiconReadResult failure = base::ReadVerbLexicon(path, true, lexicon);
  if (failure) {
    out << Stopped(*failure)
        << " (the program then reads no nouns at all)\n";
    return false;
  }
  out << "read completely:";
  for (int c = 0; c < base::kVerbClassCount; ++c) {
    out << (c ? ", " : " ") << base::VerbClassName(static_cast<base::VerbClass>(c)) << ' '
        << lexicon.VerbCount[c];
  }
  out << " verbs\n";
  return true;
}

bool CheckNouns(const fs::path& path, std::ostream& out) {
  out << "nouns.cfg: ";
  if (!fs::exists(path)) {
    out << "missing\n";
    return true;
  }
  base::Lexicon lexicon;
  const base::LexiconReadResult failure = base::ReadNounLexicon(path, true, lexicon);
  if (failure) {
    out << Stopped(*failure) << '\n';
    return false;
  }
  out << "read completely:";
  bool first = true;
  for (int k : {1, 2, 8, 3, 4, 9, 6, 7}) {
    out << (first ? " " : ", ") << "class " << k << ' ' << lexicon.NounCount[k];
    first = false;
  }
  out << " nouns\n";
  return true;
}

// The list reader never fails, so look for what makes cards go astray: a line that
// does not hold exactly three fields shifts every card after it.
bool CheckList(const fs::path& path, std::ostream& out) {
  out << "ll-vcab.lst: ";
  if (!fs::exists(path)) {
    out << "missing\n";
    return true;
  }
  base::FieldReader reader = base::FieldReader::FromFile(path);
  std::vector<int> fields_on_line;
  std::string value;
  while (!reader.AtEnd()) {
    const int line = reader.line();
    if (!reader.ReadText("", &value)) break;
    if (static_cast<int>(fields_on_line.size()) < line) fields_on_line.resize(line, 0);
    ++fields_on_line[line - 1];
  }
  const std::size_t records = vocab::ReadVocabList(path).size();
  for (std::size_t i = 0; i < fields_on_line.size(); ++i) {
    if (fields_on_line[i] != 3) {
      out << "line " << i + 1 << " holds " << fields_on_line[i]
          << (fields_on_line[i] == 1 ? " field" : " fields")
          << " instead of 3, so every card after it is shifted; " << records
          << " cards read\n";
      return false;
    }
  }
  if (fields_on_line.size() > vocab::kVocabCapacity) {
    out << "more than " << vocab::kVocabCapacity << " cards: the cards after line "
        << vocab::kVocabCapacity << " are not read\n";
    return false;
  }
  out << "read completely: " << records << " cards\n";
  return true;
}

bool CheckSettings(const fs::path& path, std::ostream& out) {
  out << "grammix.ini: ";
  if (!fs::exists(path)) {
    out << "missing (the program starts with its default settings)\n";
    return true;
  }
  base::Settings settings;
  ReadFailure failure;
  if (!base::LoadSettings(path, settings, &failure)) {
    out << Stopped(failure) << " (the program uses its default settings)\n";
    return false;
  }
  out << "read completely: " << base::kSettingsLineCount << " settings, language "
      << settings.InterfaceLanguage << ", pause " << settings.DelayFactor << " s\n";
  return true;
}

}  // namespace

int Check(const fs::path& folder, std::ostream& out) {
  bool complete = CheckVerbs(folder / "verbs.cfg", out);
  complete = CheckNouns(folder / "nouns.cfg", out) && complete;
  complete = CheckList(folder / vocab::kDefaultVocabFile, out) && complete;
  complete = CheckSettings(folder / base::kSettingsFileName, out) && complete;
  return complete ? 0 : 1;
}

}  // namespace verbarium::tools
