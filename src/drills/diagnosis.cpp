#include "drills/diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>

#include "drills/answer_match.h"
#include "drills/diagnosis_texts.h"
#include "paradigm/lexicon_words.h"

namespace verbarium::drills {

namespace {

using base::Language;

// ---- characters ----

// The text as characters (code points); a byte that starts no valid UTF-8 sequence
// stands for itself, so that every text can be compared.
std::u32string Characters(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xE  ? 3
                 : (byte >> 3) == 0x1E ? 4
                                       : 0;
    char32_t c = length == 1   ? byte
                 : length == 2 ? byte & 0x1F
                 : length == 3 ? byte & 0x0F
                               : byte & 0x07;
    for (int k = 1; k < length; ++k) {
      const std::size_t at = i + static_cast<std::size_t>(k);
      if (at >= text.size() || (static_cast<unsigned char>(text[at]) >> 6) != 0x2) {
        length = 0;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    if (length == 0) {
      out.push_back(byte);
      ++i;
    } else {
      out.push_back(c);
      i += static_cast<std::size_t>(length);
    }
  }
  return out;
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The small letter of a capital one, for the letters of Windows-1252 text.
char32_t Small(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x160 || c == 0x152 || c == 0x17D) return c + 1;  // Š Œ Ž
  if (c == 0x178) return 0xFF;                               // Ÿ
  return c;
}

std::u32string SmallLetters(std::u32string text) {
  for (char32_t& c : text) c = Small(c);
  return text;
}

// The letters without the vowel-length marks.
std::string WithoutMarks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ':') out += c;
  }
  return out;
}

// Whether `typed` is one edit away from `right`; the edit if so.
std::optional<OneLetterEdit> OneEditApart(const std::u32string& typed,
                                          const std::u32string& right) {
  std::size_t i = 0;
  const std::size_t shorter = std::min(typed.size(), right.size());
  while (i < shorter && typed[i] == right[i]) ++i;
  OneLetterEdit edit;
  edit.at = i;
  if (typed.size() == right.size()) {
    if (i == typed.size()) return std::nullopt;
    if (typed.compare(i + 1, std::u32string::npos, right, i + 1, std::u32string::npos) == 0) {
      edit.kind = OneLetterEdit::Kind::kChanged;
      edit.letter = Utf8(right[i]);
      edit.typed = Utf8(typed[i]);
      return edit;
    }
    if (i + 1 < typed.size() && typed[i] == right[i + 1] && typed[i + 1] == right[i] &&
        typed.compare(i + 2, std::u32string::npos, right, i + 2, std::u32string::npos) == 0) {
      edit.kind = OneLetterEdit::Kind::kSwapped;
      edit.letter = Utf8(right[i]);
      edit.typed = Utf8(right[i + 1]);
      return edit;
    }
    return std::nullopt;
  }
  if (typed.size() == right.size() + 1 &&
      typed.compare(i + 1, std::u32string::npos, right, i, std::u32string::npos) == 0) {
    edit.kind = OneLetterEdit::Kind::kAdded;
    edit.letter = Utf8(typed[i]);
    return edit;
  }
  if (typed.size() + 1 == right.size() &&
      typed.compare(i, std::u32string::npos, right, i + 1, std::u32string::npos) == 0) {
    edit.kind = OneLetterEdit::Kind::kDropped;
    edit.letter = Utf8(right[i]);
    return edit;
  }
  return std::nullopt;
}

// ---- matching the paradigm ----

// The cells whose form is `typed`: exactly, or, while vowel length is shown and none
// matches exactly, by their letters alone. A cell whose letters are the right answer's
// is no confusion of cells but of the vowel length, so the second way leaves it out.
// A cell with several accepted forms stands once among the cells found.
template <typename Key>
void AddOnce(std::vector<Key>& found, Key key) {
  if (std::find(found.begin(), found.end(), key) == found.end()) found.push_back(std::move(key));
}

