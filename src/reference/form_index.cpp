#include "reference/form_index.h"

#include "paradigm/lexicon_words.h"

namespace verbarium::reference {

FormIndex::FormIndex(const base::Lexicon& lexicon, const std::vector<ReferenceWord>& words,
                     base::CaseOrder order, std::string_view mark) {
  for (std::size_t w = 0; w < words.size(); ++w) {
    // Only the cells' places are kept, never the labels.
    const ParadigmTable table =
        BuildWordTable(lexicon, words[w], base::Language::English, order, mark);
    const paradigm::Paradigm* word = words[w].paradigm.get();
    for (int b = 0; b < static_cast<int>(table.blocks.size()); ++b) {
      const auto& rows = table.blocks[b].rows;
      for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].cells.size()); ++c) {
          if (rows[r].cells[c].empty()) continue;
          // Every form the cell accepts: "ama:tus -a -um sum" is found as "amata sum".
          const paradigm::Cell* cell =
              word != nullptr && c < static_cast<int>(rows[r].features.size())
                  ? word->Find(rows[r].features[c])
                  : nullptr;
          const std::vector<std::string> forms =
              cell != nullptr ? cell->forms : paradigm::CellForms(rows[r].cells[c]);
          for (const std::string& form : forms) {
            auto& hits = by_form_[NormalizedForm(form)];
            if (hits.empty() || hits.back() != FormHit{w, b, r, c}) hits.push_back({w, b, r, c});
          }
        }
      }
    }
  }
}

const std::vector<FormHit>& FormIndex::Find(std::string_view form) const {
  static const std::vector<FormHit> kNone;
  const auto found = by_form_.find(NormalizedForm(form));
  return found == by_form_.end() ? kNone : found->second;
}

std::vector<std::string> HitLines(const std::vector<FormHit>& hits,
                                  const std::vector<ParadigmTable>& tables,
                                  base::Language language) {
  std::vector<std::string> lines;
  for (const FormHit& hit : hits) {
    if (hit.word >= tables.size()) continue;
    const ParadigmTable& table = tables[hit.word];
    lines.push_back(table.headword + ", " +
                    CellName(table, hit.block, hit.row, hit.column, language));
  }
  return lines;
}

std::string DescribeHits(std::string_view form, const std::vector<FormHit>& hits,
                         const std::vector<ParadigmTable>& tables, base::Language language) {
  std::string text(form);
  text += ":";
  const std::vector<std::string> lines = HitLines(hits, tables, language);
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? " " : "; ") + lines[i];
  return text;
}

}  // namespace verbarium::reference
