#pragma once

#include <array>
#include <string>
#include <string_view>

namespace verbarium::paradigm {

// Pronoun columns 1..15 (five groups of three, named by their first column) and case
// rows 1..10 (1..5 singular N G D A Ab, 6..10 plural). 0..20 are reserved both ways.
inline constexpr int kPronounTableSize = 21;
inline constexpr int kPronounColumnCount = 15;
inline constexpr int kPronounRowCount = 10;
inline constexpr std::array<int, 5> kPronounGroupBases = {1, 4, 7, 10, 13};

struct PronounTables {
  // [column][row]: the form exactly as the student must type it.
  std::array<std::array<std::string, kPronounTableSize>, kPronounTableSize> PronounForms{};
  // [column][row]: 1 for a cell without a Latin form (its PronounForms cell is ""), else 0.
  std::array<std::array<int, kPronounTableSize>, kPronounTableSize> PronounBlank{};
};

// Fills every cell of columns 1..15, rows 1..10 from the built-in forms, long vowels
// written with `mark`.
void BuildPronounTable(PronounTables& tables, std::string_view mark);

}  // namespace verbarium::paradigm