template <typename Entry, typename Key>
std::vector<Key> Matching(const std::vector<Entry>& entries, std::string_view typed,
                          std::string_view expected, bool vowel_length_shown,
                          Key (*key)(const Entry&), bool (*skip)(const Entry&, const Cell&),
                          const Cell& asked) {
  std::vector<Key> found;
  for (const Entry& entry : entries) {
    if (!skip(entry, asked) && !entry.form.empty() && entry.form == typed) {
      AddOnce(found, key(entry));
    }
  }
  if (!found.empty() || !vowel_length_shown) return found;
  const std::string letters = WithoutMarks(typed);
  const std::string right_letters = WithoutMarks(expected);
  if (letters == right_letters) return found;
  for (const Entry& entry : entries) {
    if (!skip(entry, asked) && !entry.form.empty() && WithoutMarks(entry.form) == letters) {
      AddOnce(found, key(entry));
    }
  }
  return found;
}

Cell CellOf(const CellForm& entry) { return entry.cell; }

// Every form a shown cell accepts (paradigm::CellForms), one entry each.
void AddForms(std::vector<CellForm>& entries, const Cell& cell, const std::string& shown) {
  for (std::string& form : paradigm::CellForms(shown)) entries.push_back({cell, std::move(form)});
}
WordClass ClassOf(const ClassForm& entry) { return entry.word_class; }
bool IsAsked(const CellForm& entry, const Cell& asked) { return entry.cell == asked; }
bool NeverSkip(const ClassForm&, const Cell&) { return false; }

// ---- codes ----

constexpr std::array<std::string_view, 5> kCaseCodes = {"nom", "gen", "dat", "acc", "abl"};
constexpr std::array<std::string_view, 6> kColumnCodes = {"1", "2", "refl", "m", "f", "n"};
constexpr std::array<std::string_view, 6> kPersonCodes = {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};
constexpr std::array<std::string_view, 21> kTenseCodes = {
    "pres",           "impf",           "fut",           "perf",      "plup",      "futp",
    "pres.subj",      "impf.subj",      "perf.subj",     "plup.subj", "imp",       "pres.pass",
    "impf.pass",      "fut.pass",       "perf.pass",     "plup.pass", "futp.pass", "pres.subj.pass",
    "impf.subj.pass", "perf.subj.pass", "plup.subj.pass"};

std::string JoinedCodes(const std::vector<Cell>& cells) {
  std::string out;
  for (const Cell& cell : cells) {
    if (!out.empty()) out += ',';
    out += CellCode(cell);
  }
  return out;
}

std::string ClassCode(const WordClass& word_class) {
  return (word_class.verb ? "conj" : "decl") + std::to_string(word_class.number);
}

// ---- the words of the sentences ----

std::string Text(std::string_view key, Language language) {
  return std::string(DiagnosisText(key, language));
}
std::string Text(std::string_view key, int index, Language language) {
  return Text(std::string(key) + std::to_string(index), language);
}

// "a", "a or b", "a, b or c".
std::string Alternatives(const std::vector<std::string>& names, Language language) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? Text("or", language) : ", ";
    out += names[i];
  }
  return out;
}

std::string Replaced(std::string text, std::string_view place, std::string_view by) {
  const std::size_t at = text.find(place);
  if (at != std::string::npos) text.replace(at, place.size(), by);
  return text;
}

// A sentence that begins with a name begins with a capital.
std::string Capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

bool ByPlace(const Cell& a, const Cell& b) {
  return a.column != b.column ? a.column < b.column : a.row < b.row;
}

// "the genitive or dative singular or the nominative plural"; pronoun cells add their
// column unless every cell stands in the asked one.
std::string CaseCellsName(std::vector<Cell> cells, const Cell& asked, Language language) {
  // A case that the asked column has too is named for that column alone.
  if (asked.kind == Cell::Kind::kPronoun) {
    const std::vector<Cell> all = cells;
    std::erase_if(cells, [&](const Cell& c) {
      return c.column != asked.column &&
             std::find(all.begin(), all.end(), Cell{c.kind, c.row, asked.column}) != all.end();
    });
  }
  std::sort(cells.begin(), cells.end(), ByPlace);
  const bool name_columns = asked.kind == Cell::Kind::kPronoun &&
                            std::any_of(cells.begin(), cells.end(),
                                        [&](const Cell& c) { return c.column != asked.column; });
  std::vector<std::string> groups;
  for (std::size_t i = 0; i < cells.size();) {
    const int number = cells[i].row / 5;
    const int column = cells[i].column;
    std::vector<std::string> cases;
    std::size_t j = i;
    for (; j < cells.size() && cells[j].row / 5 == number && cells[j].column == column; ++j) {
      cases.push_back(Text(j == i ? "the.case" : "case", cells[j].row % 5, language));
    }
    std::string group = Alternatives(cases, language) + " " + Text("number", number, language);
    if (name_columns) group += ", " + Text("column", column, language);
    groups.push_back(group);
    i = j;
  }
  return Alternatives(groups, language);
}

