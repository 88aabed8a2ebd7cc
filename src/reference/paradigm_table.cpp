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
#include "paradigm/lexicon_words.h"
#include "paradigm/marks.h"
#include "paradigm/pronouns.h"

namespace verbarium::reference {
namespace {

using base::Language;
namespace pd = paradigm;

// One label in English, Spanish, German, French, Latin, Italian.
using Label = std::array<const char*, 6>;

int LabelColumn(Language language) { return base::SixTextsIndex(language); }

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

bool IsNounAt(const base::Lexicon& lexicon, int noun_class, int position) {
  return noun_class >= 1 && noun_class < pd::kNounClassRows && position >= 1 &&
         position <= pd::NounDrawCount(lexicon, noun_class) &&
         pd::IsAskedPosition(noun_class, position);
}

bool IsPronounGroup(int group) {
  return std::find(pd::kPronounGroupBases.begin(), pd::kPronounGroupBases.end(), group) !=
         pd::kPronounGroupBases.end();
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

// The lexicon's word `ref` in the word model; no cells for a word the lexicon lacks.
pd::Paradigm LexiconParadigm(const base::Lexicon& lexicon, const WordRef& ref,
                             std::string_view mark) {
  switch (ref.kind) {
    case WordKind::Noun:
      if (!IsNounAt(lexicon, ref.group, ref.position)) return {};
      return pd::NounParadigm(&lexicon.Nouns[ref.group][ref.position], ref.group, ref.position,
                              mark);
    case WordKind::Verb:
      return pd::VerbParadigm(lexicon, ref.group, ref.position, mark);
    case WordKind::Pronoun: {
      if (!IsPronounGroup(ref.group) || ref.position != 0) return {};
      auto tables = std::make_unique<pd::PronounTables>();
      pd::BuildPronounTable(*tables, mark);
      return pd::PronounParadigm(*tables, ref.group);
    }
    case WordKind::Given:
      break;
  }
  return {};
}

// ---- the layout by features ----

std::string TermHeading(std::string_view term) { return std::string(term); }

// The case rows in the student's order, then the vocative and locative.
std::vector<pd::Case> CaseRowsOf(base::CaseOrder order) {
  std::vector<pd::Case> rows;
  for (int c : CaseRows(order)) rows.push_back(CaseAt(c));
  rows.push_back(pd::Case::Vocative);
  rows.push_back(pd::Case::Locative);
  return rows;
}

template <typename Predicate>
bool Any(const pd::Paradigm& paradigm, Predicate predicate) {
  return std::any_of(paradigm.cells.begin(), paradigm.cells.end(), predicate);
}

// A row of `columns` cells; a column the word has no cell in stays "" with no features.
ParadigmRow RowOf(std::string header, const std::vector<pd::Features>& columns,
                  const pd::Paradigm& paradigm) {
  ParadigmRow row{std::move(header), {}, {}};
  for (const pd::Features& features : columns) {
    const pd::Cell* cell = paradigm.Find(features);
    row.cells.push_back(cell && !cell->forms.empty() ? cell->forms.front() : std::string());
    row.features.push_back(cell ? features : pd::Features{});
  }
  return row;
}

bool HasForm(const ParadigmRow& row) {
  return std::any_of(row.cells.begin(), row.cells.end(),
                     [](const std::string& cell) { return !cell.empty(); });
}

// Case rows of `base` (its other features set) by `columns` features, those the word has.
void AddCaseRows(ParadigmBlock& block, const pd::Paradigm& paradigm,
                 const std::vector<pd::Features>& columns, base::CaseOrder order,
                 Language language) {
  for (pd::Case grammatical_case : CaseRowsOf(order)) {
    std::vector<pd::Features> cells = columns;
    for (pd::Features& f : cells) f.grammatical_case = grammatical_case;
    const bool has = std::any_of(cells.begin(), cells.end(), [&](const pd::Features& f) {
      return paradigm.Find(f) != nullptr;
    });
    if (has) block.rows.push_back(RowOf(Heading(grammatical_case, language), cells, paradigm));
  }
}

void LayOutNoun(ParadigmTable& table, const pd::Paradigm& paradigm, Language language,
                base::CaseOrder order) {
  std::vector<pd::Features> columns;
  for (pd::Number number : kNumbers) {
    if (!Any(paradigm, [&](const pd::Cell& c) { return c.features.number == number; })) continue;
    table.column_headers.push_back(Heading(number, language));
    table.column_names.push_back(Heading(number, language));
    columns.push_back({.number = number});
  }
  ParadigmBlock& block = table.blocks.emplace_back();
  AddCaseRows(block, paradigm, columns, order, language);
}

// Adjectives and pronouns: the genders (the personal pronouns' persons) side by side.
void LayOutByGender(ParadigmTable& table, const pd::Paradigm& paradigm, Language language,
                    base::CaseOrder order) {
  const bool by_person =
      Any(paradigm, [](const pd::Cell& c) { return c.features.person != pd::Person::None; });
  std::vector<pd::Features> columns;
  for (int v = 1; v <= 3; ++v) {
    pd::Features column;
    std::string header;
    if (by_person) {
      column.person = static_cast<pd::Person>(v);
      // The personal pronouns' third column is the reflexive.
      header = v == 3 && paradigm.word.kind == pd::WordKind::Pronoun
                   ? In(kReflexive, language)
                   : TermHeading(pd::Term(column.person, pd::TermForm::Heading, language));
    } else {
      column.gender = static_cast<pd::Gender>(v);
      header = TermHeading(pd::Term(column.gender, pd::TermForm::Heading, language));
    }
    table.column_headers.push_back(header);
    table.column_names.push_back(header);
    columns.push_back(column);
  }
  const std::string_view colon = language == Language::French ? " : " : ": ";
  for (pd::Degree degree :
       {pd::Degree::None, pd::Degree::Positive, pd::Degree::Comparative, pd::Degree::Superlative}) {
    for (pd::Number number : kNumbers) {
      const bool has = Any(paradigm, [&](const pd::Cell& c) {
        return c.features.verbal == pd::Verbal::None && c.features.degree == degree &&
               c.features.number == number;
      });
      if (!has) continue;
      ParadigmBlock block;
      block.heading = Heading(number, language);
      if (degree != pd::Degree::None) {
        block.heading = std::string(pd::Term(degree, pd::TermForm::Heading, language)) +
                        std::string(colon) +
                        std::string(pd::Term(number, pd::TermForm::Word, language));
      }
      std::vector<pd::Features> cells = columns;
      for (pd::Features& f : cells) {
        f.degree = degree;
        f.number = number;
      }
      AddCaseRows(block, paradigm, cells, order, language);
      table.blocks.push_back(std::move(block));
    }
  }
  // The adverb, one degree a row.
  ParadigmBlock adverb;
  const std::string adverb_heading(pd::Term(pd::Verbal::Adverb, pd::TermForm::Heading, language));
  adverb.heading = adverb_heading;
  adverb.column_headers = {adverb_heading};
  for (const pd::Cell& cell : paradigm.cells) {
    if (cell.features.verbal != pd::Verbal::Adverb) continue;
    const std::string header =
        cell.features.degree == pd::Degree::None
            ? adverb_heading
            : std::string(pd::Term(cell.features.degree, pd::TermForm::Heading, language));
    adverb.rows.push_back(RowOf(header, {cell.features}, paradigm));
  }
  if (!adverb.rows.empty()) table.blocks.push_back(std::move(adverb));
}

// The row header of a finite tense: its drill's name for the drills' 21 tenses, else the
// grammar terms' ("Future imperative").
std::string TenseHeader(const pd::Features& tense, Language language) {
  if (const auto slot = pd::VerbSlotOf(tense)) {
    std::string name =
        pd::TenseNameFor(language == Language::Unknown ? Language::English : language, slot->tense);
    if (name.empty()) name = pd::TenseNameFor(Language::English, slot->tense);
    if (!name.empty()) return name;
  }
  return pd::Capitalized(pd::TenseMoodVoice(tense.tense, tense.mood, tense.voice, language));
}

void AddVerbals(ParadigmTable& table, const pd::Paradigm& paradigm, Language language,
                base::CaseOrder order);

void LayOutVerb(ParadigmTable& table, const pd::Paradigm& paradigm, Language language,
                base::CaseOrder order) {
  for (int person = 1; person <= pd::kPersonCount; ++person) {
    table.column_headers.push_back(
        pd::PersonNumber(PersonAt(person), NumberOfPerson(person), language, pd::TermForm::Short));
    table.column_names.push_back(
        pd::PersonNumber(PersonAt(person), NumberOfPerson(person), language));
  }
  struct Group {
    pd::Voice heading_voice;
    pd::Mood mood;
    std::vector<std::pair<pd::Tense, pd::Voice>> rows;
  };
  using T = pd::Tense;
  using V = pd::Voice;
  const std::vector<T> indicative = {T::Present, T::Imperfect,  T::Future,
                                     T::Perfect, T::Pluperfect, T::FuturePerfect};
  const std::vector<T> subjunctive = {T::Present, T::Imperfect, T::Perfect, T::Pluperfect};
  auto tenses = [](const std::vector<T>& list, V voice) {
    std::vector<std::pair<T, V>> rows;
    for (T t : list) rows.emplace_back(t, voice);
    return rows;
  };
  const std::vector<Group> groups = {
      {V::Active, pd::Mood::Indicative, tenses(indicative, V::Active)},
      {V::Active, pd::Mood::Subjunctive, tenses(subjunctive, V::Active)},
      {V::None,
       pd::Mood::Imperative,
       {{T::Present, V::Active},
        {T::Future, V::Active},
        {T::Present, V::Passive},
        {T::Future, V::Passive}}},
      {V::Passive, pd::Mood::Indicative, tenses(indicative, V::Passive)},
      {V::Passive, pd::Mood::Subjunctive, tenses(subjunctive, V::Passive)},
  };
  for (const Group& group : groups) {
    ParadigmBlock block{pd::VoiceMoodHeading(group.heading_voice, group.mood, language), {}, {}};
    for (const auto& [tense, voice] : group.rows) {
      const pd::Features row_features{.tense = tense, .mood = group.mood, .voice = voice};
      std::vector<pd::Features> cells;
      for (int person = 1; person <= pd::kPersonCount; ++person) {
        pd::Features f = row_features;
        f.person = PersonAt(person);
        f.number = NumberOfPerson(person);
        cells.push_back(f);
      }
      ParadigmRow row = RowOf(TenseHeader(row_features, language), cells, paradigm);
      if (HasForm(row)) block.rows.push_back(std::move(row));
    }
    if (!block.rows.empty()) table.blocks.push_back(std::move(block));
  }
  AddVerbals(table, paradigm, language, order);
}

// The verbals after the finite forms, each kind in the order the word first gives it.
void AddVerbals(ParadigmTable& table, const pd::Paradigm& paradigm, Language language,
                base::CaseOrder order) {
  using pd::Verbal;
  // The infinitives: one column, a row each.
  ParadigmBlock infinitives;
  const std::string infinitive(pd::Term(Verbal::Infinitive, pd::TermForm::Heading, language));
  infinitives.heading = infinitive;
  infinitives.column_headers = {infinitive};
  for (const pd::Cell& cell : paradigm.cells) {
    if (cell.features.verbal != Verbal::Infinitive) continue;
    std::string header = pd::Capitalized(
        pd::VerbalName(Verbal::None, cell.features.tense, cell.features.voice, language));
    if (header.empty()) header = infinitive;
    infinitives.rows.push_back(RowOf(header, {cell.features}, paradigm));
  }
  if (!infinitives.rows.empty()) table.blocks.push_back(std::move(infinitives));

  // Participles and the gerundive: declined as adjectives, the genders side by side.
  std::vector<pd::Features> declined;
  for (const pd::Cell& cell : paradigm.cells) {
    const Verbal v = cell.features.verbal;
    if (v != Verbal::Participle && v != Verbal::Gerundive) continue;
    const pd::Features kind{
        .tense = cell.features.tense, .voice = cell.features.voice, .verbal = v};
    if (std::find(declined.begin(), declined.end(), kind) == declined.end()) {
      declined.push_back(kind);
    }
  }
  std::vector<std::string> genders;
  for (int g = 1; g <= 3; ++g) {
    genders.emplace_back(pd::Term(static_cast<pd::Gender>(g), pd::TermForm::Heading, language));
  }
  for (const pd::Features& kind : declined) {
    const std::string name =
        pd::Capitalized(pd::VerbalName(kind.verbal, kind.tense, kind.voice, language));
    for (pd::Number number : kNumbers) {
      std::vector<pd::Features> cells;
      for (int g = 1; g <= 3; ++g) {
        pd::Features f = kind;
        f.number = number;
        f.gender = static_cast<pd::Gender>(g);
        cells.push_back(f);
      }
      ParadigmBlock block;
      block.heading = name + ", " + std::string(pd::Term(number, pd::TermForm::Word, language));
      block.column_headers = genders;
      AddCaseRows(block, paradigm, cells, order, language);
      if (!block.rows.empty()) table.blocks.push_back(std::move(block));
    }
  }

  // The gerund and the supine: their cases in one column.
  for (Verbal v : {Verbal::Gerund, Verbal::Supine}) {
    ParadigmBlock block;
    const std::string heading(pd::Term(v, pd::TermForm::Heading, language));
    block.heading = heading;
    block.column_headers = {heading};
    AddCaseRows(block, paradigm, {pd::Features{.verbal = v}}, order, language);
    if (!block.rows.empty()) table.blocks.push_back(std::move(block));
  }
}

bool IsVerbCell(const pd::Cell& cell) {
  const pd::Verbal v = cell.features.verbal;
  return cell.features.mood != pd::Mood::None || (v != pd::Verbal::None && v != pd::Verbal::Adverb);
}

// The blocks and columns of `paradigm`, by the shape of its cells.
void LayOut(ParadigmTable& table, const pd::Paradigm& paradigm, Language language,
            base::CaseOrder order) {
  if (paradigm.word.kind == pd::WordKind::Verb || Any(paradigm, IsVerbCell)) {
    LayOutVerb(table, paradigm, language, order);
  } else if (paradigm.word.kind == pd::WordKind::Adjective ||
             paradigm.word.kind == pd::WordKind::Pronoun || Any(paradigm, [](const pd::Cell& c) {
               return c.features.gender != pd::Gender::None ||
                      c.features.verbal == pd::Verbal::Adverb;
             })) {
    LayOutByGender(table, paradigm, language, order);
  } else {
    LayOutNoun(table, paradigm, language, order);
  }
}

// ---- the heads of the lexicon's words ----

void NounHead(ParadigmTable& table, const base::Lexicon& lexicon, Language language,
              std::string_view mark) {
  const pd::DeclinedNoun noun =
      pd::DeclineNoun(&lexicon.Nouns[table.ref.group][table.ref.position], table.ref.group,
                      table.ref.position, language, mark);
  table.title = noun.title ? noun.title : "";
  if (noun.gloss_line) table.gloss_lines.push_back(*noun.gloss_line);
}

void VerbHead(ParadigmTable& table, const pd::Paradigm& paradigm, Language language) {
  const int conjugation = table.ref.group;
  // Ferre has no conjugation name of its own: "Ferre", as esse and velle are named.
  table.title = pd::ConjugationNameFor(language, conjugation);
  if (table.title.empty()) table.title = pd::ConjugationNameFor(Language::English, conjugation);
  const auto& parts = paradigm.word.principal_parts;
  if (table.title.empty() && parts.size() > 1 && !parts[1].empty()) {
    table.title = pd::Capitalized(parts[1]);
  }
  table.gloss_lines.push_back(paradigm.word.lemma);
  if (!paradigm.word.meaning.english.empty()) {
    table.gloss_lines.push_back(paradigm.word.meaning.english);
  }
}

void PronounHead(ParadigmTable& table, const pd::Paradigm& paradigm, Language language) {
  table.headword = paradigm.word.lemma;
  table.title = In(kPronounTitle, language);
  const int base_column = table.ref.group;
  const Label& kind = base_column == 1    ? kPersonalPronouns
                      : base_column == 13 ? kRelativePronoun
                                          : kDemonstrativePronoun;
  table.gloss_lines.push_back(In(kind, language) + ": " + table.headword);
}

// A given word's head: its headword, and its entry with its meaning.
void GivenHead(ParadigmTable& table, const pd::Paradigm& paradigm, Language language) {
  const pd::Word& word = paradigm.word;
  const std::string& meaning = word.meaning.For(language);
  std::string line = word.lemma.empty() ? word.headword : word.lemma;
  if (!meaning.empty()) line += " = " + meaning;
  table.gloss_lines.push_back(line);
}

ParadigmTable TableOf(const base::Lexicon& lexicon, const WordRef& ref,
                      const pd::Paradigm& paradigm, Language language, base::CaseOrder order,
                      std::string_view mark) {
  ParadigmTable table;
  table.ref = ref;
  if (paradigm.cells.empty()) return table;
  table.headword = paradigm.word.headword;
  switch (ref.kind) {
    case WordKind::Noun:
      NounHead(table, lexicon, language, mark);
      break;
    case WordKind::Verb:
      VerbHead(table, paradigm, language);
      break;
    case WordKind::Pronoun:
      PronounHead(table, paradigm, language);
      break;
    case WordKind::Given:
      GivenHead(table, paradigm, language);
      break;
  }
  LayOut(table, paradigm, language, order);
  return table;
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
  auto add = [&](const WordRef& ref, std::vector<std::string> keys, std::string headword) {
    auto paradigm = std::make_shared<pd::Paradigm>(LexiconParadigm(lexicon, ref, mark));
    if (paradigm->cells.empty()) return;
    if (keys.empty()) keys = {paradigm->word.headword};
    if (headword.empty()) headword = Joined(keys, ", ");
    words.push_back({ref, std::move(headword), std::move(keys), std::move(paradigm)});
  };
  for (int noun_class = 1; noun_class < pd::kNounClassRows; ++noun_class) {
    for (int position = 1; position <= pd::NounDrawCount(lexicon, noun_class); ++position) {
      if (!IsNounAt(lexicon, noun_class, position)) continue;
      add({WordKind::Noun, noun_class, position}, {}, {});
    }
  }
  auto add_verb = [&](int conjugation, int position) {
    const WordRef ref{WordKind::Verb, conjugation, position};
    auto paradigm = std::make_shared<pd::Paradigm>(LexiconParadigm(lexicon, ref, mark));
    const auto& parts = paradigm->word.principal_parts;
    if (paradigm->cells.empty() || parts.empty() || parts[0].empty()) return;
    std::vector<std::string> keys = {parts[0], parts.size() > 1 ? parts[1] : std::string()};
    std::string headword = Joined(keys, ", ");
    words.push_back({ref, std::move(headword), std::move(keys), std::move(paradigm)});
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
    auto paradigm = std::make_shared<pd::Paradigm>(pd::PronounParadigm(*pronouns, base_column));
    ReferenceWord word{{WordKind::Pronoun, base_column, 0}, {}, {}, {}};
    word.keys = paradigm->word.principal_parts;
    word.headword = Joined(word.keys, ", ");
    word.paradigm = std::move(paradigm);
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<ReferenceWord> ReferenceWords(const base::Lexicon& lexicon, std::string_view mark,
                                          const std::vector<pd::Paradigm>& given) {
  std::vector<ReferenceWord> words = ReferenceWords(lexicon, mark);
  for (std::size_t i = 0; i < given.size(); ++i) {
    const pd::Word& word = given[i].word;
    ReferenceWord ref{{WordKind::Given, word.group, static_cast<int>(i)}, {}, {}, {}};
    ref.keys = {word.headword};
    if (word.kind == pd::WordKind::Verb && word.principal_parts.size() > 1) {
      ref.keys.push_back(word.principal_parts[1]);
    }
    ref.headword = Joined(ref.keys, ", ");
    ref.paradigm = std::make_shared<pd::Paradigm>(given[i]);
    words.push_back(std::move(ref));
  }
  return words;
}

ParadigmTable BuildParadigmTable(const base::Lexicon& lexicon, const WordRef& ref,
                                 Language language, base::CaseOrder order, std::string_view mark) {
  return TableOf(lexicon, ref, LexiconParadigm(lexicon, ref, mark), language, order, mark);
}

ParadigmTable BuildWordTable(const base::Lexicon& lexicon, const ReferenceWord& word,
                             Language language, base::CaseOrder order, std::string_view mark) {
  if (!word.paradigm) return BuildParadigmTable(lexicon, word.ref, language, order, mark);
  return TableOf(lexicon, word.ref, *word.paradigm, language, order, mark);
}

ParadigmTable BuildParadigmTable(const pd::Paradigm& paradigm, Language language,
                                 base::CaseOrder order) {
  static const base::Lexicon kNoLexicon;
  return TableOf(kNoLexicon, {WordKind::Given, paradigm.word.group, 0}, paradigm, language, order,
                 "");
}

std::string CellName(const ParadigmTable& table, int block, int row, int column,
                     Language language) {
  if (block < 0 || block >= static_cast<int>(table.blocks.size())) return {};
  const ParadigmBlock& b = table.blocks[block];
  if (row < 0 || row >= static_cast<int>(b.rows.size()) || column < 0) return {};
  const ParadigmRow& r = b.rows[row];
  if (table.ref.kind == WordKind::Given || !b.column_headers.empty()) {
    if (column >= static_cast<int>(r.features.size())) return {};
    return pd::CellName(r.features[column], language);
  }
  if (column >= static_cast<int>(table.column_names.size())) return {};
  const std::string row_name = InSentence(r.header, language);
  const std::string column_name = InSentence(table.column_names[column], language);
  switch (table.ref.kind) {
    case WordKind::Noun:
      return row_name + " " + column_name;
    case WordKind::Verb:
      return row_name + ", " + column_name;
    case WordKind::Pronoun:
      return row_name + " " + InSentence(b.heading, language) + ", " + column_name;
    case WordKind::Given:
      break;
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
