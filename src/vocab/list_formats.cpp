#include "vocab/list_formats.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/atomic_file.h"
#include "base/text_codec.h"
#include "vocab/list_format_captions.h"

namespace verbarium::vocab {
namespace {

// The plain vowels and their letters with a macron (UTF-8), in the same order.
constexpr std::string_view kVowels = "aeiouyAEIOUY";
constexpr std::array<std::string_view, 12> kMacronVowels = {
    "\xC4\x81", "\xC4\x93", "\xC4\xAB", "\xC5\x8D", "\xC5\xAB", "\xC8\xB3",   // ā ē ī ō ū ȳ
    "\xC4\x80", "\xC4\x92", "\xC4\xAA", "\xC5\x8C", "\xC5\xAA", "\xC8\xB2"};  // Ā Ē Ī Ō Ū Ȳ
constexpr std::string_view kCombiningMacron = "\xCC\x84";

constexpr std::string_view kCombiningBreve = "\xCC\x86";
// ă Ă ĕ Ĕ ĭ Ĭ ŏ Ŏ ŭ Ŭ and the plain vowels they stand for.
constexpr std::array<std::pair<std::string_view, char>, 10> kBreveVowels = {{
    {"\xC4\x83", 'a'}, {"\xC4\x82", 'A'}, {"\xC4\x95", 'e'}, {"\xC4\x94", 'E'},
    {"\xC4\xAD", 'i'}, {"\xC4\xAC", 'I'}, {"\xC5\x8F", 'o'}, {"\xC5\x8E", 'O'},
    {"\xC5\xAD", 'u'}, {"\xC5\xAC", 'U'}}};
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// ASCII and the Latin-1 capitals (UTF-8) in lower case.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c < 0x80) {
      out[i] = static_cast<char>(std::tolower(c));
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const auto next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return out;
}

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

// The colon at `colon` follows a vowel; what comes after it decides. `writes_length`: the
// text holds a mark before a letter, so a mark before a space is one too ("Ro:ma: est").
bool MarksLength(std::string_view text, std::size_t colon, bool writes_length) {
  if (colon == 0 || colon >= text.size() || text[colon] != ':' || !IsVowel(text[colon - 1])) {
    return false;
  }
  if (colon + 1 == text.size()) return true;
  const auto next = static_cast<unsigned char>(text[colon + 1]);
  if (std::isalpha(next) || (next >= 0x80 && !text.substr(colon + 1).starts_with(kNoBreakSpace))) {
    return true;
  }
  if (next == ' ' || next == '\t' || next >= 0x80) return writes_length;
  return !std::isdigit(next) && next != ':';
}

bool WritesLength(std::string_view text) {
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == ':' && IsVowel(text[i - 1]) &&
        (std::isalpha(static_cast<unsigned char>(text[i + 1])) ||
         (static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
          !text.substr(i + 1).starts_with(kNoBreakSpace)))) {
      return true;
    }
  }
  return false;
}

// "la" of "la", "la_VA" or "LA-la".
std::string PrimaryTag(std::string_view locale) {
  return Lower(locale.substr(0, locale.find_first_of("_-.@")));
}

std::string OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

ListFormat FormatOf(const std::filesystem::path& path) {
  const std::string extension = Lower(path.extension().string());
  if (extension == ".lst") return ListFormat::kList;
  if (extension == ".kvtml") return ListFormat::kKvtml;
  if (extension == ".csv") return ListFormat::kCsv;
  if (extension == ".tsv") return ListFormat::kTsv;
  if (extension == ".txt") return ListFormat::kText;
  return ListFormat::kUnknown;
}

