#pragma once

// A paradigm table written out for a handout: plain text, HTML or tab-separated.

#include <string>

#include "reference/paradigm_table.h"

namespace verbarium::reference {

enum class TableFormat { Text, Html, Tsv };

// Plain text in columns: a noun's or pronoun's cases in rows and its columns beside
// them; a verb's tenses as blocks of six persons, singular beside plural; a block with
// columns of its own (the verbals) as rows under its headers. The headword, title and
// gloss lines come first.
std::string TableAsText(const ParadigmTable& table);

// A whole HTML document: the headword as heading, the title and gloss lines, then one
// table per block with its heading as caption and row and column headers.
std::string TableAsHtml(const ParadigmTable& table, std::string_view language_code = "en");

// Tab-separated: a line of the column headers (after an empty field), then for each block
// its heading alone on a line (where it has one), its own column headers where it has
// them, and one line per row: the row header, then the cells.
std::string TableAsTsv(const ParadigmTable& table);

std::string TableAs(const ParadigmTable& table, TableFormat format);

// `text` with &, <, > and " escaped for HTML.
std::string HtmlEscaped(std::string_view text);

}  // namespace verbarium::reference
