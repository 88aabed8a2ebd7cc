#pragma once

// The form finder: every form of every word the reference offers, back to its word and
// cell.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/lexicon.h"
#include "reference/paradigm_table.h"

namespace verbarium::reference {

// One cell that makes a form: the word (an index into the words the index was built
// over) and the cell's place in the word's table.
struct FormHit {
  std::size_t word = 0;
  int block = 0;
  int row = 0;
  int column = 0;

  friend bool operator==(const FormHit&, const FormHit&) = default;
};

// A reverse index over the tables of `words` (the lexicon's built with `mark` from
// `lexicon`, a given word's from its paradigm), every form each cell accepts. Forms
// are compared as NormalizedForm gives them, so a form is found with or without its
// colons and with j/i and v/u alike. The place of a cell does not depend on the labels'
// language or the case order given here: look the hit up in a table built with the same
// case order.
class FormIndex {
 public:
  FormIndex(const base::Lexicon& lexicon, const std::vector<ReferenceWord>& words,
            base::CaseOrder order, std::string_view mark);

  // Every cell whose form is `form`, in word order, then block, row and column; empty
  // for a form of no word.
  const std::vector<FormHit>& Find(std::string_view form) const;

  std::size_t size() const { return by_form_.size(); }

 private:
  std::unordered_map<std::string, std::vector<FormHit>> by_form_;
};

// "puellis: puella, dative plural; puella, ablative plural": the form, then for each hit
// the word's headword and the cell's name in `language`; `tables` are the words' tables
// (by word index) in that language. The form alone with nothing after it when there is
// no hit.
std::string DescribeHits(std::string_view form, const std::vector<FormHit>& hits,
                         const std::vector<ParadigmTable>& tables, base::Language language);

// One line per hit, "headword, cell name", as `verbarium-lexicon find` prints them.
std::vector<std::string> HitLines(const std::vector<FormHit>& hits,
                                  const std::vector<ParadigmTable>& tables,
                                  base::Language language);

}  // namespace verbarium::reference
