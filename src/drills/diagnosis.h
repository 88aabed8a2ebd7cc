#pragma once

// What a wrong answer is, said the way a teacher beside the student would say it: another
// cell of the paradigm, right but for the vowel length or for i/j, u/v, one letter off, a
// form of another tense, an ending of another class. No Qt: the windows show the line,
// the progress store records the code and the cells.
//
// Codes, for the progress store (never change one: stored data names them):
//   "other_cell"     the answer is another cell of the drilled word; cells: those cells
//   "vowel_length"   right but for the vowel length (only while vowel length is shown)
//   "spelling"       right but for j/i or v/u, either way
//   "one_letter"     one letter added, dropped or changed, or two neighbours swapped
//   "other_tense"    a form of the same verb in another tense, mood or voice; cells: those
//   "other_class"    the asked slot's ending of another class on the same stem; cells: the
//                    classes, "decl1".."decl9" (NounClass; "decl10" the i-stems) or
//                    "conj1".."conj5"
//   "capital"        (vocabulary test) right but for the case of letters (with one_letter
//                    when a letter is off too)
//   "quiz_reading"   (quizzes) a wrong identification; cells: the reading chosen, then ">",
//                    then the reading that is right
// Cell codes: nouns "dat.pl" (nom gen dat acc abl, sg pl); pronouns add the column of the
// group, "gen.sg.m" (m f n; 1 2 refl for ego, tu, sui); verbs "impf.subj.3sg" (the tense
// codes of TenseCode, then 1sg..3pl). Several cells are joined by ","; a pronoun form
// that stands in all three genders is stored with all three, though the sentence names
// only the asked gender's.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/pronouns.h"
#include "paradigm/word.h"

