#include "reference/progress_window_maps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>

#include "drills/diagnosis.h"
#include "drills/diagnosis_texts.h"
#include "drills/drill_common.h"
#include "paradigm/declension.h"
#include "paradigm/grammar_terms.h"
#include "paradigm/lexicon_words.h"
#include "paradigm/pronouns.h"
#include "progress/item.h"
#include "reference/progress_captions.h"

namespace verbarium::reference {
namespace {

using base::Language;

constexpr std::array<std::string_view, 5> kCaseCodes = {"nom", "gen", "dat", "acc", "abl"};
// The noun classes in the order of the declension chooser, and a word of each.
struct NounClassRow {
  int noun_class;
  int declension;
  std::string_view example;
};
constexpr std::array<NounClassRow, 9> kNounClasses = {{{1, 1, "puella"},
                                                       {2, 2, "hortus"},
                                                       {3, 2, "ager"},
                                                       {4, 2, "donum"},
                                                       {8, 3, "sermo"},
                                                       {9, 3, "corpus"},
                                                       {5, 4, "fructus"},
                                                       {6, 4, "cornu"},
                                                       {7, 5, "res"}}};
constexpr std::array<std::string_view, 5> kPronounGroups = {
    "ego, tu, sui", "is, ea, id", "hic, haec, hoc", "ille, illa, illud", "qui, quae, quod"};
constexpr int kConjugations = 8;
constexpr int kTenses = 21;

std::string Diag(std::string_view key, Language language) {
  return std::string(drills::DiagnosisText(key, language));
}

// The name without its leading article: "the present" is "present" in a heading.
std::string Bare(std::string text) {
  for (std::string_view article :
       {"the ", "el ", "la ", "das ", "der ", "die ", "le ", "l'", "il ", "lo "}) {
    if (text.starts_with(article)) return text.substr(article.size());
  }
  return text;
}

std::string Capitalized(const std::string& text) { return paradigm::Capitalized(text); }

std::string Filled(std::string text, std::string_view place, std::string_view value) {
  const std::string marker = "{" + std::string(place) + "}";
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
  return text;
}

// The cells' names come from the grammar terms; the drills' tense 1..21 are the
// diagnosis's ("tense7"), without the article.
std::string CaseName(int case_index, Language language) {
  return std::string(paradigm::Term(static_cast<paradigm::Case>(case_index + 1),
                                    paradigm::TermForm::Word, language));
}
std::string NumberName(bool plural, Language language) {
  return std::string(paradigm::Term(plural ? paradigm::Number::Plural : paradigm::Number::Singular,
                                    paradigm::TermForm::Word, language));
}
std::string TenseName(int tense, Language language) {
  return Bare(Diag("tense" + std::to_string(tense), language));
}
std::string ConjugationName(int conjugation, Language language) {
  return Bare(Diag("conjugation" + std::to_string(conjugation), language));
}
std::string DeclensionName(int declension, Language language) {
  return Bare(Diag("declension" + std::to_string(declension), language));
}
std::string NounClassName(int noun_class, Language language) {
  for (const NounClassRow& row : kNounClasses) {
    if (row.noun_class == noun_class) {
      return DeclensionName(row.declension, language) + " (" + std::string(row.example) + ")";
    }
  }
  if (noun_class == drills::kThirdIStem) {
    return DeclensionName(3, language) + " (mare)";
  }
  return std::to_string(noun_class);
}
int DeclensionOf(int noun_class) {
  for (const NounClassRow& row : kNounClasses) {
    if (row.noun_class == noun_class) return row.declension;
  }
  return 0;
}

// The cases' order down a grid.
std::array<int, 5> CasesInOrder(base::CaseOrder order) {
  std::array<int, 5> cases{};
  for (int c = 0; c < 5; ++c) cases[static_cast<std::size_t>(drills::CaseRow(c, order))] = c;
  return cases;
}

int CaseIndex(std::string_view code) {
  for (std::size_t c = 0; c < kCaseCodes.size(); ++c) {
    if (kCaseCodes[c] == code) return static_cast<int>(c);
  }
  return -1;
}

int NumberOf(std::string_view text, int fallback = 0) {
  int n = 0;
  if (text.empty()) return fallback;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c)) || n > 1000) return fallback;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// "3sg" as the person 1..6; 0 when it is none.
