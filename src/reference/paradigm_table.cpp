#include "reference/paradigm_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/grammar_labels.h"
#include "paradigm/grammar_terms.h"
#include "paradigm/irregular_verbs.h"
#include "paradigm/marks.h"
#include "paradigm/pronouns.h"

namespace verbarium::reference {
namespace {

using base::Language;
namespace pd = paradigm;

// One label in English, Spanish, German, French, Latin, Italian.
using Label = std::array<const char*, 6>;

int LabelColumn(Language language) {
  switch (language) {
    case Language::Spanish:
      return 1;
    case Language::German:
      return 2;
    case Language::French:
      return 3;
    case Language::Latin:
      return 4;
    case Language::Italian:
      return 5;
    case Language::English:
    case Language::Unknown:
      break;
  }
  return 0;
}

std::string In(const Label& label, Language language) { return label[LabelColumn(language)]; }

// clang-format off
// The third column of the personal pronouns: the reflexive, not a person of its own.
constexpr Label kReflexive = {"Reflexive", "Reflexivo", "Reflexiv", "Réfléchi", "Reciprocum", "Riflessivo"};
constexpr Label kPersonalPronouns = {"Personal pronouns", "Pronombres personales", "Personalpronomen", "Pronoms personnels", "Pronomina personalia", "Pronomi personali"};
constexpr Label kDemonstrativePronoun = {"Demonstrative pronoun", "Pronombre demostrativo", "Demonstrativpronomen", "Pronom démonstratif", "Pronomen demonstrativum", "Pronome dimostrativo"};
constexpr Label kRelativePronoun = {"Relative pronoun", "Pronombre relativo", "Relativpronomen", "Pronom relatif", "Pronomen relativum", "Pronome relativo"};
constexpr Label kPronounTitle = {"Pronouns", "Pronombres", "Pronomen", "Pronoms", "Pronomina", "Pronomi"};
// clang-format on

// The grammar book's groups of the 21 tenses: first tense, last tense, and the voice and
// mood of the heading.
struct TenseGroup {
  int first;
  int last;
  pd::Voice voice;
  pd::Mood mood;
};
constexpr std::array<TenseGroup, 5> kTenseGroups = {{
    {1, 6, pd::Voice::Active, pd::Mood::Indicative},
    {7, 10, pd::Voice::Active, pd::Mood::Subjunctive},
    {11, 11, pd::Voice::None, pd::Mood::Imperative},
    {12, 17, pd::Voice::Passive, pd::Mood::Indicative},
    {18, 21, pd::Voice::Passive, pd::Mood::Subjunctive},
}};

std::string Heading(pd::Case value, Language language) {
  return std::string(pd::Term(value, pd::TermForm::Heading, language));
}
std::string Heading(pd::Number value, Language language) {
  return std::string(pd::Term(value, pd::TermForm::Heading, language));
}
pd::Case CaseAt(int grammatical_case) { return static_cast<pd::Case>(grammatical_case + 1); }
constexpr pd::Number kNumbers[] = {pd::Number::Singular, pd::Number::Plural};
pd::Person PersonAt(int person) { return static_cast<pd::Person>((person - 1) % 3 + 1); }
pd::Number NumberOfPerson(int person) {
  return person <= 3 ? pd::Number::Singular : pd::Number::Plural;
}

// The case rows in the student's order: N G D A Ab, or N A G D Ab.
std::array<int, 5> CaseRows(base::CaseOrder order) {
  if (order == base::CaseOrder::kNAGDAb) return {0, 3, 1, 2, 4};
  return {0, 1, 2, 3, 4};
}

bool IsRegular(int conjugation) {
  return conjugation >= pd::kFirstConjugation && conjugation <= pd::kThirdIoConjugation;
}

const base::VerbEntry* VerbAt(const base::Lexicon& lexicon, int conjugation, int position) {
  const auto group = pd::LexiconGroupOf(conjugation);
  if (!group) return nullptr;
  const int count = std::clamp<int>(lexicon.Count(*group), 0, base::Lexicon::kVerbCapacity);
  if (position < 1 || position > count) return nullptr;
  return &lexicon.Verb(*group, position);
}

bool IsNounAt(const base::Lexicon& lexicon, int noun_class, int position) {
  return noun_class >= 1 && noun_class < pd::kNounClassRows && position >= 1 &&
         position <= pd::NounDrawCount(lexicon, noun_class) &&
         pd::IsAskedPosition(noun_class, position);
}

pd::DeclinedNoun Decline(const base::Lexicon& lexicon, int noun_class, int position,
                         Language language, std::string_view mark) {
  return pd::DeclineNoun(&lexicon.Nouns[noun_class][position], noun_class, position, language,
                         mark);
}

// A verb's 126 cells and its parts, regular or irregular.
struct VerbCells {
  std::array<std::string, pd::kVerbSlots> forms{};
  std::string infinitive;
  std::string supine;
  std::vector<std::string> english;  // base, past, participle, -ing; empty when none
};

VerbCells Conjugate(const base::Lexicon& lexicon, int conjugation, int position,
                    std::string_view mark) {
  VerbCells cells;
  if (IsRegular(conjugation)) {
    const base::VerbEntry* entry = VerbAt(lexicon, conjugation, position);
    if (entry == nullptr) return cells;
    pd::ConjugatedVerb verb = pd::ConjugateVerb(*entry, conjugation, mark);
    cells.forms = std::move(verb.forms);
    cells.infinitive = std::move(verb.infinitive);
    cells.english = {verb.gloss_base, verb.gloss_past, verb.gloss_participle, verb.gloss_ing};
  } else if (conjugation >= pd::kEsse && conjugation <= pd::kFerre && position == 0) {
    auto tables = std::make_unique<pd::ConjugationTables>();
    pd::BuildIrregularVerbs(*tables, Language::English, mark);
    cells.forms = tables->VerbForms[conjugation];
    cells.infinitive = tables->ConjInfinitive[conjugation];
    cells.english = {tables->VerbGlossBase[conjugation], tables->VerbGlossPast[conjugation],
                     tables->VerbGlossParticiple[conjugation], tables->VerbGlossIng[conjugation]};
  }
  std::erase(cells.english, std::string());
  // The supine from the perfect participle the passive perfect is made of: "ama:tus -a
  // -um sum" gives "ama:tum", "la:tus sum" "la:tum"; esse and velle have none.
  const std::string& perfect_passive = cells.forms[pd::VerbSlot(15, 1)];
  const std::string participle = perfect_passive.substr(0, perfect_passive.find(' '));
  if (participle.ends_with("us")) {
    cells.supine = participle.substr(0, participle.size() - 2) + "um";
  }
  return cells;
}

bool IsPronounGroup(int group) {
  return std::find(pd::kPronounGroupBases.begin(), pd::kPronounGroupBases.end(), group) !=
         pd::kPronounGroupBases.end();
}

// A pronoun column's first form: the nominative, or the genitive where there is none.
std::string FirstForm(const pd::PronounTables& tables, int column) {
  for (int row = 1; row <= pd::kPronounRowCount; ++row) {
    if (!tables.PronounBlank[column][row]) return tables.PronounForms[column][row];
  }
  return {};
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

void FillNoun(ParadigmTable& table, const base::Lexicon& lexicon, Language language,
              base::CaseOrder order, std::string_view mark) {
  if (!IsNounAt(lexicon, table.ref.group, table.ref.position)) return;
  const pd::DeclinedNoun noun =
      Decline(lexicon, table.ref.group, table.ref.position, language, mark);
  table.headword = noun.forms[0];
  table.title = noun.title ? noun.title : "";
  if (noun.gloss_line) table.gloss_lines.push_back(*noun.gloss_line);
  for (pd::Number number : kNumbers) {
    table.column_headers.push_back(Heading(number, language));
    table.column_names.push_back(Heading(number, language));
  }
  ParadigmBlock& block = table.blocks.emplace_back();
  for (int grammatical_case : CaseRows(order)) {
    block.rows.push_back({Heading(CaseAt(grammatical_case), language),
                          {noun.forms[pd::CaseSlot(grammatical_case, false)],
                           noun.forms[pd::CaseSlot(grammatical_case, true)]}});
  }
}

void FillVerb(ParadigmTable& table, const base::Lexicon& lexicon, Language language,
              std::string_view mark) {
  const int conjugation = table.ref.group;
  const VerbCells verb = Conjugate(lexicon, conjugation, table.ref.position, mark);
  const std::string& first = verb.forms[pd::VerbSlot(1, 1)];
  if (first.empty()) return;
  table.headword = first;
  // Ferre has no conjugation name of its own: "Ferre", as esse and velle are named.
  table.title = pd::ConjugationNameFor(language, conjugation);
  if (table.title.empty()) table.title = pd::ConjugationNameFor(Language::English, conjugation);
  if (table.title.empty() && !verb.infinitive.empty()) {
    table.title = verb.infinitive;
    table.title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(table.title[0])));
  }
  table.gloss_lines.push_back(
      Joined({first, verb.infinitive, verb.forms[pd::VerbSlot(4, 1)], verb.supine}, ", "));
  if (!verb.english.empty()) table.gloss_lines.push_back(Joined(verb.english, ", "));
  for (int person = 1; person <= pd::kPersonCount; ++person) {
    table.column_headers.push_back(
        pd::PersonNumber(PersonAt(person), NumberOfPerson(person), language, pd::TermForm::Short));
    table.column_names.push_back(
        pd::PersonNumber(PersonAt(person), NumberOfPerson(person), language));
  }
  for (const TenseGroup& group : kTenseGroups) {
    ParadigmBlock block{pd::VoiceMoodHeading(group.voice, group.mood, language), {}};
    for (int tense = group.first; tense <= group.last; ++tense) {
      ParadigmRow row{
          pd::TenseNameFor(language == Language::Unknown ? Language::English : language, tense),
          {}};
      bool any = false;
      for (int person = 1; person <= pd::kPersonCount; ++person) {
        row.cells.push_back(verb.forms[pd::VerbSlot(tense, person)]);
        any = any || !row.cells.back().empty();
      }
      if (any) block.rows.push_back(std::move(row));
    }
    if (!block.rows.empty()) table.blocks.push_back(std::move(block));
  }
}

void FillPronoun(ParadigmTable& table, Language language, base::CaseOrder order,
                 std::string_view mark) {
  const int base_column = table.ref.group;
  if (!IsPronounGroup(base_column) || table.ref.position != 0) return;
  auto tables = std::make_unique<pd::PronounTables>();
  pd::BuildPronounTable(*tables, mark);
  std::vector<std::string> first_forms;
  for (int c = 0; c < 3; ++c) first_forms.push_back(FirstForm(*tables, base_column + c));
  table.headword = Joined(first_forms, ", ");
  table.title = In(kPronounTitle, language);
  const Label& kind = base_column == 1    ? kPersonalPronouns
                      : base_column == 13 ? kRelativePronoun
                                          : kDemonstrativePronoun;
  table.gloss_lines.push_back(In(kind, language) + ": " + table.headword);
  for (int c = 0; c < 3; ++c) {
    const std::string column =
        base_column != 1 ? std::string(pd::Term(static_cast<pd::Gender>(c + 1),
                                                pd::TermForm::Heading, language))
        : c < 2          ? std::string(pd::Term(static_cast<pd::Person>(c + 1),
                                                pd::TermForm::Heading, language))
                         : In(kReflexive, language);
    table.column_headers.push_back(column);
    table.column_names.push_back(column);
  }
  for (int number = 0; number < 2; ++number) {
    ParadigmBlock& block = table.blocks.emplace_back();
    block.heading = Heading(kNumbers[number], language);
    for (int grammatical_case : CaseRows(order)) {
      ParadigmRow row{Heading(CaseAt(grammatical_case), language), {}};
      // Pronoun rows are 1-based: 1..5 singular, 6..10 plural.
      const int pronoun_row = pd::CaseSlot(grammatical_case, number == 1) + 1;
      for (int c = 0; c < 3; ++c) {
        row.cells.push_back(tables->PronounForms[base_column + c][pronoun_row]);
      }
      block.rows.push_back(std::move(row));
    }
  }
}

// A header as it reads inside a sentence: German keeps its capitals, every other
// language lowers the first letter of each word.
std::string InSentence(std::string text, Language language) {
  if (language == Language::German) return text;
  bool word_start = true;
  for (char& c : text) {
    if (word_start && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    word_start = c == ' ';
  }
  return text;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::vector<ReferenceWord> ReferenceWords(const base::Lexicon& lexicon, std::string_view mark) {
  std::vector<ReferenceWord> words;
  for (int noun_class = 1; noun_class < pd::kNounClassRows; ++noun_class) {
    for (int position = 1; position <= pd::NounDrawCount(lexicon, noun_class); ++position) {
      if (!IsNounAt(lexicon, noun_class, position)) continue;
      std::string nominative =
          Decline(lexicon, noun_class, position, Language::English, mark).forms[0];
      words.push_back({{WordKind::Noun, noun_class, position}, nominative, {nominative}});
    }
  }
  auto add_verb = [&](int conjugation, int position) {
    const VerbCells verb = Conjugate(lexicon, conjugation, position, mark);
    const std::string& first = verb.forms[pd::VerbSlot(1, 1)];
    if (first.empty()) return;
    words.push_back({{WordKind::Verb, conjugation, position},
                     Joined({first, verb.infinitive}, ", "),
                     {first, verb.infinitive}});
  };
  for (int conjugation = pd::kFirstConjugation; conjugation <= pd::kThirdIoConjugation;
       ++conjugation) {
    const auto group = pd::LexiconGroupOf(conjugation);
    const int count = std::clamp<int>(lexicon.Count(*group), 0, base::Lexicon::kVerbCapacity);
    for (int position = 1; position <= count; ++position) add_verb(conjugation, position);
  }
  for (int conjugation : {pd::kEsse, pd::kVelle, pd::kFerre}) add_verb(conjugation, 0);
  auto pronouns = std::make_unique<pd::PronounTables>();
  pd::BuildPronounTable(*pronouns, mark);
  for (int base_column : pd::kPronounGroupBases) {
    ReferenceWord word{{WordKind::Pronoun, base_column, 0}, {}, {}};
    for (int c = 0; c < 3; ++c) word.keys.push_back(FirstForm(*pronouns, base_column + c));
    word.headword = Joined(word.keys, ", ");
    words.push_back(std::move(word));
  }
  return words;
}

ParadigmTable BuildParadigmTable(const base::Lexicon& lexicon, const WordRef& ref,
                                 Language language, base::CaseOrder order, std::string_view mark) {
  ParadigmTable table;
  table.ref = ref;
  switch (ref.kind) {
    case WordKind::Noun:
      FillNoun(table, lexicon, language, order, mark);
      break;
    case WordKind::Verb:
      FillVerb(table, lexicon, language, mark);
      break;
    case WordKind::Pronoun:
      FillPronoun(table, language, order, mark);
      break;
  }
  return table;
}

std::string CellName(const ParadigmTable& table, int block, int row, int column,
                     Language language) {
  if (block < 0 || block >= static_cast<int>(table.blocks.size())) return {};
  const ParadigmBlock& b = table.blocks[block];
  if (row < 0 || row >= static_cast<int>(b.rows.size()) || column < 0 ||
      column >= static_cast<int>(table.column_names.size())) {
    return {};
  }
  const std::string row_name = InSentence(b.rows[row].header, language);
  const std::string column_name = InSentence(table.column_names[column], language);
  switch (table.ref.kind) {
    case WordKind::Noun:
      return row_name + " " + column_name;
    case WordKind::Verb:
      return row_name + ", " + column_name;
    case WordKind::Pronoun:
      return row_name + " " + InSentence(b.heading, language) + ", " + column_name;
  }
  return {};
}

std::vector<const ReferenceWord*> FindWords(const std::vector<ReferenceWord>& words,
                                            std::string_view text) {
  const std::string wanted = NormalizedForm(text);
  std::vector<const ReferenceWord*> found;
  for (const ReferenceWord& word : words) {
    for (const std::string& key : word.keys) {
      if (!key.empty() && NormalizedForm(key) == wanted) {
        found.push_back(&word);
        break;
      }
    }
  }
  return found;
}

std::vector<std::string> ClosestWords(const std::vector<ReferenceWord>& words,
                                      std::string_view text, std::size_t count) {
  const std::string wanted = NormalizedForm(text);
  std::vector<std::pair<std::size_t, const ReferenceWord*>> ranked;
  for (const ReferenceWord& word : words) {
    std::size_t best = std::string::npos;
    for (const std::string& key : word.keys) {
      if (!key.empty()) best = std::min(best, EditDistance(wanted, NormalizedForm(key)));
    }
    ranked.emplace_back(best, &word);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> closest;
  for (std::size_t i = 0; i < ranked.size() && i < count; ++i) {
    closest.push_back(ranked[i].second->headword);
  }
  return closest;
}

std::string NormalizedForm(std::string_view text) {
  std::string normal;
  normal.reserve(text.size());
  for (char c : text) {
    if (c == ':') continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == 'j') c = 'i';
    if (c == 'v') c = 'u';
    if (c == ' ' || c == '\t') {
      if (normal.empty() || normal.back() == ' ') continue;
      c = ' ';
    }
    normal += c;
  }
  while (!normal.empty() && normal.back() == ' ') normal.pop_back();
  return normal;
}

}  // namespace verbarium::reference
