#include "words/word_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "words/entry_text.h"

namespace verbarium::words {
namespace fs = std::filesystem;

namespace {

// Far past any course's words (5,000 entries are some 300 KB): a file this large is not
// a word file, and reading it whole would only stall the window.
constexpr std::uintmax_t kMostBytes = 32u << 20;

const char* LineWord(bool card, base::Language language) {
  switch (language) {
    case base::Language::French: return card ? "fiche" : "ligne";
    case base::Language::Italian: return card ? "scheda" : "riga";
    case base::Language::Latin: return card ? "charta" : "versus";
    case base::Language::German: return card ? "Karte" : "Zeile";
    case base::Language::Spanish: return card ? "tarjeta" : "línea";
    case base::Language::English:
    case base::Language::Unknown: break;
  }
  return card ? "card" : "line";
}

struct Tag {
  std::string_view code;
  base::Language language;
};
constexpr Tag kTags[] = {
    {"en", base::Language::English}, {"de", base::Language::German},
    {"fr", base::Language::French},  {"es", base::Language::Spanish},
    {"it", base::Language::Italian}, {"la", base::Language::Latin},
};

// Splits a line into its entry and meaning at the first tab or " = ".
void SplitLine(std::string_view line, std::string_view& entry, std::string_view& meaning) {
  const std::size_t tab = line.find('\t');
  const std::size_t equals = line.find(" = ");
  if (tab == std::string_view::npos && equals == std::string_view::npos) {
    entry = line;
    meaning = {};
    return;
  }
  if (equals != std::string_view::npos && (tab == std::string_view::npos || equals < tab)) {
    entry = line.substr(0, equals);
    meaning = line.substr(equals + 3);
  } else {
    entry = line.substr(0, tab);
    meaning = line.substr(tab + 1);
  }
}

void AddLesson(WordFile& file, const std::string& lesson) {
  if (std::find(file.lessons.begin(), file.lessons.end(), lesson) == file.lessons.end())
    file.lessons.push_back(lesson);
}

// Reads one entry with its meaning into `file` under `lesson`.
void ReadOne(WordFile& file, std::string_view entry, std::string_view meaning,
             const std::string& lesson, int line, bool card, std::string_view whole) {
  EntryResult result = ReadEntry(entry);
  if (auto* refusal = std::get_if<Refusal>(&result)) {
    file.refused.push_back({line, card, std::string(TrimBlanks(whole)), std::move(*refusal)});
    return;
  }
  paradigm::Word word = std::get<paradigm::Word>(std::move(result));
  word.meaning = ReadMeanings(meaning);
  word.origin = {paradigm::WordOrigin::Source::WordFile, file.name, lesson, line};
  AddLesson(file, lesson);
  file.words.push_back(std::move(word));
}

// An entry without any ':' reads as unmarked, its forms without vowel length. In a file
// whose other entries mark length, such an entry simply has no long vowel in its parts
// (hostis, corpus, urbs): its endings keep theirs.
void MarkedFileKeepsLength(WordFile& file) {
  const bool any_marked = std::any_of(file.words.begin(), file.words.end(),
                                      [](const paradigm::Word& w) { return !w.Has("unmarked"); });
  if (!any_marked) return;
  for (paradigm::Word& word : file.words) std::erase(word.varieties, std::string("unmarked"));
}

}  // namespace

std::string RefusedEntryText(const RefusedEntry& refused, base::Language language) {
  return std::string(LineWord(refused.card, language)) + " " + std::to_string(refused.line) +
         ": " + RefusalText(refused.refusal, language);
}

std::vector<const paradigm::Word*> WordFile::WordsOf(
    const std::vector<std::string>& chosen) const {
  std::vector<const paradigm::Word*> out;
  for (const paradigm::Word& word : words) {
    if (chosen.empty() ||
        std::find(chosen.begin(), chosen.end(), word.origin.lesson) != chosen.end())
      out.push_back(&word);
  }
  return out;
}

paradigm::Meanings ReadMeanings(std::string_view text) {
  paradigm::Meanings meanings;
  std::size_t start = 0;
  bool first = true;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    std::string_view part = TrimBlanks(text.substr(
        start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    bool tagged = false;
    if (part.size() >= 3 && part[2] == ':') {
      for (const Tag& tag : kTags) {
        if (part.substr(0, 2) != tag.code) continue;
        const std::string value(TrimBlanks(part.substr(3)));
        if (tag.language == base::Language::English) {
          meanings.english = value;
        } else if (!value.empty()) {
          meanings.others.emplace_back(tag.language, value);
        }
        tagged = true;
        break;
      }
    }
    // An untagged part is English; a later untagged part adds to it ("love | affection").
    if (!tagged && !part.empty()) {
      if (first || meanings.english.empty())
        meanings.english = std::string(part);
      else
        meanings.english += " | " + std::string(part);
    }
    first = false;
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return meanings;
}

WordFile ParseWordFile(std::string_view text, const std::string& name,
                       const std::function<void(double)>& progress) {
  WordFile file;
  file.name = name;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
  std::string lesson = name;
  int line_number = 0;
  std::size_t start = 0;
  const std::size_t total = text.size();
  while (start < total) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = total;
    const std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (progress && line_number % 256 == 0) progress(static_cast<double>(start) / total);
    const std::string_view line = TrimBlanks(raw);
    if (line.empty() || line.starts_with("//")) continue;
    if (line.front() == '#') {
      lesson = std::string(TrimBlanks(line.substr(1)));
      if (lesson.empty()) lesson = name;
      continue;
    }
    std::string_view entry, meaning;
    SplitLine(line, entry, meaning);
    ReadOne(file, entry, meaning, lesson, line_number, false, line);
  }
  MarkedFileKeepsLength(file);
  if (progress) progress(1.0);
  return file;
}

WordFile ReadWordFile(const fs::path& path, const std::function<void(double)>& progress) {
  const std::string name = path.stem().string();
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  WordFile file;
  file.name = name;
  if (error || !fs::is_regular_file(path, error)) {
    file.unreadable = "cannot be opened";
    return file;
  }
  if (size > kMostBytes) {
    file.unreadable = "is too large for a word file";
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.unreadable = "cannot be opened";
    return file;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ParseWordFile(text, name, progress);
}

WordFile WordsFromCards(const std::vector<WordCard>& cards, const std::string& name) {
  WordFile file;
  file.name = name;
  int number = 0;
  for (const WordCard& card : cards) {
    ++number;
    ReadOne(file, card.word, card.meaning, name, number, true, card.word);
  }
  MarkedFileKeepsLength(file);
  return file;
}

std::vector<fs::path> WordFilesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == kWordFileExtension && it->is_regular_file(error))
      found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<paradigm::Paradigm> InflectedWordsIn(const fs::path& folder, bool vowel_length) {
  std::vector<paradigm::Paradigm> given;
  for (const fs::path& path : WordFilesIn(folder)) {
    const WordFile file = ReadWordFile(path);
    for (const paradigm::Word& word : file.words) {
      paradigm::Paradigm p = Inflect(word);
      if (!vowel_length) {
        p.word.lemma = WithoutLength(p.word.lemma);
        p.word.headword = WithoutLength(p.word.headword);
        for (std::string& part : p.word.principal_parts) part = WithoutLength(part);
        for (paradigm::Cell& cell : p.cells)
          for (std::string& form : cell.forms) form = WithoutLength(form);
      }
      given.push_back(std::move(p));
    }
  }
  return given;
}

}  // namespace verbarium::words
