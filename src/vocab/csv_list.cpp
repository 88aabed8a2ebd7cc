#include "vocab/csv_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "base/text_codec.h"

namespace verbarium::vocab {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The rows looked at to find the delimiter.
constexpr std::size_t kSampleRows = 20;

using Row = std::vector<std::string>;

void AppendUtf8(char32_t code, std::string* out) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    *out += static_cast<char>(code);
  } else if (code < 0x800) {
    *out += static_cast<char>(0xC0 | (code >> 6));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out += static_cast<char>(0xE0 | (code >> 12));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (code >> 18));
    *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// UTF-16 code units as UTF-8; a lone surrogate becomes U+FFFD, an odd last byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool big_endian) {
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(big_endian ? (a << 8) | b : (b << 8) | a);
  };
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t code = unit(i);
    if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    AppendUtf8(code, &out);
  }
  return out;
}

// UTF-16 without a byte order mark: the high byte of most units NUL (Latin text), the low
// byte never. 0 little endian, 1 big endian, -1 not UTF-16.
int Utf16WithoutMark(std::string_view bytes) {
  if (bytes.size() < 4 || bytes.size() % 2 != 0) return -1;
  for (const int endian : {0, 1}) {
    std::size_t high_nul = 0;
    bool low_nul = false;
    for (std::size_t i = 0; i < bytes.size() && !low_nul; i += 2) {
      const char low = bytes[i + (endian == 0 ? 0 : 1)];
      const char high = bytes[i + (endian == 0 ? 1 : 0)];
      low_nul = low == '\0';
      if (high == '\0') ++high_nul;
    }
    if (!low_nul && high_nul * 4 >= (bytes.size() / 2) * 3) return endian;
  }
  return -1;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Lines of text, without their ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  return lines;
}

bool BlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Cuts `text` at a string separator: no quoting.
std::vector<std::string> CutAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::vector<Row> RowsAtSeparators(std::string_view text, std::string_view field_separator,
                                  std::string_view card_separator) {
  std::vector<Row> rows;
  for (const std::string_view line : Lines(text)) {
    for (std::string& card :
         card_separator == "\n" ? std::vector<std::string>{std::string(line)} : CutAt(line, card_separator)) {
      if (BlankLine(card)) continue;
      rows.push_back(CutAt(card, field_separator));
    }
  }
  return rows;
}

// Quizlet's export with " - " between word and translation and ";" (or a line end)
// between cards: every card holds one " - ", and no tab stands anywhere.
bool IsHeader(const Row& row);
std::vector<Row> SplitRows(std::string_view text, char delimiter, std::size_t most_rows);

bool LooksLikeQuizletDashes(std::string_view text) {
  if (text.find('\t') != std::string_view::npos) return false;
  // A first row that names its columns is a table's.
  for (const char delimiter : {',', ';'}) {
    const std::vector<Row> first = SplitRows(text, delimiter, 1);
    if (!first.empty() && first.front().size() > 1 && IsHeader(first.front())) return false;
  }
  const std::vector<Row> rows = RowsAtSeparators(text, " - ", ";");
  return !rows.empty() &&
         std::all_of(rows.begin(), rows.end(), [](const Row& row) { return row.size() == 2; });
}

// A tab on every non-blank line of the first rows.
bool TabOnEveryLine(std::string_view text) {
  std::size_t seen = 0;
  for (const std::string_view line : Lines(text)) {
    if (BlankLine(line)) continue;
    if (line.find('\t') == std::string_view::npos) return false;
    if (++seen == kSampleRows) break;
  }
  return seen > 0;
}

struct AnkiHeader {
  std::optional<char> delimiter;
  bool html = false;
  std::optional<std::string> columns;  // the names, still joined by the delimiter
  std::vector<int> left_out;
};