int PersonOf(std::string_view code) {
  constexpr std::array<std::string_view, 6> kPersons = {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};
  for (std::size_t p = 0; p < kPersons.size(); ++p) {
    if (kPersons[p] == code) return static_cast<int>(p) + 1;
  }
  return 0;
}

paradigm::Person PersonAt(int person) {
  return static_cast<paradigm::Person>((person - 1) % 3 + 1);
}
paradigm::Number NumberOfPerson(int person) {
  return person <= 3 ? paradigm::Number::Singular : paradigm::Number::Plural;
}
std::string PersonName(int person, Language language) {
  return paradigm::PersonNumber(PersonAt(person), NumberOfPerson(person), language);
}
std::string PersonHeader(int person, Language language) {
  return paradigm::PersonNumber(PersonAt(person), NumberOfPerson(person), language,
                                paradigm::TermForm::Short);
}

MapGrid Empty(std::string title, std::size_t rows, std::size_t columns) {
  MapGrid grid;
  grid.title = std::move(title);
  grid.keys.assign(rows, std::vector<std::string>(columns));
  grid.names.assign(rows, std::vector<std::string>(columns));
  return grid;
}

std::vector<MapGrid> NounGrids(Language language, base::CaseOrder order) {
  std::vector<MapGrid> grids;
  for (const NounClassRow& row : kNounClasses) {
    MapGrid grid = Empty(NounClassName(row.noun_class, language), 5, 2);
    grid.columns = {Capitalized(NumberName(false, language)),
                    Capitalized(NumberName(true, language))};
    const std::array<int, 5> cases = CasesInOrder(order);
    for (std::size_t r = 0; r < cases.size(); ++r) {
      grid.rows.push_back(Capitalized(CaseName(cases[r], language)));
      for (int plural = 0; plural < 2; ++plural) {
        const int slot = cases[r] + 5 * plural;
        grid.keys[r][static_cast<std::size_t>(plural)] = progress::CaseCell(slot);
        grid.names[r][static_cast<std::size_t>(plural)] = CaseName(cases[r], language) + " " +
                                                          NumberName(plural != 0, language) + ", " +
                                                          grid.title;
      }
    }
    grid.query.exercise = progress::Exercise::kDeclension;
    grid.query.paradigms = {std::to_string(row.noun_class)};
    grids.push_back(std::move(grid));
  }
  return grids;
}

std::vector<MapGrid> VerbGrids(Language language) {
  std::vector<MapGrid> grids;
  for (int conjugation = 1; conjugation <= kConjugations; ++conjugation) {
    MapGrid grid = Empty(ConjugationName(conjugation, language), kTenses, 6);
    for (int person = 1; person <= 6; ++person) {
      grid.columns.push_back(PersonHeader(person, language));
    }
    for (int tense = 1; tense <= kTenses; ++tense) {
      const auto r = static_cast<std::size_t>(tense - 1);
      grid.rows.push_back(Capitalized(TenseName(tense, language)));
      for (int person = 1; person <= 6; ++person) {
        const auto c = static_cast<std::size_t>(person - 1);
        grid.keys[r][c] = progress::VerbCell(tense, person);
        grid.names[r][c] =
            PersonName(person, language) + ", " + TenseName(tense, language) + ", " + grid.title;
      }
    }
    grid.query.exercise = progress::Exercise::kConjugation;
    grid.query.paradigms = {std::to_string(conjugation)};
    grids.push_back(std::move(grid));
  }
  return grids;
}

