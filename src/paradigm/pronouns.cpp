#include "paradigm/pronouns.h"

#include "paradigm/marks.h"

namespace verbarium::paradigm {
namespace {

// One row per case row 1..10, one column per pronoun column 1..15; every ":" stands
// for the mark and nullptr marks a cell without a Latin form.
using PronounRow = std::array<const char*, kPronounColumnCount>;
constexpr const char* kNoForm = nullptr;

constexpr std::array<PronounRow, kPronounRowCount> kPronounTable = {{
    // ego      tu        sui       is        ea        id        hic       haec
    // hoc      ille      illa      illud     qui       quae      quod
    {"ego", "tu:", kNoForm, "is", "ea", "id", "hic", "haec",  //
     "hoc", "ille", "illa", "illud", "qui:", "quae", "quod"},
    {"mei:", "tui:", "sui:", "eius", "eius", "eius", "huius", "huius",  //
     "huius", "illi:us", "illi:us", "illi:us", "cuius", "cuius", "cuius"},
    {"mihi", "tibi", "sibi", "ei:", "ei:", "ei:", "huic", "huic",  //
     "huic", "illi:", "illi:", "illi:", "cui", "cui", "cui"},
    {"me:", "te:", "se:", "eum", "eam", "id", "hunc", "hanc",  //
     "hoc", "illum", "illam", "illud", "quem", "quam", "quod"},
    {"me:", "te:", "se:", "eo:", "ea:", "eo:", "ho:c", "ha:c",  //
     "ho:c", "illo:", "illa:", "illo:", "quo:", "qua:", "quo:"},
    {"no:s", "vo:s", kNoForm, "ii:", "eae", "ea", "hi:", "hae",  //
     "haec", "illi:", "illae", "illa", "qui:", "quae", "quae"},
    {"nostri:", "vestri:", "sui:", "eo:rum", "ea:rum", "eo:rum", "ho:rum", "ha:rum",  //
     "ho:rum", "illo:rum", "illa:rum", "illo:rum", "quo:rum", "qua:rum", "quo:rum"},
    {"no:bi:s", "vo:bi:s", "sibi", "ii:s", "ii:s", "ii:s", "hi:s", "hi:s",  //
     "hi:s", "illi:s", "illi:s", "illi:s", "quibus", "quibus", "quibus"},
    {"no:s", "vo:s", "se:", "eo:s", "ea:s", "ea", "ho:s", "ha:s",  //
     "haec", "illo:s", "illa:s", "illa", "quo:s", "qua:s", "quae"},
    {"no:bi:s", "vo:bi:s", "se:", "ii:s", "ii:s", "ii:s", "hi:s", "hi:s",  //
     "hi:s", "illi:s", "illi:s", "illi:s", "quibus", "quibus", "quibus"},
}};

}  // namespace

void BuildPronounTable(PronounTables& tables, std::string_view mark) {
  for (int row = 1; row <= kPronounRowCount; ++row) {
    for (int column = 1; column <= kPronounColumnCount; ++column) {
      const char* form = kPronounTable[row - 1][column - 1];
      tables.PronounForms[column][row] = form ? WithVowelMark(form, mark) : "";
      tables.PronounBlank[column][row] = form ? 0 : 1;
    }
  }
}

}  // namespace verbarium::paradigm