// Anki's header lines at the start of the text, taken off it.
AnkiHeader TakeAnkiHeader(std::string_view* text) {
  AnkiHeader header;
  while (text->starts_with('#')) {
    const std::size_t end = std::min(text->find_first_of("\r\n"), text->size());
    const std::string_view line = text->substr(1, end - 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) break;
    const std::string key = Lowered(line.substr(0, colon));
    if (key.empty() || key.find_first_not_of("abcdefghijklmnopqrstuvwxyz ") != std::string::npos) {
      break;
    }
    const std::string_view value = line.substr(colon + 1);
    const std::string lowered = Lowered(value);
    if (key == "separator") {
      const std::string named = SeparatorNamed(lowered);
      if (named.size() == 1) header.delimiter = named[0];
    } else if (key == "html") {
      header.html = lowered == "true";
    } else if (key == "columns") {
      header.columns = std::string(value);
    } else if (key.ends_with(" column")) {
      int column = 0;
      for (const char c : value) {
        if (c < '0' || c > '9' || column > 1000) {
          column = 0;
          break;
        }
        column = column * 10 + (c - '0');
      }
      if (column >= 1) header.left_out.push_back(column - 1);
    }
    text->remove_prefix(end);
    while (text->starts_with('\r') || text->starts_with('\n')) text->remove_prefix(1);
  }
  return header;
}

bool IsLeftOut(const CsvTable& table, int column) {
  return std::find(table.left_out.begin(), table.left_out.end(), column) != table.left_out.end();
}

std::vector<Row> SplitRows(std::string_view text, char delimiter, std::size_t most_rows) {
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool field_started = false;  // something (even an empty quoted field) was read
  std::size_t i = 0;
  auto end_row = [&] {
    if (field_started || !row.empty()) {
      row.push_back(std::move(field));
      rows.push_back(std::move(row));
    }
    row.clear();
    field.clear();
    field_started = false;
  };
  while (i < text.size() && rows.size() < most_rows) {
    const char c = text[i];
    if (c == '"' && field.empty() && !field_started) {
      // A quoted field runs to the next lone quote; a doubled quote is one quote.
      field_started = true;
      ++i;
      while (i < text.size()) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
      continue;
    }
    if (c == delimiter) {
      row.push_back(std::move(field));
      field.clear();
      field_started = false;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      end_row();
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    field += c;
    field_started = true;
    ++i;
  }
  if (rows.size() < most_rows) end_row();
  return rows;
}

// How well `delimiter` cuts the first rows: consistent field counts above one first,
// then the most fields.
std::pair<bool, std::size_t> Fit(std::string_view text, char delimiter) {
  const std::vector<Row> rows = SplitRows(text, delimiter, kSampleRows);
  if (rows.empty()) return {false, 0};
  const std::size_t fields = rows.front().size();
  const bool same =
      std::all_of(rows.begin(), rows.end(), [&](const Row& row) { return row.size() == fields; });
  return {same && fields > 1, fields};
}

// ASCII and the Latin-1 capitals in lower case, for names in the six languages.
std::string Folded(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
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

enum class Role { kNone, kWord, kTranslation, kHint };

Role RoleOf(std::string_view cell) {
  static constexpr std::array<std::string_view, 20> kWord = {
      "word",    "target word", "latin",  "latin word", "front",  "term",    "question",
      "la",      "palabra",     "latín",  "wort",       "latein", "mot",     "parola",
      "verbum",  "vocabulum",   "latine", "latino",     "latina", "latinum"};
  // The interface languages by their names, too: beside Latin, the other is the translation.
  static constexpr std::array<std::string_view, 39> kTranslation = {
      "translation", "english",   "meaning",     "back",          "definition",
      "answer",      "en",        "traducción",  "inglés",        "übersetzung",
      "englisch",    "bedeutung", "traduction",  "anglais",       "sens",
      "traduzione",  "inglese",   "significato", "interpretatio", "significatio",
      "german",      "deutsch",   "alemán",      "allemand",      "tedesco",
      "french",      "français",  "französisch", "francés",       "francese",
      "spanish",     "español",   "spanisch",    "espagnol",      "spagnolo",
      "italian",     "italiano",  "italienisch", "italien"};
  static constexpr std::array<std::string_view, 16> kHint = {
      "hint",       "note",   "notes",    "comment",     "etymology", "remark",
      "pista",      "nota",   "notas",    "etimología",  "hinweis",   "anmerkung",
      "etymologie", "indice", "remarque", "suggerimento"};
  const std::string name = Folded(cell);
  auto in = [&](const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  if (in(kWord)) return Role::kWord;
  if (in(kTranslation)) return Role::kTranslation;
  if (in(kHint)) return Role::kHint;
  return Role::kNone;
}

// A first row names the columns when two of its cells are names, or all of them are.
bool IsHeader(const Row& row) {
  std::size_t named = 0;
  std::size_t filled = 0;
  for (const std::string& cell : row) {
    if (!Folded(cell).empty()) ++filled;
    if (RoleOf(cell) != Role::kNone) ++named;
  }
  return named >= 2 || (named >= 1 && named == filled);
}

// Line breaks count as blank too: they become spaces in a card.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string Cell(const Row& row, int column) {
  return column >= 0 && static_cast<std::size_t>(column) < row.size() ? row[column] : "";
}

std::string Quoted(const std::string& field, char delimiter) {
  const bool padded = !field.empty() && (field.front() == ' ' || field.back() == ' ');
  const bool needs =
      padded || field.find_first_of(std::string("\"\r\n") + delimiter) != std::string::npos;
  if (!needs) return field;
  std::string out = "\"";
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string DecodeListText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
  if (const int endian = Utf16WithoutMark(bytes); endian >= 0) {
    return Utf16ToUtf8(bytes, endian == 1);
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (base::IsValidUtf8(bytes)) return std::string(bytes);
  return base::DecodeWindows1252(bytes);
}

bool LooksBinary(std::string_view text) {
  std::size_t controls = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0) return true;
    // Tab, line ends, form feed, and DOS's end-of-file mark at the very end are text.
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' &&
         !(c == 0x1A && i + 1 == text.size())) ||
        c == 0x7F) {
      ++controls;
    }
  }
  return controls > std::max<std::size_t>(2, text.size() / 200);
}