// The grids of a word file's words ("words noun", "words adjective", "words verb"): each
// cell keyed by its features as the My Words drills store it, and named by the grammar
// terms.
MapGrid WordsGrid(std::string title, std::vector<std::string> rows, std::vector<std::string> columns,
                  const std::function<paradigm::Features(std::size_t, std::size_t)>& features,
                  progress::Exercise exercise, std::string paradigm_name, Language language) {
  MapGrid grid = Empty(std::move(title), rows.size(), columns.size());
  grid.rows = std::move(rows);
  grid.columns = std::move(columns);
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
      const paradigm::Features f = features(r, c);
      grid.keys[r][c] = paradigm::CellKey(f);
      grid.names[r][c] = paradigm::CellName(f, language) + ", " + grid.title;
    }
  }
  grid.query.exercise = exercise;
  grid.query.paradigms = {std::move(paradigm_name)};
  return grid;
}

// The cases down a word file's grid: the five in `order`, then the vocative and locative.
std::vector<paradigm::Case> WordsCases(base::CaseOrder order) {
  std::vector<paradigm::Case> cases;
  for (int c : CasesInOrder(order)) cases.push_back(static_cast<paradigm::Case>(c + 1));
  cases.push_back(paradigm::Case::Vocative);
  cases.push_back(paradigm::Case::Locative);
  return cases;
}

std::string WordsTitle(std::string_view key, Language language) {
  return ProgressText("ProgressMyWords", language) + ": " + ProgressText(key, language);
}

std::vector<MapGrid> WordFileNounGrids(Language language, base::CaseOrder order) {
  std::vector<MapGrid> grids;
  const std::vector<paradigm::Case> cases = WordsCases(order);
  std::vector<std::string> rows;
  for (paradigm::Case c : cases) {
    rows.push_back(Capitalized(std::string(paradigm::Term(c, paradigm::TermForm::Word, language))));
  }
  constexpr std::array<paradigm::Number, 2> kNumbers = {paradigm::Number::Singular,
                                                        paradigm::Number::Plural};
  grids.push_back(WordsGrid(
      WordsTitle("ProgressWordNouns", language), rows,
      {Capitalized(NumberName(false, language)), Capitalized(NumberName(true, language))},
      [&](std::size_t r, std::size_t c) {
        paradigm::Features f;
        f.grammatical_case = cases[r];
        f.number = kNumbers[c];
        return f;
      },
      progress::Exercise::kDeclension, "words noun", language));
  // An adjective: one grid a degree, the three genders of each number side by side.
  constexpr std::array<paradigm::Gender, 3> kGenders = {
      paradigm::Gender::Masculine, paradigm::Gender::Feminine, paradigm::Gender::Neuter};
  std::vector<std::string> columns;
  for (paradigm::Number number : kNumbers) {
    for (paradigm::Gender gender : kGenders) {
      columns.push_back(
          Capitalized(std::string(paradigm::Term(gender, paradigm::TermForm::Word, language))) +
          "\n" + std::string(paradigm::Term(number, paradigm::TermForm::Word, language)));
    }
  }
  for (paradigm::Degree degree : {paradigm::Degree::Positive, paradigm::Degree::Comparative,
                                  paradigm::Degree::Superlative}) {
    grids.push_back(WordsGrid(
        WordsTitle("ProgressWordAdjectives", language) + " (" +
            std::string(paradigm::Term(degree, paradigm::TermForm::Word, language)) + ")",
        rows, columns,
        [&](std::size_t r, std::size_t c) {
          paradigm::Features f;
          f.grammatical_case = cases[r];
          f.number = kNumbers[c / 3];
          f.gender = kGenders[c % 3];
          f.degree = degree;
          return f;
        },
        progress::Exercise::kDeclension, "words adjective", language));
  }
  return grids;
}