std::string MacronsToColons(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {  // no mark starts with ASCII
      out += text[i++];
      continue;
    }
    bool replaced = false;
    for (std::size_t v = 0; v < kMacronVowels.size(); ++v) {
      if (text.substr(i).starts_with(kMacronVowels[v])) {
        out += kVowels[v];
        out += ':';
        i += kMacronVowels[v].size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    if (text.substr(i).starts_with(kCombiningMacron) && i > 0 &&
        kVowels.find(text[i - 1]) != std::string_view::npos) {
      out += ':';
      i += kCombiningMacron.size();
      continue;
    }
    out += text[i++];
  }
  return out;
}

bool IsLengthMark(std::string_view text, std::size_t colon) {
  return MarksLength(text, colon, WritesLength(text));
}

std::string ColonsToMacrons(std::string_view text) {
  const bool writes_length = WritesLength(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && MarksLength(text, i + 1, writes_length)) {
      out += kMacronVowels[kVowels.find(text[i])];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string WithoutLengthMarks(std::string_view text) {
  const bool writes_length = WritesLength(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!MarksLength(text, i, writes_length)) out += text[i];
  }
  return out;
}

std::string WithoutBreves(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    if (text.substr(i).starts_with(kCombiningBreve)) {
      i += kCombiningBreve.size();
      continue;
    }
    const auto breve = std::find_if(kBreveVowels.begin(), kBreveVowels.end(),
                                    [&](const auto& each) { return text.substr(i).starts_with(each.first); });
    if (breve != kBreveVowels.end()) {
      out += breve->second;
      i += breve->first.size();
      continue;
    }
    out += text[i++];
  }
  return out;
}

std::string Trimmed(std::string_view text) {
  for (;;) {
    if (text.starts_with(' ') || text.starts_with('\t')) {
      text.remove_prefix(1);
    } else if (text.starts_with(kNoBreakSpace)) {
      text.remove_prefix(kNoBreakSpace.size());
    } else if (text.ends_with(' ') || text.ends_with('\t')) {
      text.remove_suffix(1);
    } else if (text.ends_with(kNoBreakSpace)) {
      text.remove_suffix(kNoBreakSpace.size());
    } else {
      return std::string(text);
    }
  }
}

VocabRecord ImportedCard(VocabRecord card) {
  for (std::string* field : {&card.Word, &card.Translation, &card.Hint}) {
    *field = Trimmed(MacronsToColons(WithoutBreves(OneLine(*field))));
  }
  return card;
}

VocabRecord ExportedCard(const VocabRecord& card) {
  return {ColonsToMacrons(card.Word), ColonsToMacrons(card.Translation),
          ColonsToMacrons(card.Hint)};
}

std::string_view LocaleOf(base::Language language) {
  switch (language) {
    case base::Language::English:
      return "en";
    case base::Language::French:
      return "fr";
    case base::Language::Italian:
      return "it";
    case base::Language::Latin:
      return "la";
    case base::Language::German:
      return "de";
    case base::Language::Spanish:
      return "es";
    case base::Language::Unknown:
      break;
  }
  return "";
}

namespace {

// What a language is called in the six interface languages (and in itself), folded.
std::vector<std::string_view> NamesOf(std::string_view locale) {
  if (locale == "la") {
    return {"latin", "latein", "latine", "latín", "latino", "latina", "latinum", "lingua latina"};
  }
  if (locale == "en") return {"english", "englisch", "inglés", "anglais", "inglese", "anglice"};
  if (locale == "de") return {"german", "deutsch", "alemán", "allemand", "tedesco", "theodisce"};
  if (locale == "fr") {
    return {"french", "français", "französisch", "francés", "francese", "francogallice"};
  }
  if (locale == "es") {
    return {"spanish", "español", "spanisch", "espagnol", "spagnolo", "castellano", "hispanice"};
  }
  if (locale == "it") return {"italian", "italiano", "italienisch", "italien", "italice"};
  return {};
}

bool IsLanguage(const ListLanguage& language, std::string_view locale) {
  if (locale.empty()) return false;
  if (PrimaryTag(language.locale) == locale) return true;
  const std::string name = Lower(Trimmed(language.name));
  const std::vector<std::string_view> names = NamesOf(locale);
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool IsLatin(const ListLanguage& language) { return IsLanguage(language, "la"); }

LanguagePair ChooseLanguagePair(const std::vector<ListLanguage>& languages,
                                base::Language interface_language) {
  if (languages.size() < 2) return {};
  int latin = -1;
  for (std::size_t i = 0; i < languages.size() && latin < 0; ++i) {
    if (IsLatin(languages[i])) latin = static_cast<int>(i);
  }
  if (latin < 0) return {0, 1};
  int first_other = -1;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index == latin || IsLatin(languages[i])) continue;
    if (IsLanguage(languages[i], LocaleOf(interface_language))) return {latin, index};
    if (first_other < 0) first_other = index;
  }
  // Two Latin columns and nothing else: the second is the translation.
  if (first_other < 0) first_other = latin == 0 ? 1 : 0;
  return {latin, first_other};
}

std::string ImportNote(const ImportedList& list, const std::string& file_name,
                       base::Language language) {
  switch (list.refusal) {
    case ImportRefusal::kNone:
      break;
    case ImportRefusal::kUnreadable:
      return ListFormatText("RefuseUnreadable", language, {file_name});
    case ImportRefusal::kTooLarge:
      return ListFormatText("RefuseTooLarge", language, {file_name});
    case ImportRefusal::kEntities:
      return ListFormatText("RefuseEntities", language, {file_name});
    case ImportRefusal::kTooDeep:
      return ListFormatText("RefuseTooDeep", language, {file_name});
    case ImportRefusal::kMalformed:
      return ListFormatText("RefuseMalformed", language, {file_name, list.detail});
    case ImportRefusal::kNotKvtml:
      return ListFormatText("RefuseNotKvtml", language, {file_name});
    case ImportRefusal::kOneLanguage:
      return ListFormatText("RefuseOneLanguage", language, {file_name});
    case ImportRefusal::kUnknownFormat:
      return ListFormatText("RefuseUnknown", language, {file_name});
    case ImportRefusal::kEmpty:
      return ListFormatText("RefuseEmpty", language, {file_name});
    case ImportRefusal::kBinary:
      return ListFormatText("RefuseBinary", language, {file_name});
    case ImportRefusal::kNoCards:
      return ListFormatText("RefuseNoCards", language, {file_name});
    case ImportRefusal::kSpreadsheet:
      return ListFormatText("RefuseSpreadsheet", language, {file_name});
  }
  std::string note = list.has_languages
                         ? ListFormatText("NotePair", language,
                                          {list.word_language.name, list.word_language.locale,
                                           list.translation_language.name,
                                           list.translation_language.locale, file_name}) +
                               " "
                         : std::string();
  note += ListFormatText("NoteRead", language, {file_name, std::to_string(list.cards.size())});
  if (list.skipped > 0) {
    note += " " + ListFormatText("NoteSkipped", language, {std::to_string(list.skipped)});
  }
  return note;
}

ImportRefusal UnreadFormatRefusal(const std::filesystem::path& path) {
  static constexpr std::array<std::string_view, 9> kSpreadsheets = {
      ".ods", ".xlsx", ".xls", ".xlsm", ".xlsb", ".fods", ".numbers", ".gnumeric", ".et"};
  const std::string extension = Lower(path.extension().string());
  return std::find(kSpreadsheets.begin(), kSpreadsheets.end(), extension) != kSpreadsheets.end()
             ? ImportRefusal::kSpreadsheet
             : ImportRefusal::kUnknownFormat;
}

std::filesystem::path NumberedListPath(const std::filesystem::path& path, std::size_t part) {
  std::filesystem::path numbered = path;
  numbered.replace_filename(path.stem().string() + "-" + std::to_string(part) +
                            path.extension().string());
  return numbered;
}

namespace {

constexpr std::string_view kOpeningQuote = "\xE2\x80\x9C";  // “
constexpr std::string_view kClosingQuote = "\xE2\x80\x9D";  // ”

// A list file's reader opens a quoted field at a leading double quote and cannot keep a
// quote inside one; curly quotes read back as they are.
bool QuoteOpensField(const std::string& field) {
  if (field.find('"') == std::string::npos) return false;
  const bool padded = !field.empty() && (field.front() == ' ' || field.back() == ' ');
  return padded || field[field.find_first_not_of(' ')] == '"';
}

std::string CurlyQuotes(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '"') {
      out += field[i];
      continue;
    }
    const bool opens = i == 0 || field[i - 1] == ' ' || field[i - 1] == '(' || field[i - 1] == '[';
    out += opens ? kOpeningQuote : kClosingQuote;
  }
  return out;
}

}  // namespace