namespace verbarium::drills {

// One cell of a paradigm.
struct Cell {
  enum class Kind { kNoun, kPronoun, kVerb };
  Kind kind = Kind::kNoun;
  // Nouns and pronouns: the case slot 0..9 (0..4 singular N G D A Ab, 5..9 plural).
  // Verbs: the tense 1..21.
  int row = 0;
  // Pronouns: the column's name, 0..2 first, second, third person (the group of ego, tu,
  // sui), 3..5 masculine, feminine, neuter (every other group). Verbs: the person 1..6
  // (1st, 2nd, 3rd singular, then plural). Nouns: 0.
  int column = 0;
  bool operator==(const Cell&) const = default;
};

constexpr Cell NounCell(int slot) { return {Cell::Kind::kNoun, slot, 0}; }
constexpr Cell VerbCell(int tense, int person) { return {Cell::Kind::kVerb, tense, person}; }
// The cell of pronoun column 1..15 (its place in its group gives the name), row 1..10.
Cell PronounCell(int pronoun_column, int pronoun_row);

struct CellForm {
  Cell cell;
  std::string form;
};

// A class of words, as kind 6 and the quizzes name it. Nouns: the NounClass 1..9, and
// kThirdIStem for the i-stem neuters (class 9 at positions 4 and 5). Verbs: the
// conjugation 1..8.
struct WordClass {
  bool verb = false;
  int number = 0;
  bool operator==(const WordClass&) const = default;
};
inline constexpr int kThirdIStem = 10;

struct ClassForm {
  WordClass word_class;
  std::string form;
};

// What one answer is judged against. A cell of several accepted forms (a passive
// perfect "ama:tus -a -um sum" with "ama:ta sum") stands once per form.
struct Paradigm {
  // The cells of the drilled word as the drill asks them (the asked cell among them):
  // a noun's ten slots, a pronoun group's thirty cells, the verb's six persons of the
  // drilled tense.
  std::vector<CellForm> drilled;
  // Verbs: every other cell of the same verb (all 126 but the drilled tense's).
  std::vector<CellForm> other_forms;
  // The asked cell on the same stem in the other classes.
  std::vector<ClassForm> other_classes;
  // The class of the drilled word (none for pronouns).
  WordClass word_class;
};

enum class DiagnosisKind {
  kOtherCell,
  kVowelLength,
  kSpellingVariant,
  kOneLetter,
  kOtherTense,
  kOtherClass,
  kCapitalLetter,
  kQuizReading,
};

// How a one-letter slip differs from the right answer.
struct OneLetterEdit {
  enum class Kind { kAdded, kDropped, kChanged, kSwapped };
  Kind kind = Kind::kChanged;
  std::size_t at = 0;  // the place in the right answer, in characters
  std::string letter;  // the right answer's letter (added: the letter typed too many)
  std::string typed;   // changed: the letter typed in its place; swapped: the neighbour
};

struct Diagnosis {
  DiagnosisKind kind = DiagnosisKind::kOtherCell;
  // other_cell, other_tense: the cells that hold the typed form; quiz_reading: the
  // reading that is right.
  std::vector<Cell> cells;
  // quiz_reading: the reading the student chose.
  std::vector<Cell> chosen;
  // other_class: the classes whose ending it is.
  std::vector<WordClass> classes;
  // other_class: the drilled word's class. quiz_reading: the right class, and the chosen
  // one (named only when they differ).
  WordClass word_class;
  WordClass chosen_class;
  // The right answer, as the sentences of vowel_length, spelling and one_letter show it;
  // quiz_reading: the form identified.
  std::string form;
  // other_tense: the asked cell, so that a person the same as the asked one goes unsaid.
  Cell asked;
  OneLetterEdit edit;  // one_letter only
};

// The stored code of a kind ("other_cell", ...).
std::string_view DiagnosisCode(DiagnosisKind kind);
// "dat.pl", "gen.sg.m", "impf.subj.3sg".
std::string CellCode(const Cell& cell);
// What the progress store records beside the code: the cells named, joined by ","
// ("dat.pl,abl.pl"); for quiz_reading the chosen reading, ">", the right one. For
// other_class the class numbers ("decl2", "conj3"); empty for the other kinds.
std::string StoredCells(const Diagnosis& diagnosis);
// The tense codes 1..21: "pres" "impf" "fut" "perf" "plup" "futp", "pres.subj" ...
// "plup.subj", "imp", "pres.pass" ... "futp.pass", "pres.subj.pass" ... "plup.subj.pass".
std::string_view TenseCode(int tense);

// Every kind that applies to `typed` as an answer to `asked`, whose right answer is
// `expected`, the most useful first: another cell, the vowel length (only when
// `vowel_length_shown`), j/i and v/u, one letter off, another tense, another class.
// Empty when nothing applies, and for a right answer. A cell is matched by its exact form;
// while vowel length is shown and no form matches exactly, by its letters alone.
std::vector<Diagnosis> Diagnose(const Cell& asked, std::string_view expected,
                                std::string_view typed, const Paradigm& paradigm,
                                bool vowel_length_shown);

// The vocabulary test: j/i and v/u, the case of letters, one letter off.
std::vector<Diagnosis> DiagnoseVocabulary(std::string_view expected, std::string_view typed);

// The class that stands for the whole declension of `noun_class` (1, 2, 8, the i-stems
// kThirdIStem, 5, 7): the noun quiz asks the declension, not the class, so it passes
// both its readings' classes through this.
WordClass DeclensionClass(int noun_class);

// A wrong identification in a quiz: `form` named as `chosen` (of class `chosen_class`)
// where `right` (of `right_class`) is its reading; `right` may hold several cells.
Diagnosis DiagnoseQuizAnswer(std::string_view form, std::vector<Cell> chosen,
                             WordClass chosen_class, std::vector<Cell> right,
                             WordClass right_class);

// The paradigms as the drills build them. `mark` is the drill's vowel mark ("" or ":").
// A noun: NounForms of `noun_class` and the drawn `position` (NounPosition), asked in
// `slot`; the other classes are the same slot on the same stem.
Paradigm NounParadigm(const paradigm::CaseRow& forms, int noun_class, int position, int slot,
                      std::string_view mark);
// A verb: its 126 cells (VerbForms of `conjugation`), the drilled `tense`, asked in
// `person`; the other conjugations (regular verbs only) the same cell on the same stem.
Paradigm VerbParadigm(const std::array<std::string, paradigm::kVerbSlots>& forms, int conjugation,
                      int tense, int person, std::string_view mark);
// A pronoun group (base 1, 4, 7, 10, 13): its thirty cells; blank cells are left out.
Paradigm PronounParadigm(const paradigm::PronounTables& tables, int group_base);

// The cell of the drills' shapes (a case slot, a pronoun cell, a tense and person) that
// `features` names; none for any other cell (an adjective's, a verbal).
std::optional<Cell> DrillCellOf(const paradigm::Features& features);
// A word of the model asked in `asked`: its cells of the drills' shapes, every accepted
// form (a verb's drilled cells the asked tense's, the rest its other forms); no other
// classes.
Paradigm DiagnosisParadigm(const paradigm::Paradigm& word, const paradigm::Features& asked);

// The sentence of one diagnosis in `language` ("That is the dative or ablative plural.").
std::string DiagnosisSentence(const Diagnosis& diagnosis, base::Language language);
// The line under the answer: every sentence of `diagnoses`, in order, " — " between them.
std::string DiagnosisLine(std::span<const Diagnosis> diagnoses, base::Language language);

}  // namespace verbarium::drills
