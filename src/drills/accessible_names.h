#pragma once

// What a screen reader says for the drill boxes and the "?" control: the grammar terms'
// names of the boxes, and the other words as data in the five caption languages. Plain C++ so that
// core tests can read it.

#include <string>
#include <string_view>

#include "base/language.h"
#include "ui/caption_table.h"

namespace verbarium::drills {

// The words, one row per key, in the caption table's columns (English, Spanish, German,
// French, Latin): "ShowAnswer", "ShowAnswer.description", "AnswerBox.description"; the
// verb quiz's "QuizItem.description", "QuizBaseForm.description",
// "QuizYourAnswer.description" and its lists "QuizConjList", "QuizTenseList".
extern const ui::CaptionTable kAccessibleWords;

// The column the accessible names of a window read: the one its captions read in
// `language`. A window that keeps its designed captions there reads English.
ui::CaptionColumn AccessibleColumn(const ui::CaptionTable& captions, base::Language language);

// The text of `key` in `column`; empty for an unknown key. Besides the table's keys, the
// grammar terms (paradigm/grammar_terms.h) by the keys "case0".."case4" (nominative..
// ablative), "number0", "number1", "person1".."person6" (first person singular..third
// person plural), "column.person1".."column.person3", "column.masculine",
// "column.feminine", "column.neuter".
std::string AccessibleWord(std::string_view key, ui::CaptionColumn column);

// A box asking case `case_index` (0 nominative .. 4 ablative) in `number` (0 singular,
// 1 plural): "genitive singular".
std::string CaseBoxName(int case_index, int number, ui::CaptionColumn column);

// A box asking person `person` (1..6: first, second, third singular, then plural):
// "second person plural".
std::string PersonBoxName(int person, ui::CaptionColumn column);

// A pronoun box: the case and number, then the column of the group (`group_base` 1 has
// the three persons, every other group masculine, feminine, neuter; `column` 0..2):
// "genitive singular, masculine".
std::string PronounBoxName(int group_base, int column, int case_index, int number,
                           ui::CaptionColumn caption_column);

// The same names in `language`, Italian included: what a window whose captions have
// that language says (the names above read the column's language).
std::string CaseBoxName(int case_index, int number, base::Language language);
std::string PersonBoxName(int person, base::Language language);
std::string PronounBoxName(int group_base, int column, int case_index, int number,
                           base::Language language);

}  // namespace verbarium::drills
