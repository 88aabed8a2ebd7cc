#pragma once

#include <string_view>

#include "base/language.h"

namespace verbarium::paradigm {

struct ConjugationTables;

// Writes esse (6) and velle (7), tenses 1..11, and ferre (8), tenses 1..21, into
// VerbForms with `mark` in place of every long-vowel mark, with their infinitives and
// the translation words of `language` (English words for English, French, Italian and
// Spanish, German words for German, none for Latin and an unknown language: the slots
// then keep their previous words). Draws nothing.
void BuildIrregularVerbs(ConjugationTables& tables, base::Language language, std::string_view mark);

}  // namespace verbarium::paradigm
