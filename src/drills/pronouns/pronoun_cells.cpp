#include "drills/pronouns/pronoun_cells.h"

#include "paradigm/pronouns.h"

namespace verbarium::drills {

PronounGroupCells PronounGroupCellsOf(const paradigm::PronounTables& tables, int group_base) {
  PronounGroupCells cells;
  if (group_base < 1 || group_base + 2 > paradigm::kPronounColumnCount) return cells;
  for (int k = 0; k < 3; ++k) {
    for (int row = 1; row <= kPronounRows; ++row) {
      cells.forms[k][row - 1] = tables.PronounForms[group_base + k][row];
      cells.blank[k][row - 1] = tables.PronounBlank[group_base + k][row] == 1;
    }
  }
  return cells;
}

}  // namespace verbarium::drills