// A word file's verb: its finite forms, by tense, mood and voice down and six persons
// across, in the grammar book's groups.
MapGrid WordFileVerbGrid(Language language) {
  using paradigm::Mood;
  using paradigm::Tense;
  using paradigm::Voice;
  struct Row {
    Tense tense;
    Mood mood;
    Voice voice;
  };
  std::vector<Row> table;
  for (Voice voice : {Voice::Active, Voice::Passive}) {
    for (Tense tense : {Tense::Present, Tense::Imperfect, Tense::Future, Tense::Perfect,
                        Tense::Pluperfect, Tense::FuturePerfect}) {
      table.push_back({tense, Mood::Indicative, voice});
    }
    for (Tense tense : {Tense::Present, Tense::Imperfect, Tense::Perfect, Tense::Pluperfect}) {
      table.push_back({tense, Mood::Subjunctive, voice});
    }
    table.push_back({Tense::Present, Mood::Imperative, voice});
    table.push_back({Tense::Future, Mood::Imperative, voice});
  }
  std::vector<std::string> rows;
  for (const Row& row : table) {
    rows.push_back(Capitalized(paradigm::TenseMoodVoice(row.tense, row.mood, row.voice, language)));
  }
  std::vector<std::string> columns;
  for (int person = 1; person <= 6; ++person) columns.push_back(PersonHeader(person, language));
  return WordsGrid(
      WordsTitle("ProgressWordVerbs", language), rows, columns,
      [&](std::size_t r, std::size_t c) {
        paradigm::Features f;
        f.tense = table[r].tense;
        f.mood = table[r].mood;
        f.voice = table[r].voice;
        f.person = PersonAt(static_cast<int>(c) + 1);
        f.number = NumberOfPerson(static_cast<int>(c) + 1);
        return f;
      },
      progress::Exercise::kConjugation, "words verb", language);
}

// The name of column `position` 0..2 of a pronoun group: persons for ego, tu, sui, the
// genders for the rest.
std::string PronounColumnName(int group, int position, Language language) {
  return Diag("column" + std::to_string(group == 0 ? position : position + 3), language);
}

std::vector<MapGrid> PronounGrids(Language language, base::CaseOrder order) {
  std::vector<MapGrid> grids;
  for (std::size_t g = 0; g < paradigm::kPronounGroupBases.size(); ++g) {
    const int base = paradigm::kPronounGroupBases[g];
    const int group = static_cast<int>(g);
    MapGrid grid = Empty(std::string(kPronounGroups[g]), 5, 6);
    for (int plural = 0; plural < 2; ++plural) {
      for (int k = 0; k < 3; ++k) {
        grid.columns.push_back(Capitalized(PronounColumnName(group, k, language)) + "\n" +
                               NumberName(plural != 0, language));
      }
    }
    const std::array<int, 5> cases = CasesInOrder(order);
    for (std::size_t r = 0; r < cases.size(); ++r) {
      grid.rows.push_back(Capitalized(CaseName(cases[r], language)));
      for (int plural = 0; plural < 2; ++plural) {
        for (int k = 0; k < 3; ++k) {
          const auto c = static_cast<std::size_t>(plural * 3 + k);
          grid.keys[r][c] =
              "c" + std::to_string(base + k) + "." + progress::CaseCell(cases[r] + 5 * plural);
          grid.names[r][c] = CaseName(cases[r], language) + " " +
                             NumberName(plural != 0, language) + " " +
                             PronounColumnName(group, k, language) + ", " + grid.title;
        }
      }
    }
    grid.query.exercise = progress::Exercise::kPronouns;
    grid.query.paradigms = {std::to_string(base)};
    grids.push_back(std::move(grid));
  }
  return grids;
}

std::string QuizKey(std::string_view row, std::string_view column) {
  return std::string(row) + "/" + std::string(column);
}

