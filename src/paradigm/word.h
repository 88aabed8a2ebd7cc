#pragma once

// The one model of a word and its paradigm that everything naming or showing a form
// reads: the Tables window, the form finder, the diagnosis, the progress items and maps,
// the weak-forms draw, and the words read from dictionary entries. The builders of the
// lexicon's drills keep their positional tables and also give their words in this model.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/language.h"

namespace verbarium::paradigm {

// Each feature has None for "not a feature of this cell" (a verb's finite cell has no
// case, a noun's cell no person).
enum class Case : std::uint8_t {
  None,
  Nominative,
  Genitive,
  Dative,
  Accusative,
  Ablative,
  Vocative,
  Locative
};
enum class Number : std::uint8_t { None, Singular, Plural };
enum class Gender : std::uint8_t { None, Masculine, Feminine, Neuter };
enum class Degree : std::uint8_t { None, Positive, Comparative, Superlative };
enum class Person : std::uint8_t { None, First, Second, Third };
enum class Tense : std::uint8_t {
  None,
  Present,
  Imperfect,
  Future,
  Perfect,
  Pluperfect,
  FuturePerfect
};
enum class Mood : std::uint8_t { None, Indicative, Subjunctive, Imperative };
enum class Voice : std::uint8_t { None, Active, Passive };
// The forms beside the finite verb and the declined noun: the verbals, and the adverb an
// adjective forms (its degree in `Degree`).
enum class Verbal : std::uint8_t {
  None,
  Infinitive,
  Participle,
  Gerund,
  Gerundive,
  Supine,
  Adverb
};

// What names one cell. A participle is Verbal::Participle with its tense and voice and
// the case, number and gender of the form; the future imperative is Tense::Future with
// Mood::Imperative; a passive perfect cell names its person and number (its forms carry
// the participle's genders as variants, masculine first).
struct Features {
  Case grammatical_case = Case::None;
  Number number = Number::None;
  Gender gender = Gender::None;
  Degree degree = Degree::None;
  Person person = Person::None;
  Tense tense = Tense::None;
  Mood mood = Mood::None;
  Voice voice = Voice::None;
  Verbal verbal = Verbal::None;

  friend bool operator==(const Features&, const Features&) = default;
};

enum class WordKind : std::uint8_t { Noun, Adjective, Verb, Pronoun };

// A word's meaning: the English one, and where given, one per other interface language.
struct Meanings {
  std::string english;
  std::vector<std::pair<base::Language, std::string>> others;

  // The meaning in `language`, the English one where that language has none.
  const std::string& For(base::Language language) const {
    for (const auto& [lang, text] : others)
      if (lang == language && !text.empty()) return text;
    return english;
  }
};

// Where a word was read: the lexicon files and the built-in nouns of the drills, or a
// word file (its path as given, the lesson, the 1-based line).
struct WordOrigin {
  enum class Source : std::uint8_t { Lexicon, BuiltIn, WordFile };
  Source source = Source::WordFile;
  std::string file;
  std::string lesson;
  int line = 0;
};

struct Word {
  WordKind kind = WordKind::Noun;
  // The dictionary entry as a dictionary prints it, in the program's notation (long
  // vowels with ':'), without the meaning: "re:x, re:gis m.", "bonus, -a, -um",
  // "hortor, horta:ri:, horta:tus sum".
  std::string lemma;
  // The form the word is listed and looked up by: the nominative singular (masculine),
  // the first principal part.
  std::string headword;
  // Noun: declension 1..5; adjective: 1 (first and second declension) or 3; verb:
  // conjugation 1..4, 0 for an irregular verb; pronoun: its group's first column.
  int group = 0;
  // The refinements of `group` the inflection needs, each a fixed word its reader
  // documents: "i-stem", "mixed i-stem", "pl. only", "sg. only", "-io", "deponent",
  // "semi-deponent", "irregular", "no comparison".
  std::vector<std::string> varieties;
  // A noun's gender(s): one, or two for "m./f." and common nouns; empty otherwise.
  std::vector<Gender> genders;
  // The principal parts in the program's notation, as read ("re:x", "re:gis"; "amo:",
  // "ama:re", "ama:vi:", "ama:tum"); an empty string for a part the word lacks.
  std::vector<std::string> principal_parts;
  // The stems the inflection works from, as the word's reader documents them.
  std::vector<std::string> stems;
  Meanings meaning;
  WordOrigin origin;

  bool Has(std::string_view variety) const {
    for (const auto& v : varieties)
      if (v == variety) return true;
    return false;
  }
};

// One cell: its features and its accepted forms in the program's notation, the first
// the one "?" shows. No form: the word lacks the cell (a defective plural), never a
// form made up for it.
struct Cell {
  Features features;
  std::vector<std::string> forms;
};

// A word and all its cells, in the grammar book's order.
struct Paradigm {
  Word word;
  std::vector<Cell> cells;

  // The cell named exactly by `features`; nullptr where the paradigm has none.
  const Cell* Find(const Features& features) const {
    for (const auto& cell : cells)
      if (cell.features == features) return &cell;
    return nullptr;
  }
};

}  // namespace verbarium::paradigm