// Verb cells: the persons alone while they share the asked tense; otherwise the tenses,
// each group followed by its person unless it is the asked one and `always_person` is off.
std::string VerbCellsName(std::vector<Cell> cells, const Cell& asked, bool always_person,
                          Language language) {
  std::sort(cells.begin(), cells.end(), ByPlace);
  if (!always_person &&
      std::all_of(cells.begin(), cells.end(), [&](const Cell& c) { return c.row == asked.row; })) {
    std::vector<std::string> persons;
    for (const Cell& cell : cells) persons.push_back(Text("the.person", cell.column, language));
    return Alternatives(persons, language);
  }
  std::vector<std::string> groups;
  for (std::size_t i = 0; i < cells.size();) {
    const int person = cells[i].column;
    std::vector<std::string> tenses;
    std::size_t j = i;
    for (; j < cells.size() && cells[j].column == person; ++j) {
      tenses.push_back(Text("tense", cells[j].row, language));
    }
    std::string group = Alternatives(tenses, language);
    if (always_person || person != asked.column) group += ", " + Text("person", person, language);
    groups.push_back(group);
    i = j;
  }
  return Alternatives(groups, language);
}

std::string CellsName(const std::vector<Cell>& cells, const Cell& asked, bool always_person,
                      Language language) {
  if (cells.empty()) return {};
  return cells.front().kind == Cell::Kind::kVerb
             ? VerbCellsName(cells, asked, always_person, language)
             : CaseCellsName(cells, asked, language);
}

// The declension (1..5) of a noun class.
int DeclensionOf(int noun_class) {
  switch (noun_class) {
    case 2:
    case 3:
    case 4:
      return 2;
    case 5:
    case 6:
      return 4;
    case 7:
      return 5;
    case 8:
    case 9:
    case kThirdIStem:
      return 3;
    default:
      return 1;
  }
}

// A word that shows which class of a declension is meant.
std::string_view ModelWord(int noun_class) {
  switch (noun_class) {
    case 2:
      return "hortus";
    case 3:
      return "ager";
    case 4:
      return "donum";
    case 5:
      return "fructus";
    case 6:
      return "cornu";
    case 8:
      return "sermo";
    case 9:
      return "corpus";
    case kThirdIStem:
      return "mare";
    default:
      return {};
  }
}

// The class's name; a noun class of the same declension as `drilled` is told apart by
// its model word.
std::string ClassName(const WordClass& word_class, const WordClass& drilled, Language language) {
  if (word_class.verb) return Text("conjugation", word_class.number, language);
  const int declension = DeclensionOf(word_class.number);
  std::string name = Text("declension", declension, language);
  if (!drilled.verb && drilled.number != 0 && DeclensionOf(drilled.number) == declension &&
      !ModelWord(word_class.number).empty()) {
    name += " (" + std::string(ModelWord(word_class.number)) + ")";
  }
  return name;
}