FittedCards FitForListFile(const VocabList& list, base::Language language) {
  FittedCards fitted;
  for (std::size_t i = 0; i < list.size(); ++i) {
    VocabRecord card = list[i];
    const std::string number = std::to_string(i + 1);
    std::string why_not;
    bool quotes = false;
    bool greater = false;
    for (std::string* field : {&card.Word, &card.Translation, &card.Hint}) {
      *field = MacronsToColons(WithoutBreves(*field));
      if (QuoteOpensField(*field)) {
        *field = CurlyQuotes(*field);
        quotes = true;
      }
      greater = greater || field->find('>') != std::string::npos;
      base::EncodeFailure failure;
      if (!why_not.empty()) continue;
      if (field->find_first_of("\r\n") != std::string::npos) {
        why_not = ListFormatText("WhyLineBreak", language);
      } else if (!base::EncodeWindows1252(*field, &failure)) {
        why_not = ListFormatText("WhyCharacter", language, {failure.character});
      }
    }
    const std::string word = list[i].Word;
    if (!why_not.empty()) {
      fitted.notices.push_back(
          {i + 1, true, ListFormatText("CardLeftOut", language, {number, word, why_not})});
      continue;
    }
    if (quotes) {
      fitted.notices.push_back(
          {i + 1, false, ListFormatText("CardCurlyQuotes", language, {number, word})});
    }
    if (greater) {
      fitted.notices.push_back(
          {i + 1, false, ListFormatText("CardGreaterThan", language, {number, word})});
    }
    fitted.cards.push_back(std::move(card));
  }
  return fitted;
}

