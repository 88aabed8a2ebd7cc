// words FILE: what the program reads from a word file (or a vocabulary list opened as
// words), entry by entry.
#include <filesystem>
#include <ostream>
#include <string>

#include "commands.h"
#include "paradigm/word.h"
#include "vocab/list_words.h"
#include "words/entry.h"
#include "words/entry_text.h"

namespace verbarium::tools {
namespace {

const char* KindName(paradigm::WordKind kind) {
  switch (kind) {
    case paradigm::WordKind::Noun: return "noun";
    case paradigm::WordKind::Adjective: return "adjective";
    case paradigm::WordKind::Verb: return "verb";
    case paradigm::WordKind::Pronoun: return "pronoun";
  }
  return "";
}

std::string GenderNames(const paradigm::Word& word) {
  std::string text;
  for (const paradigm::Gender gender : word.genders) {
    if (!text.empty()) text += "/";
    text += gender == paradigm::Gender::Masculine  ? "m."
            : gender == paradigm::Gender::Feminine ? "f."
            : gender == paradigm::Gender::Neuter   ? "n."
                                                   : "";
  }
  return text.empty() ? "-" : text;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part.empty() ? "-" : part;
  }
  return text.empty() ? "-" : text;
}

}  // namespace

std::vector<paradigm::Paradigm> GivenWords(const std::filesystem::path& folder, bool vowel_length) {
  return words::InflectedWordsIn(folder, vowel_length);
}

int CheckWords(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  const words::WordFile words = vocab::OpenAsWords(file, base::Language::English);
  if (!words.unreadable.empty()) {
    err << "verbarium-lexicon: " << file.string() << " " << words.unreadable << "\n";
    return 1;
  }
  // The words and the refusals in the file's order.
  std::size_t w = 0, r = 0;
  std::string lesson;
  bool first_lesson = true;
  while (w < words.words.size() || r < words.refused.size()) {
    const bool word_next =
        r == words.refused.size() ||
        (w < words.words.size() && words.words[w].origin.line < words.refused[r].line);
    if (!word_next) {
      out << words::RefusedEntryText(words.refused[r], base::Language::English) << "\n";
      ++r;
      continue;
    }
    const paradigm::Word& word = words.words[w++];
    if (first_lesson || word.origin.lesson != lesson) {
      lesson = word.origin.lesson;
      first_lesson = false;
      out << "# " << lesson << "\n";
    }
    out << (word.origin.line) << "\t" << KindName(word.kind) << "\t" << word.group << "\t"
        << GenderNames(word) << "\t" << Joined(word.varieties, ", ") << "\t"
        << Joined(word.stems, ", ") << "\t" << word.lemma << "\t" << word.meaning.english
        << "\n";
  }
  out << file.filename().string() << ": " << words.words.size() << " words in "
      << words.lessons.size() << (words.lessons.size() == 1 ? " lesson" : " lessons") << ", "
      << words.refused.size() << " refused\n";
  return words.refused.empty() ? 0 : 1;
}

}  // namespace verbarium::tools
