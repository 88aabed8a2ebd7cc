#pragma once

// Whole paradigms as plain tables for display: what the Tables window, its print-out and
// `verbarium-lexicon table` show. Every table is laid out from a paradigm::Paradigm by
// its cells' features (the lexicon's words through the drills' builders, paradigm/
// lexicon_words.h; any other word as it is given), so a new kind of word shows with no
// change here; no markup comes out of here.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "base/lexicon.h"
#include "base/settings.h"
#include "paradigm/word.h"

namespace verbarium::reference {

// Noun, Verb and Pronoun are the lexicon's words; Given is a word handed in as a
// paradigm (a word file's), whose `position` is its index among those given.
enum class WordKind { Noun, Verb, Pronoun, Given };

// Which word a table shows.
struct WordRef {
  WordKind kind = WordKind::Noun;
  // Noun class 1..9, conjugation 1..8 (6 esse, 7 velle, 8 ferre), or a pronoun group's
  // first column (1, 4, 7, 10, 13).
  int group = 1;
  // The lexicon position (built-in position for noun classes 5..7); 0 for esse, velle,
  // ferre and the pronouns.
  int position = 0;

  friend bool operator==(const WordRef&, const WordRef&) = default;
};

// One word the reference offers, with the forms it is looked up by.
struct ReferenceWord {
  WordRef ref;
  // What the list shows: "puella", "amo, ama:re", "ego, tu:, sui:".
  std::string headword;
  // The forms WORD may name it by: a noun's nominative; a verb's first person singular
  // present and its infinitive; a pronoun group's first forms; a given word's headword.
  std::vector<std::string> keys;
  // The word and its cells, as the tables and the form finder read them.
  std::shared_ptr<const paradigm::Paradigm> paradigm;
};

// Every noun the drills can ask (class order 1..9, then position), every regular verb
// (conjugations 1..5), esse, velle, ferre, then the five pronoun groups, written with
// `mark` as the builders write it. `lexicon` is read as it stands: its stems carry
// colons or not.
std::vector<ReferenceWord> ReferenceWords(const base::Lexicon& lexicon, std::string_view mark);
// The same, followed by `given` (a word file's words, in their order), each named by its
// headword and first principal parts.
std::vector<ReferenceWord> ReferenceWords(const base::Lexicon& lexicon, std::string_view mark,
                                          const std::vector<paradigm::Paradigm>& given);

struct ParadigmRow {
  std::string header;              // "Genitive", "Present Indicative"
  std::vector<std::string> cells;  // one per column; "" where the word has no form
  // What names each cell (one per column); None everywhere for a column the word has
  // no cell in.
  std::vector<paradigm::Features> features;
};

struct ParadigmBlock {
  std::string heading;  // "Active: indicative", "Plural"; empty for a noun's one block
  std::vector<ParadigmRow> rows;
  // A block whose columns are not the table's (a verb's participles by gender, its
  // infinitives in one column) names them here; empty: the table's columns.
  std::vector<std::string> column_headers;
};

// A paradigm: blocks of rows, each row one cell per column.
struct ParadigmTable {
  WordRef ref;
  std::string headword;
  std::string title;                        // "First Declension:", "First Conjugation"
  std::vector<std::string> gloss_lines;     // the word's lines of meaning and parts
  std::vector<std::string> column_headers;  // short: "Singular", "1st sg."
  std::vector<std::string> column_names;    // what a cell is called: "plural",
                                            // "first person singular"
  std::vector<ParadigmBlock> blocks;
};

// The paradigm of `ref`: nouns as five case rows (in `order`) by singular and plural;
// verbs as the tenses and moods by six persons in the grammar book's groups (active
// indicative, active subjunctive, imperative, passive indicative, passive subjunctive;
// a tense with no form at all is left out); pronoun groups as singular and plural
// blocks of five case rows by their three columns. Labels in `language` (Unknown reads
// English). An unknown `ref` gives a table with no blocks.
ParadigmTable BuildParadigmTable(const base::Lexicon& lexicon, const WordRef& ref,
                                 base::Language language, base::CaseOrder order,
                                 std::string_view mark);
// The table of a word of ReferenceWords: the lexicon's as above, a given word's from its
// paradigm.
ParadigmTable BuildWordTable(const base::Lexicon& lexicon, const ReferenceWord& word,
                             base::Language language, base::CaseOrder order, std::string_view mark);

// Any paradigm laid out by its cells' features, its headword and meaning above it:
// - nouns: case rows (in `order`, then the vocative and locative where it has them) by
//   the numbers it has;
// - adjectives and pronouns: for each degree and number a block of case rows by the
//   genders (the personal pronouns by persons), then the adverb by degree;
// - verbs: the finite forms by six persons in the grammar book's groups (active
//   indicative, active subjunctive, imperative with its future, passive indicative,
//   passive subjunctive; a tense with no form left out), then the verbals, each in its
//   own columns: the infinitives, each participle and the gerundive by gender, the
//   gerund and the supine.
// The drills' 21 tenses keep their drill's names as row headers.
ParadigmTable BuildParadigmTable(const paradigm::Paradigm& paradigm, base::Language language,
                                 base::CaseOrder order);

// How a cell of a table is named in a sentence: "dative plural",
// "passive future, first person singular", "ablative singular, masculine"; a cell of a
// given word or of a block with its own columns by paradigm::CellName.
std::string CellName(const ParadigmTable& table, int block, int row, int column,
                     base::Language language);

// The words `text` names (their keys compared with NormalizedForm); several when the
// lexicon holds the same key twice.
std::vector<const ReferenceWord*> FindWords(const std::vector<ReferenceWord>& words,
                                            std::string_view text);

// The headwords whose keys are nearest `text` (edit distance on the normalized forms),
// at most `count` of them, nearest first.
std::vector<std::string> ClosestWords(const std::vector<ReferenceWord>& words,
                                      std::string_view text, std::size_t count = 3);

// `text` as the finder compares it: without vowel-length colons, lower case (ASCII), j
// read as i, v as u, and runs of blanks as one blank.
std::string NormalizedForm(std::string_view text);

}  // namespace verbarium::reference