MapGrid VerbQuizGrid(Language language) {
  MapGrid grid = Empty(ProgressText("ProgressVerbQuiz", language), kTenses, kConjugations);
  for (int conjugation = 1; conjugation <= kConjugations; ++conjugation) {
    grid.columns.push_back(Capitalized(ConjugationName(conjugation, language)));
  }
  for (int tense = 1; tense <= kTenses; ++tense) {
    const auto r = static_cast<std::size_t>(tense - 1);
    grid.rows.push_back(Capitalized(TenseName(tense, language)));
    for (int conjugation = 1; conjugation <= kConjugations; ++conjugation) {
      const auto c = static_cast<std::size_t>(conjugation - 1);
      // The tense part of the stored cell, "t08" of "t08.3sg".
      grid.keys[r][c] =
          QuizKey(progress::VerbCell(tense, 1).substr(0, 3), std::to_string(conjugation));
      grid.names[r][c] = TenseName(tense, language) + ", " +
                         ConjugationName(conjugation, language) + ", " + grid.title;
    }
  }
  grid.query.exercise = progress::Exercise::kVerbQuiz;
  grid.query.key = [](std::string_view paradigm,
                      std::string_view cell) -> std::optional<std::string> {
    if (cell.size() < 3 || cell[0] != 't') return std::nullopt;
    return QuizKey(cell.substr(0, 3), paradigm);
  };
  return grid;
}

MapGrid NounQuizGrid(Language language, base::CaseOrder order) {
  MapGrid grid = Empty(ProgressText("ProgressNounQuiz", language), 5, 5);
  for (int declension = 1; declension <= 5; ++declension) {
    grid.columns.push_back(Capitalized(DeclensionName(declension, language)));
  }
  const std::array<int, 5> cases = CasesInOrder(order);
  for (std::size_t r = 0; r < cases.size(); ++r) {
    grid.rows.push_back(Capitalized(CaseName(cases[r], language)));
    for (int declension = 1; declension <= 5; ++declension) {
      const auto c = static_cast<std::size_t>(declension - 1);
      grid.keys[r][c] =
          QuizKey(kCaseCodes[static_cast<std::size_t>(cases[r])], std::to_string(declension));
      grid.names[r][c] = CaseName(cases[r], language) + ", " +
                         DeclensionName(declension, language) + ", " + grid.title;
    }
  }
  grid.query.exercise = progress::Exercise::kNounQuiz;
  grid.query.key = [](std::string_view paradigm,
                      std::string_view cell) -> std::optional<std::string> {
    const int declension = DeclensionOf(NumberOf(paradigm));
    const std::size_t dot = cell.find('.');
    if (declension == 0 || dot == std::string_view::npos || CaseIndex(cell.substr(0, dot)) < 0) {
      return std::nullopt;
    }
    return QuizKey(cell.substr(0, dot), std::to_string(declension));
  };
  return grid;
}

std::string Times(std::int64_t n, Language language) {
  if (n == 1) return ProgressText("once", language);
  return Filled(ProgressText("times", language), "n", std::to_string(n));
}

// The names of "a,b,c" joined with "or".
std::string CodeNames(std::string_view codes, Language language) {
  std::string out;
  for (std::string_view code : Split(codes, ',')) {
    if (code.empty()) continue;
    if (!out.empty()) out += Diag("or", language);
    out += CodeName(code, language);
  }
  return out;
}

double Clamped(double share) {
  if (!std::isfinite(share)) return 0;
  return std::clamp(share, 0.0, 1.0);
}

}  // namespace

progress::Exercise ExerciseOf(MapKind kind) {
  switch (kind) {
    case MapKind::kNouns:
      return progress::Exercise::kDeclension;
    case MapKind::kVerbs:
      return progress::Exercise::kConjugation;
    case MapKind::kPronouns:
      return progress::Exercise::kPronouns;
    case MapKind::kVerbQuiz:
      return progress::Exercise::kVerbQuiz;
    case MapKind::kNounQuiz:
      break;
  }
  return progress::Exercise::kNounQuiz;
}

std::string ProgressText(std::string_view key, Language language) {
  return std::string(ui::CaptionText(kProgressCaptions, key, language).value_or(""));
}