ListFilesResult WriteListFiles(const std::filesystem::path& path, const VocabList& list,
                               base::Language language) {
  ListFilesResult result;
  FittedCards fitted = FitForListFile(list, language);
  result.notices = fitted.notices;
  std::string said;
  for (const CardNotice& notice : fitted.notices) {
    if (notice.left_out && result.bad_record == 0) result.bad_record = notice.card;
    said += (said.empty() ? "" : " ") + notice.message;
  }
  auto with_notices = [&](const std::string& message) {
    return said.empty() ? message : message.empty() ? said : said + " " + message;
  };
  if (fitted.cards.empty() && !list.empty()) {
    result.message = with_notices(ListFormatText("NothingStorable", language));
    return result;
  }
  // Every part is made before the first is written, so a failing part leaves every file
  // as it was.
  std::vector<std::string> parts;
  for (std::size_t first = 0; first < std::max<std::size_t>(fitted.cards.size(), 1);
       first += kVocabCapacity) {
    const VocabList part(fitted.cards.begin() + static_cast<std::ptrdiff_t>(first),
                         fitted.cards.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                    fitted.cards.size(), first + kVocabCapacity)));
    std::string bytes;
    const WriteResult formatted = FormatVocabList(part, &bytes);
    if (!formatted.ok) {
      // Not reached with fitted cards; kept so that no card is ever written wrong.
      result.bad_character = formatted.bad_character;
      result.message = with_notices(formatted.message);
      return result;
    }
    parts.push_back(std::move(bytes));
  }
  const bool split = parts.size() > 1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::filesystem::path part_path = split ? NumberedListPath(path, i + 1) : path;
    std::string why;
    if (!base::WriteFileAtomically(part_path, parts[i], &why)) {
      result.message = with_notices(ListFormatText("ExportFailed", language, {part_path.string(), why}));
      return result;
    }
    result.written.push_back(part_path);
  }
  result.ok = true;
  result.message = with_notices(
      split ? ListFormatText("SavedSplit", language,
                             {std::to_string(fitted.cards.size()), std::to_string(parts.size()),
                              result.written.front().filename().string(),
                              result.written.back().filename().string()})
            : std::string());
  return result;
}

}  // namespace verbarium::vocab
