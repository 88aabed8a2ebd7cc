#pragma once

#include <array>
#include <string>

#include "base/language.h"

namespace verbarium::paradigm {

struct ConjugationTables;

// The six person glosses (index 0..5) of `language`: the German set for German, the
// English set for every other value.
const std::array<const char*, 6>& PersonGlossSet(base::Language language);

// The conjugation name (1..7) and tense name (1..21) of `language`; English, French and
// Italian share the English names. Empty for conjugation 8, out-of-range numbers and
// Language::Unknown.
std::string ConjugationNameFor(base::Language language, int conjugation);
std::string TenseNameFor(base::Language language, int tense);

// `conjugation` and `tense` are the asked form's (the drill's CurrentConjugation and
// CurrentTense); any value is taken, out-of-range ones give empty texts.

// Fills PersonGlosses for `language`, runs BuildGrammarLabels, then sets the TenseName
// caption to the conjugation name followed directly by the tense name and the BaseForm
// caption to ConjInfinitive of `conjugation` (the previous build's, since the engine
// runs this first).
void PreparePersonGlosses(ConjugationTables& tables, base::Language language, int conjugation,
                          int tense);

// Writes ConjugationNames[conjugation] (1..7 only) and TenseNames[1..21] in `language`
// (nothing for an unknown language), then the TenseName caption (the tense's name), the
// title (the conjugation's name) and, for esse and velle, an empty title and the
// BaseForm caption "Esse" or "Velle". Names not rewritten keep the language they were
// last written in.
void BuildGrammarLabels(ConjugationTables& tables, base::Language language, int conjugation,
                        int tense);

}  // namespace verbarium::paradigm