std::string ClassesName(const std::vector<WordClass>& classes, const WordClass& drilled,
                        Language language) {
  std::vector<std::string> names;
  for (const WordClass& word_class : classes) {
    std::string name = ClassName(word_class, drilled, language);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return Alternatives(names, language);
}

// The parts of the chosen reading that differ from the right one.
std::string ChosenName(const Diagnosis& d, Language language) {
  std::vector<std::string> parts;
  if (d.chosen_class != d.word_class) {
    parts.push_back(ClassName(d.chosen_class, d.word_class, language));
  }
  if (d.chosen != d.cells && !d.chosen.empty()) {
    const Cell& right = d.cells.front();
    if (d.chosen.front().kind == Cell::Kind::kVerb && d.chosen.size() == 1) {
      const Cell& chosen = d.chosen.front();
      if (chosen.row == right.row) {
        parts.push_back(Text("the.person", chosen.column, language));
      } else if (chosen.column == right.column) {
        parts.push_back(Text("tense", chosen.row, language));
      } else {
        parts.push_back(VerbCellsName(d.chosen, right, true, language));
      }
    } else {
      parts.push_back(CellsName(d.chosen, d.chosen.front(), true, language));
    }
  }
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

// A new diagnosis at the end of `out`; the right answer is the form its sentence shows.
Diagnosis& Added(std::vector<Diagnosis>& out, DiagnosisKind kind, const Cell& asked,
                 std::string_view expected) {
  Diagnosis& d = out.emplace_back();
  d.kind = kind;
  d.asked = asked;
  d.form = expected;
  return d;
}

}  // namespace

WordClass DeclensionClass(int noun_class) {
  switch (DeclensionOf(noun_class)) {
    case 2:
      return {false, 2};
    case 3:
      return {false, noun_class == kThirdIStem ? kThirdIStem : 8};
    case 4:
      return {false, 5};
    case 5:
      return {false, 7};
    default:
      return {false, 1};
  }
}

Cell PronounCell(int pronoun_column, int pronoun_row) {
  const int place = (pronoun_column - 1) % 3;
  return {Cell::Kind::kPronoun, pronoun_row - 1, (pronoun_column <= 3 ? 0 : 3) + place};
}

std::string_view DiagnosisCode(DiagnosisKind kind) {
  switch (kind) {
    case DiagnosisKind::kOtherCell:
      return "other_cell";
    case DiagnosisKind::kVowelLength:
      return "vowel_length";
    case DiagnosisKind::kSpellingVariant:
      return "spelling";
    case DiagnosisKind::kOneLetter:
      return "one_letter";
    case DiagnosisKind::kOtherTense:
      return "other_tense";
    case DiagnosisKind::kOtherClass:
      return "other_class";
    case DiagnosisKind::kCapitalLetter:
      return "capital";
    case DiagnosisKind::kQuizReading:
      return "quiz_reading";
  }
  return {};
}

std::string_view TenseCode(int tense) {
  return tense >= 1 && tense <= 21 ? kTenseCodes[static_cast<std::size_t>(tense - 1)]
                                   : std::string_view{};
}

std::string CellCode(const Cell& cell) {
  if (cell.kind == Cell::Kind::kVerb) {
    if (cell.column < 1 || cell.column > 6) return {};
    return std::string(TenseCode(cell.row)) + "." +
           std::string(kPersonCodes[static_cast<std::size_t>(cell.column - 1)]);
  }
  if (cell.row < 0 || cell.row > 9) return {};
  std::string code = std::string(kCaseCodes[static_cast<std::size_t>(cell.row % 5)]) +
                     (cell.row < 5 ? ".sg" : ".pl");
  if (cell.kind == Cell::Kind::kPronoun && cell.column >= 0 && cell.column < 6) {
    code += "." + std::string(kColumnCodes[static_cast<std::size_t>(cell.column)]);
  }
  return code;
}

std::string StoredCells(const Diagnosis& diagnosis) {
  switch (diagnosis.kind) {
    case DiagnosisKind::kOtherCell:
    case DiagnosisKind::kOtherTense:
      return JoinedCodes(diagnosis.cells);
    case DiagnosisKind::kOtherClass: {
      std::string out;
      for (const WordClass& c : diagnosis.classes) out += (out.empty() ? "" : ",") + ClassCode(c);
      return out;
    }
    case DiagnosisKind::kQuizReading: {
      std::string chosen = JoinedCodes(diagnosis.chosen);
      std::string right = JoinedCodes(diagnosis.cells);
      if (diagnosis.chosen_class != diagnosis.word_class) {
        chosen = ClassCode(diagnosis.chosen_class) + (chosen.empty() ? "" : ",") + chosen;
        right = ClassCode(diagnosis.word_class) + (right.empty() ? "" : ",") + right;
      }
      return chosen + ">" + right;
    }
    default:
      return {};
  }
}

std::vector<Diagnosis> Diagnose(const Cell& asked, std::string_view expected,
                                std::string_view typed, const Paradigm& paradigm,
                                bool vowel_length_shown) {
  std::vector<Diagnosis> out;
  if (typed.empty() || typed == expected) return out;
  // A cell of several forms ("ama:tus -a -um sum", "ama:ta sum", ...) is judged against
  // the form whose letters the answer has, where one has them.
  const std::string typed_letters = ReadJAsIAndVAsU(WithoutMarks(typed));
  for (const CellForm& entry : paradigm.drilled) {
    if (entry.cell == asked && entry.form != expected &&
        ReadJAsIAndVAsU(WithoutMarks(entry.form)) == typed_letters) {
      expected = entry.form;
      break;
    }
  }
  if (typed == expected) return out;
  const auto add = [&](DiagnosisKind kind) -> Diagnosis& {
    return Added(out, kind, asked, expected);
  };

  std::vector<Cell> cells =
      Matching(paradigm.drilled, typed, expected, vowel_length_shown, &CellOf, &IsAsked, asked);
  if (!cells.empty()) add(DiagnosisKind::kOtherCell).cells = std::move(cells);

  // Letters without the marks while vowel length is shown; every character otherwise.
  const std::string letters = vowel_length_shown ? WithoutMarks(typed) : std::string(typed);
  const std::string right_letters =
      vowel_length_shown ? WithoutMarks(expected) : std::string(expected);
  const bool same_but_jv = ReadJAsIAndVAsU(letters) == ReadJAsIAndVAsU(right_letters);
  if (vowel_length_shown && same_but_jv && ReadJAsIAndVAsU(typed) != ReadJAsIAndVAsU(expected)) {
    add(DiagnosisKind::kVowelLength);
  }
  if (same_but_jv && letters != right_letters) {
    add(DiagnosisKind::kSpellingVariant);
  }
  if (!same_but_jv && !expected.empty()) {
    if (auto edit = OneEditApart(Characters(letters), Characters(right_letters))) {
      add(DiagnosisKind::kOneLetter).edit = *edit;
    }
  }

  cells =
      Matching(paradigm.other_forms, typed, expected, vowel_length_shown, &CellOf, &IsAsked, asked);
  if (!cells.empty()) add(DiagnosisKind::kOtherTense).cells = std::move(cells);

  std::vector<WordClass> classes = Matching(paradigm.other_classes, typed, expected,
                                            vowel_length_shown, &ClassOf, &NeverSkip, asked);
  if (!classes.empty()) {
    Diagnosis& d = add(DiagnosisKind::kOtherClass);
    d.classes = std::move(classes);
    d.word_class = paradigm.word_class;
  }
  return out;
}

std::vector<Diagnosis> DiagnoseVocabulary(std::string_view expected, std::string_view typed) {
  std::vector<Diagnosis> out;
  if (typed.empty() || typed == expected) return out;
  const auto add = [&](DiagnosisKind kind) -> Diagnosis& { return Added(out, kind, {}, expected); };
  const std::u32string t = Characters(typed);
  const std::u32string e = Characters(expected);
  const std::u32string t_read = Characters(ReadJAsIAndVAsU(typed));
  const std::u32string e_read = Characters(ReadJAsIAndVAsU(expected));
  if (SmallLetters(t_read) == SmallLetters(e_read)) {
    if (SmallLetters(t) != SmallLetters(e)) add(DiagnosisKind::kSpellingVariant);
    if (t_read != e_read) add(DiagnosisKind::kCapitalLetter);
    return out;
  }
  if (auto edit = OneEditApart(t, e)) {
    add(DiagnosisKind::kOneLetter).edit = *edit;
  } else if (auto small = OneEditApart(SmallLetters(t), SmallLetters(e))) {
    add(DiagnosisKind::kOneLetter).edit = *small;
    add(DiagnosisKind::kCapitalLetter);
  }
  return out;
}

Diagnosis DiagnoseQuizAnswer(std::string_view form, std::vector<Cell> chosen,
                             WordClass chosen_class, std::vector<Cell> right,
                             WordClass right_class) {
  Diagnosis d;
  d.kind = DiagnosisKind::kQuizReading;
  d.form = form;
  std::sort(chosen.begin(), chosen.end(), ByPlace);
  std::sort(right.begin(), right.end(), ByPlace);
  d.chosen = std::move(chosen);
  d.cells = std::move(right);
  d.chosen_class = chosen_class;
  d.word_class = right_class;
  if (!d.cells.empty()) d.asked = d.cells.front();
  return d;
}

std::optional<Cell> DrillCellOf(const paradigm::Features& features) {
  if (features.verbal != paradigm::Verbal::None || features.degree != paradigm::Degree::None) {
    return std::nullopt;
  }
  if (const auto verb = paradigm::VerbSlotOf(features)) {
    if (verb->person == 0) return std::nullopt;
    return VerbCell(verb->tense, verb->person);
  }
  const auto slot = paradigm::CaseSlotOf(features);
  if (!slot) return std::nullopt;
  if (features.person != paradigm::Person::None) {
    return Cell{Cell::Kind::kPronoun, *slot, static_cast<int>(features.person) - 1};
  }
  if (features.gender != paradigm::Gender::None) {
    return Cell{Cell::Kind::kPronoun, *slot, 2 + static_cast<int>(features.gender)};
  }
  return NounCell(*slot);
}

Paradigm DiagnosisParadigm(const paradigm::Paradigm& word, const paradigm::Features& asked) {
  Paradigm p;
  const std::optional<Cell> asked_cell = DrillCellOf(asked);
  for (const paradigm::Cell& cell : word.cells) {
    const std::optional<Cell> drill_cell = DrillCellOf(cell.features);
    if (!drill_cell) continue;
    // A verb's drilled cells are the asked tense's; its others are every other form.
    const bool drilled =
        drill_cell->kind != Cell::Kind::kVerb ||
        (asked_cell && asked_cell->kind == Cell::Kind::kVerb && asked_cell->row == drill_cell->row);
    for (const std::string& form : cell.forms) {
      (drilled ? p.drilled : p.other_forms).push_back({*drill_cell, form});
    }
  }
  return p;
}

Paradigm NounParadigm(const paradigm::CaseRow& forms, int noun_class, int position, int slot,
                      std::string_view mark) {
  Paradigm p;
  const bool i_stem = noun_class == 9 && (position == 4 || position == 5);
  p.word_class = {false, i_stem ? kThirdIStem : noun_class};
  for (int s = 0; s < paradigm::kCaseSlots; ++s) AddForms(p.drilled, NounCell(s), forms[s]);
  if (slot < 0 || slot >= paradigm::kCaseSlots) return p;

  // The endings alone (no noun), from the builder itself; the stem of the asked cell is
  // its form without the drilled class's ending.
  const auto ending = [&](int c, int at) {
    return paradigm::DeclineNoun(nullptr, c, at, Language::English, mark).endings[slot];
  };
  const std::string own = ending(noun_class, position);
  const std::string& form = forms[slot];
  if (form.size() < own.size() || form.compare(form.size() - own.size(), own.size(), own) != 0) {
    return p;
  }
  const std::string stem = form.substr(0, form.size() - own.size());
  // Each class's endings as its plain nouns take them: the fifth declension's are those of
  // dies (a noun declined throughout), the i-stems' those of class 9's fourth noun.
  struct Other {
    int number;
    int noun_class;
    int position;
  };
  constexpr std::array<Other, 10> kOthers = {{{1, 1, 1},
                                              {2, 2, 1},
                                              {3, 3, 1},
                                              {4, 4, 1},
                                              {5, 5, 1},
                                              {6, 6, 1},
                                              {7, 7, 2},
                                              {8, 8, 1},
                                              {9, 9, 1},
                                              {kThirdIStem, 9, 4}}};
  for (const Other& other : kOthers) {
    if (other.number == p.word_class.number) continue;
    std::string candidate = stem + ending(other.noun_class, other.position);
    if (candidate == form || candidate.empty()) continue;
    p.other_classes.push_back({{false, other.number}, std::move(candidate)});
  }
  return p;
}

Paradigm VerbParadigm(const std::array<std::string, paradigm::kVerbSlots>& forms, int conjugation,
                      int tense, int person, std::string_view mark) {
  Paradigm p;
  p.word_class = {true, conjugation};
  for (int t = 1; t <= paradigm::kTenseCount; ++t) {
    for (int n = 1; n <= paradigm::kPersonCount; ++n) {
      const std::string& form = forms[static_cast<std::size_t>(paradigm::VerbSlot(t, n))];
      if (form.empty()) continue;
      AddForms(t == tense ? p.drilled : p.other_forms, VerbCell(t, n), form);
    }
  }
  // The perfect system has one set of endings for every conjugation.
  constexpr std::array<int, 11> kPresentSystem = {1, 2, 3, 7, 8, 11, 12, 13, 14, 18, 19};
  if (!paradigm::LexiconGroupOf(conjugation) || person < 1 || person > paradigm::kPersonCount ||
      std::find(kPresentSystem.begin(), kPresentSystem.end(), tense) == kPresentSystem.end()) {
    return p;
  }
  // The endings alone, from the builder on an empty stem.
  const auto slot = static_cast<std::size_t>(paradigm::VerbSlot(tense, person));
  const auto ending = [&](int c) { return paradigm::ConjugateVerb({}, c, mark).forms[slot]; };
  const std::string own = ending(conjugation);
  const std::string& form = forms[slot];
  if (own.empty() || form.size() < own.size() ||
      form.compare(form.size() - own.size(), own.size(), own) != 0) {
    return p;
  }
  const std::string stem = form.substr(0, form.size() - own.size());
  for (int c = paradigm::kFirstConjugation; c <= paradigm::kThirdIoConjugation; ++c) {
    if (c == conjugation) continue;
    const std::string other = ending(c);
    if (other.empty() || other == own) continue;
    p.other_classes.push_back({{true, c}, stem + other});
  }
  return p;
}

Paradigm PronounParadigm(const paradigm::PronounTables& tables, int group_base) {
  Paradigm p;
  if (group_base < 1 || group_base + 2 > paradigm::kPronounColumnCount) return p;
  for (int column = group_base; column < group_base + 3; ++column) {
    for (int row = 1; row <= paradigm::kPronounRowCount; ++row) {
      if (tables.PronounBlank[column][row] != 0) continue;
      AddForms(p.drilled, PronounCell(column, row), tables.PronounForms[column][row]);
    }
  }
  return p;
}

std::string DiagnosisSentence(const Diagnosis& d, Language language) {
  switch (d.kind) {
    case DiagnosisKind::kOtherCell:
    case DiagnosisKind::kOtherTense:
      return Replaced(Text("that_is", language), "{cells}",
                      CellsName(d.cells, d.asked, false, language));
    case DiagnosisKind::kVowelLength:
      return Replaced(Text("vowel_length", language), "{form}", d.form);
    case DiagnosisKind::kSpellingVariant:
      return Replaced(Text("spelling", language), "{form}", d.form);
    case DiagnosisKind::kOneLetter:
      return Replaced(Text("one_letter", language), "{form}", d.form);
    case DiagnosisKind::kCapitalLetter:
      return Text("capital", language);
    case DiagnosisKind::kOtherClass: {
      const std::string sentence = Text("other_class", language);
      const std::string name = ClassesName(d.classes, d.word_class, language);
      return sentence.starts_with("{class}") ? Capitalized(Replaced(sentence, "{class}", name))
                                             : Replaced(sentence, "{class}", name);
    }
    case DiagnosisKind::kQuizReading: {
      std::string right = CellsName(d.cells, d.asked, true, language);
      if (d.chosen_class != d.word_class) {
        right =
            ClassName(d.word_class, d.chosen_class, language) + (right.empty() ? "" : ", " + right);
      }
      const std::string chosen = ChosenName(d, language);
      std::string sentence = Text(chosen.empty() ? "quiz_is" : "quiz_not", language);
      sentence = Replaced(sentence, "{form}", d.form);
      sentence = Replaced(sentence, "{chosen}", chosen);
      return Replaced(sentence, "{right}", right);
    }
  }
  return {};
}

// Some sentences end in the form they show, so a dash keeps them apart.
constexpr std::string_view kSentenceGap = " — ";

std::string DiagnosisLine(std::span<const Diagnosis> diagnoses, Language language) {
  std::string line;
  for (const Diagnosis& d : diagnoses) {
    if (!line.empty()) line += kSentenceGap;
    line += DiagnosisSentence(d, language);
  }
  return line;
}

}  // namespace verbarium::drills