namespace {

// The delimiter among comma, semicolon and tab that cuts the first rows evenly: the most
// fields, or with `fewest` the fewest above one; `preferred` first among equals.
char ChooseDelimiter(std::string_view text, char preferred, bool fewest) {
  std::array<char, 3> candidates = {',', ';', '\t'};
  std::stable_partition(candidates.begin(), candidates.end(),
                        [&](char c) { return c == preferred; });
  char chosen = candidates.front();
  std::pair<bool, std::size_t> best = {false, 0};
  for (const char candidate : candidates) {
    const std::pair<bool, std::size_t> fit = Fit(text, candidate);
    const bool better = fewest && best.first && fit.first ? fit.second < best.second : fit > best;
    if (better) {
      best = fit;
      chosen = candidate;
    }
  }
  return chosen;
}

void CountColumns(CsvTable* table) {
  table->columns = table->header.size();
  for (const Row& row : table->rows) table->columns = std::max(table->columns, row.size());
}

void TakeHeaderRow(CsvTable* table) {
  if (!table->rows.empty() && IsHeader(table->rows.front())) {
    table->header = std::move(table->rows.front());
    table->rows.erase(table->rows.begin());
  }
}

}  // namespace

CsvTable ParseCsv(std::string_view bytes, char preferred) {
  const std::string text = DecodeListText(bytes);
  CsvTable table;
  table.delimiter = ChooseDelimiter(text, preferred, false);
  table.rows = SplitRows(text, table.delimiter, static_cast<std::size_t>(-1));
  TakeHeaderRow(&table);
  CountColumns(&table);
  table.text = text;
  return table;
}