std::vector<MapGrid> MapGrids(MapKind kind, Language language, base::CaseOrder order) {
  switch (kind) {
    case MapKind::kNouns: {
      std::vector<MapGrid> grids = NounGrids(language, order);
      for (MapGrid& grid : WordFileNounGrids(language, order)) grids.push_back(std::move(grid));
      return grids;
    }
    case MapKind::kVerbs: {
      std::vector<MapGrid> grids = VerbGrids(language);
      grids.push_back(WordFileVerbGrid(language));
      return grids;
    }
    case MapKind::kPronouns:
      return PronounGrids(language, order);
    case MapKind::kVerbQuiz:
      return {VerbQuizGrid(language)};
    case MapKind::kNounQuiz:
      break;
  }
  return {NounQuizGrid(language, order)};
}

std::string CellText(const progress::CellFigure* figure) {
  if (figure == nullptr || figure->asked == 0) return "\u2013";
  return std::to_string(figure->right) + "/" + std::to_string(figure->asked);
}

namespace {

std::string CellSentence(const MapGrid& grid, int row, int column,
                         const progress::CellFigure* figure, Language language, bool spoken) {
  const std::string& name =
      grid.names.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
  if (figure == nullptr || figure->asked == 0) {
    return Filled(ProgressText(spoken ? "cell.never.spoken" : "cell.never", language), "cell",
                  name);
  }
  std::string text = ProgressText(spoken ? "cell.spoken" : "cell", language);
  text = Filled(Filled(Filled(text, "cell", name), "right", std::to_string(figure->right)), "asked",
                std::to_string(figure->asked));
  if (!spoken && !figure->last_wrong.empty()) {
    std::string list;
    for (const std::string& wrong : figure->last_wrong) list += (list.empty() ? "" : ", ") + wrong;
    text += Filled(ProgressText("last_wrong", language), "list", list);
  }
  return text;
}

}  // namespace

std::string CellTooltip(const MapGrid& grid, int row, int column,
                        const progress::CellFigure* figure, Language language) {
  return CellSentence(grid, row, column, figure, language, false);
}

std::string CellSpoken(const MapGrid& grid, int row, int column, const progress::CellFigure* figure,
                       Language language) {
  return CellSentence(grid, row, column, figure, language, true);
}

