#pragma once

// The class report as one self-contained HTML page: no script, no file beside it, the
// maps as tables coloured on the progress window's scale with the figures written in every
// cell, captions and header scopes for screen readers, and print rules. Also the names of
// the report's cells and confusions, which the text summary and the window share.

#include <string>

#include "base/language.h"
#include "base/settings.h"
#include "progress/class_report.h"

namespace verbarium::reference {

// "genitive plural, third declension (sermo)"; a vocabulary card: "amicus (latin1.lst)".
std::string ClassCellName(const progress::ClassCellKey& key, base::Language language);
// "dative plural and genitive plural confused 6 times", with the exercise's asked cell.
std::string ClassConfusionText(const progress::ClassConfusion& confusion,
                               base::Language language);
// The exercise's name in a heading: "Nouns", "Verb Quiz".
std::string ClassExerciseName(int exercise, base::Language language);
// The caption `key` of the class report in `language`.
std::string ClassReportText(std::string_view key, base::Language language);

// The whole page. Every text of the inputs is escaped.
std::string ClassReportHtml(const progress::ClassReport& report, base::Language language,
                            base::CaseOrder order);

}  // namespace verbarium::reference
