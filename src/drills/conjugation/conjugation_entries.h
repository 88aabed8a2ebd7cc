#pragma once

#include <array>

#include "base/language.h"
#include "drills/conjugation/conjugation_drill.h"

namespace verbarium::drills {

// The entries of ConjugationList in list order: they name model verbs, not the verb
// the drill will draw. Italian and any unknown language list the English entries.
using ConjugationEntries = std::array<const char*, kConjugationEntries>;
const ConjugationEntries& ConjugationChooseEntries(base::Language language);

// The entries of TenseMood, entry n for tense n + 1. French, Italian and any unknown
// language list the English entries.
using TenseMoodEntryTexts = std::array<const char*, kTenseMoodEntries>;
const TenseMoodEntryTexts& TenseMoodEntries(base::Language language);

}  // namespace verbarium::drills