CsvTable ParseListTable(std::string_view bytes, ListFormat format) {
  const std::string decoded = DecodeListText(bytes);
  std::string_view text = decoded;
  const AnkiHeader anki = TakeAnkiHeader(&text);
  CsvTable table;
  table.text = std::string(text);
  table.html = anki.html;
  table.left_out = anki.left_out;
  if (!anki.delimiter && !anki.columns && LooksLikeQuizletDashes(text)) {
    table = SplitAtSeparators(table, " - ", ";");
    return table;
  }
  if (anki.delimiter) {
    table.delimiter = *anki.delimiter;
  } else if (format == ListFormat::kTsv || TabOnEveryLine(text)) {
    table.delimiter = '\t';
  } else {
    table.delimiter = ChooseDelimiter(text, format == ListFormat::kCsv ? ',' : '\t', true);
  }
  table.rows = SplitRows(text, table.delimiter, static_cast<std::size_t>(-1));
  if (anki.columns) {
    table.header = SplitRows(*anki.columns, table.delimiter, 1).empty()
                       ? Row{}
                       : SplitRows(*anki.columns, table.delimiter, 1).front();
  } else if (anki.left_out.empty()) {
    TakeHeaderRow(&table);
  }
  if (table.html) {
    for (Row& row : table.rows) {
      for (std::string& cell : row) cell = HtmlToText(cell);
    }
    for (std::string& cell : table.header) cell = HtmlToText(cell);
  }
  CountColumns(&table);
  return table;
}

std::string SeparatorNamed(std::string_view name) {
  const std::string lowered = Lowered(name);
  if (lowered == "tab" || lowered == "\\t") return "\t";
  if (lowered == "comma") return ",";
  if (lowered == "semicolon") return ";";
  if (lowered == "space") return " ";
  if (lowered == "pipe") return "|";
  if (lowered == "colon") return ":";
  if (lowered == "newline" || lowered == "\\n") return "\n";
  return std::string(name);
}

CsvTable SplitAtSeparators(const CsvTable& table, std::string_view field_separator,
                           std::string_view card_separator) {
  const std::string field = SeparatorNamed(field_separator);
  const std::string card = SeparatorNamed(card_separator);
  if (field.empty() || card.empty() || field == "\n") return table;
  CsvTable cut;
  cut.text = table.text;
  cut.html = table.html;
  cut.field_separator = field;
  cut.card_separator = card;
  cut.delimiter = field.size() == 1 ? field[0] : table.delimiter;
  cut.rows = RowsAtSeparators(table.text, field, card);
  if (table.html) {
    for (Row& row : cut.rows) {
      for (std::string& cell : row) cell = HtmlToText(cell);
    }
  }
  TakeHeaderRow(&cut);
  CountColumns(&cut);
  return cut;
}

