#pragma once

#include <string_view>

#include "base/language.h"
#include "base/lexicon.h"
#include "drills/diagnosis.h"
#include "drills/weak_forms/weak_form.h"

namespace verbarium::drills {

// The cells of the asked form's word, as its own drill asks them, for the diagnosis: a
// noun's ten slots; a verb's six persons of the asked tense, and its other tenses; a
// pronoun group's thirty cells. Each cell is built as the pass builds its forms, with
// the same `mark`, so an answer that is another cell of the word is named as that cell.
Paradigm WeakFormParadigm(const WeakForm& asked, const base::Lexicon& lexicon,
                          base::Language language, std::string_view mark);

// The asked form's own cell in the diagnosis's terms.
Cell WeakFormCell(const WeakForm& form);

}  // namespace verbarium::drills
