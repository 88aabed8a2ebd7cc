#pragma once

// The words and sentences of the diagnosis line, as data in all six interface languages.
// Plain C++ so that core tests can read it.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/language.h"

namespace verbarium::drills {

// One text in every interface language. The caption tables have no Italian column, and
// these sentences need one, so the row is the caption row's with Italian added.
struct DiagnosisTextRow {
  std::string_view key;
  // English, Spanish, German, French, Latin, Italian.
  std::array<std::string_view, 6> text;

  // The text of `language`; an unknown language reads English.
  constexpr std::string_view In(base::Language language) const {
    return text[base::SixTextsIndex(language)];
  }
};

// Every row: the sentences ("that_is", "vowel_length", "spelling", "one_letter",
// "other_class", "capital", "quiz_not", "quiz_is") with their places {cells}, {form},
// {class}, {chosen}, {right}; and the class names the sentences are built of: "or",
// "declension1".."declension5", "conjugation1".."conjugation8".
std::span<const DiagnosisTextRow> DiagnosisTexts();

// The text of `key` in `language`; empty for an unknown key. Besides the rows, the names
// of cells, made of the grammar terms (paradigm/grammar_terms.h): "case0".."case4" and
// "the.case0".."the.case4" (without and with the article), "number0", "number1",
// "person1".."person6" and "the.person1".."the.person6", "column0".."column5" (first,
// second, third person, masculine, feminine, neuter), "tense1".."tense21" (with the
// article).
std::string DiagnosisText(std::string_view key, base::Language language);

}  // namespace verbarium::drills