Rgb ShareColour(double share) {
  // ColorBrewer's orange-to-blue diverging ends and a near-white middle.
  constexpr Rgb kLow{230, 97, 1};
  constexpr Rgb kMiddle{247, 247, 247};
  constexpr Rgb kHigh{33, 102, 172};
  share = Clamped(share);
  const bool upper = share >= 0.5;
  const Rgb& from = upper ? kMiddle : kLow;
  const Rgb& to = upper ? kHigh : kMiddle;
  const double t = upper ? (share - 0.5) * 2 : share * 2;
  const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

Rgb TextColourOn(const Rgb& background) {
  // Whichever of black and white has the higher contrast ratio (WCAG 2: relative luminance
  // of the linearized sRGB channels, (L1 + 0.05) / (L2 + 0.05)).
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance =
      0.2126 * linear(background.r) + 0.7152 * linear(background.g) + 0.0722 * linear(background.b);
  const double with_white = 1.05 / (luminance + 0.05);
  const double with_black = (luminance + 0.05) / 0.05;
  return with_white > with_black ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
}

std::string CodeName(std::string_view code, Language language) {
  const std::string text(code);
  if (code.starts_with("decl")) {
    const int noun_class = NumberOf(code.substr(4), -1);
    if (noun_class >= 1) return NounClassName(noun_class, language);
  }
  if (code.starts_with("conj")) {
    const int conjugation = NumberOf(code.substr(4), -1);
    if (conjugation >= 1 && conjugation <= kConjugations)
      return ConjugationName(conjugation, language);
  }
  const std::vector<std::string_view> parts = Split(code, '.');
  // An item's verb cell, "t08.3sg".
  if (parts.size() == 2 && parts[0].size() == 3 && parts[0][0] == 't') {
    const int tense = NumberOf(parts[0].substr(1), -1);
    const int person = PersonOf(parts[1]);
    if (tense >= 1 && tense <= kTenses && person > 0) {
      return PersonName(person, language) + ", " + TenseName(tense, language);
    }
  }
  // A noun cell, "gen.pl", an item's pronoun cell, "c5.gen.pl", a diagnosis's, "gen.pl.m".
  const auto case_number = [&](std::string_view c,
                               std::string_view n) -> std::optional<std::string> {
    const int index = CaseIndex(c);
    if (index < 0 || (n != "sg" && n != "pl")) return std::nullopt;
    return CaseName(index, language) + " " + NumberName(n == "pl", language);
  };
  if (parts.size() == 2) {
    if (auto name = case_number(parts[0], parts[1])) return *name;
  }
  if (parts.size() == 3 && parts[0].starts_with('c')) {
    const int column = NumberOf(parts[0].substr(1), -1);
    auto name = case_number(parts[1], parts[2]);
    if (name && column >= 1 && column <= 15) {
      const int position = (column - 1) % 3;
      return *name + " " + PronounColumnName(column <= 3 ? 0 : 1, position, language);
    }
  }
  if (parts.size() == 3) {
    constexpr std::array<std::string_view, 6> kColumns = {"1", "2", "refl", "m", "f", "n"};
    auto name = case_number(parts[0], parts[1]);
    const auto at = std::find(kColumns.begin(), kColumns.end(), parts[2]);
    if (name && at != kColumns.end()) {
      return *name + " " + Diag("column" + std::to_string(at - kColumns.begin()), language);
    }
  }
  // A diagnosis's verb cell, "impf.subj.3sg".
  const std::size_t last = code.rfind('.');
  if (last != std::string_view::npos) {
    const int person = PersonOf(code.substr(last + 1));
    for (int tense = 1; person > 0 && tense <= kTenses; ++tense) {
      if (drills::TenseCode(tense) == code.substr(0, last)) {
        return PersonName(person, language) + ", " + TenseName(tense, language);
      }
    }
  }
  return text;
}

std::string ConfusionSentence(const progress::Confusion& confusion, Language language) {
  const std::string times = Times(confusion.count, language);
  const auto with = [&](std::string_view key, std::string_view a, std::string_view b) {
    return Filled(Filled(Filled(ProgressText(key, language), "a", a), "b", b), "times", times);
  };
  const std::string& code = confusion.code;
  if (code == "other_cell" || code == "other_tense") {
    return with("confused", CodeName(confusion.asked, language),
                CodeNames(confusion.cells, language));
  }
  if (code == "quiz_reading") {
    const std::size_t arrow = confusion.cells.find('>');
    const std::string_view cells = confusion.cells;
    const std::string chosen = CodeNames(cells.substr(0, arrow), language);
    const std::string right =
        arrow == std::string::npos ? std::string() : CodeNames(cells.substr(arrow + 1), language);
    return with("taken_for", chosen, right);
  }
  if (code == "other_class") return with("other_class", CodeNames(confusion.cells, language), "");
  if (code == "vowel_length" || code == "spelling" || code == "one_letter" || code == "capital") {
    return with(code, "", "");
  }
  // A code of a later version: named as it is stored.
  return code + " " + CodeNames(confusion.cells, language) + ": " + times;
}

std::set<std::pair<std::string, std::string>> LexiconNouns(const base::Lexicon& lexicon) {
  std::set<std::pair<std::string, std::string>> nouns;
  for (const NounClassRow& row : kNounClasses) {
    const int c = row.noun_class;
    const int count = paradigm::NounDrawCount(lexicon, c);
    for (int position = 1; position <= count && position <= base::Lexicon::kNounCapacity;
         ++position) {
      const base::NounEntry* entry =
          &lexicon.Nouns[static_cast<std::size_t>(c)][static_cast<std::size_t>(position)];
      const paradigm::DeclinedNoun noun =
          paradigm::DeclineNoun(entry, c, position, Language::English, "");
      nouns.emplace(std::to_string(c), progress::WithoutColons(noun.forms[0]));
    }
  }
  return nouns;
}

}  // namespace verbarium::reference
