#include "drills/weak_forms/weak_form_paradigm.h"

#include <optional>
#include <string>

#include "progress/item.h"

namespace verbarium::drills {

Cell WeakFormCell(const WeakForm& form) {
  if (form.tense > 0) return VerbCell(form.tense, form.person);
  if (form.pronoun_group > 0) {
    return PronounCell(form.pronoun_group + form.pronoun_column,
                       form.number * 5 + form.case_index + 1);
  }
  return NounCell(form.case_index + form.number * 5);
}

Paradigm WeakFormParadigm(const WeakForm& asked, const base::Lexicon& lexicon,
                          base::Language language, std::string_view mark) {
  Paradigm paradigm;
  // A cell the word lacks builds no form and is left out: it holds nothing to confuse.
  const auto add = [&](std::vector<CellForm>& into, progress::Item item) {
    if (std::optional<WeakForm> form = BuildWeakForm(item, lexicon, language, mark)) {
      into.push_back({WeakFormCell(*form), form->expected});
    }
  };
  const progress::Item& item = asked.item;
  if (asked.tense > 0) {
    for (int tense = 1; tense <= 21; ++tense) {
      for (int person = 1; person <= 6; ++person) {
        progress::Item cell = item;
        cell.cell = progress::VerbCell(tense, person);
        add(tense == asked.tense ? paradigm.drilled : paradigm.other_forms, std::move(cell));
      }
    }
  } else if (asked.pronoun_group > 0) {
    for (int column = 0; column < 3; ++column) {
      for (int row = 1; row <= 10; ++row) {
        add(paradigm.drilled,
            progress::PronounItem(asked.pronoun_group, asked.pronoun_group + column, row));
      }
    }
  } else {
    for (int slot = 0; slot < 10; ++slot) {
      progress::Item cell = item;
      cell.cell = progress::CaseCell(slot);
      add(paradigm.drilled, std::move(cell));
    }
  }
  // The asked cell is always among them, as the pass built it.
  const Cell own = WeakFormCell(asked);
  bool found = false;
  for (const CellForm& cell : paradigm.drilled) found = found || cell.cell == own;
  if (!found) paradigm.drilled.push_back({own, asked.expected});
  return paradigm;
}

}  // namespace verbarium::drills
