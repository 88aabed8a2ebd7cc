#pragma once

#include "drills/pronouns/pronoun_drill.h"

namespace verbarium::paradigm {
struct PronounTables;
}

namespace verbarium::drills {

// The three columns of the group that starts at `group_base`, as the pronoun drill asks
// them.
PronounGroupCells PronounGroupCellsOf(const paradigm::PronounTables& tables, int group_base);

}  // namespace verbarium::drills