std::string HtmlToText(std::string_view html) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kEntities = {{
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "},
      {"ndash", "\xE2\x80\x93"}, {"mdash", "\xE2\x80\x94"}, {"hellip", "\xE2\x80\xA6"},
      {"lsquo", "\xE2\x80\x98"}, {"rsquo", "\xE2\x80\x99"}, {"shy", ""}}};
  std::string out;
  out.reserve(html.size());
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t close = html.find('>', i);
      if (close == std::string_view::npos) {
        out += html.substr(i);
        break;
      }
      std::string name = Lowered(html.substr(i + 1, close - i - 1));
      if (name.starts_with('/')) name.erase(0, 1);
      name = name.substr(0, name.find_first_of(" \t/"));
      if (name == "br" || name == "div" || name == "p" || name == "li" || name == "tr" ||
          name == "td") {
        out += ' ';
      }
      i = close + 1;
      continue;
    }
    if (c == '&') {
      const std::size_t semi = html.find(';', i);
      if (semi != std::string_view::npos && semi - i <= 10) {
        const std::string_view entity = html.substr(i + 1, semi - i - 1);
        bool decoded = false;
        if (entity.starts_with('#') && entity.size() > 1) {
          const bool hex = entity[1] == 'x' || entity[1] == 'X';
          const std::string_view digits = entity.substr(hex ? 2 : 1);
          char32_t code = 0;
          bool valid = !digits.empty();
          for (const char d : digits) {
            const int value = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                              : hex && std::isxdigit(static_cast<unsigned char>(d))
                                  ? std::tolower(static_cast<unsigned char>(d)) - 'a' + 10
                                  : -1;
            if (value < 0 || code > 0x10FFFF) {
              valid = false;
              break;
            }
            code = code * (hex ? 16 : 10) + static_cast<char32_t>(value);
          }
          if (valid) {
            if (code == 0xA0) code = ' ';
            AppendUtf8(code == 0 ? 0xFFFD : code, &out);
            decoded = true;
          }
        } else {
          for (const auto& [name, text] : kEntities) {
            if (entity == name) {
              out += text;
              decoded = true;
              break;
            }
          }
        }
        if (decoded) {
          i = semi + 1;
          continue;
        }
      }
    }
    out += c;
    ++i;
  }
  // HTML runs white space together.
  std::string collapsed;
  for (const char each : out) {
    const char shown = each == '\t' || each == '\r' || each == '\n' ? ' ' : each;
    if (shown == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += shown;
  }
  while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

CsvColumns DefaultColumns(const CsvTable& table) {
  CsvColumns columns{-1, -1, -1};
  for (std::size_t i = 0; i < table.header.size(); ++i) {
    const int column = static_cast<int>(i);
    switch (RoleOf(table.header[i])) {
      case Role::kWord:
        if (columns.word < 0) columns.word = column;
        break;
      case Role::kTranslation:
        if (columns.translation < 0) columns.translation = column;
        break;
      case Role::kHint:
        if (columns.hint < 0) columns.hint = column;
        break;
      case Role::kNone:
        break;
    }
  }
  // What the names leave open takes the first columns not yet taken, in order.
  int next = 0;
  auto take = [&](int* column, bool optional) {
    if (*column >= 0) return;
    while (next == columns.word || next == columns.translation || next == columns.hint ||
           IsLeftOut(table, next)) {
      ++next;
    }
    if (static_cast<std::size_t>(next) < table.columns || !optional) *column = next++;
  };
  take(&columns.word, false);
  take(&columns.translation, false);
  const std::size_t usable = table.columns - std::min(table.columns, table.left_out.size());
  if (columns.hint < 0 && (table.header.empty() || usable <= 3)) take(&columns.hint, true);
  return columns;
}

bool NeedsColumnChoice(const CsvTable& table) {
  std::size_t left_out = 0;
  for (std::size_t i = 0; i < table.columns; ++i) {
    if (IsLeftOut(table, static_cast<int>(i))) ++left_out;
  }
  return table.columns - left_out > 3 || (table.columns == 1 && !table.rows.empty());
}

ImportedList CardsFromCsv(const CsvTable& table, const CsvColumns& columns) {
  ImportedList list;
  for (const Row& row : table.rows) {
    if (std::all_of(row.begin(), row.end(), Blank)) continue;
    VocabRecord card{Cell(row, columns.word), Cell(row, columns.translation),
                     Cell(row, columns.hint)};
    if (Blank(card.Word) || Blank(card.Translation)) {
      ++list.skipped;
      continue;
    }
    list.cards.push_back(ImportedCard(std::move(card)));
  }
  if (list.cards.empty()) list.refusal = ImportRefusal::kNoCards;
  return list;
}

std::string FormatCsv(const VocabList& list, char delimiter) {
  const std::string between(1, delimiter);
  std::string out(kByteOrderMark);
  out += "Word" + between + "Translation" + between + "Hint\r\n";
  for (const VocabRecord& card : list) {
    const VocabRecord shown = ExportedCard(card);
    out += Quoted(shown.Word, delimiter) + between + Quoted(shown.Translation, delimiter) +
           between + Quoted(shown.Hint, delimiter) + "\r\n";
  }
  return out;
}

}  // namespace verbarium::vocab
