#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "base/lexicon.h"
#include "base/random.h"

namespace verbarium::paradigm {

// Declension classes 1..9 (row 0 of every class table is unused):
// 1 first, 2 second -us, 3 second -er, 4 second neuter, 5 fourth -us,
// 6 fourth neuter, 7 fifth, 8 third masculine/feminine, 9 third neuter.
inline constexpr int kNounClassRows = 10;
inline constexpr int kCaseSlots = 10;         // 0..4 singular N G D A Ab, 5..9 plural
inline constexpr int kNounPositionRows = 21;  // noun positions 1..20

// The one place where a case (0 nominative .. 4 ablative) and a number become a slot.
constexpr int CaseSlot(int grammatical_case, bool plural) {
  return (plural ? 5 : 0) + grammatical_case;
}

// The order in which one build treats the classes (and so draws their nouns).
inline constexpr std::array<int, 9> kDeclensionBuildOrder = {1, 2, 3, 4, 8, 9, 5, 6, 7};

using CaseRow = std::array<std::string, kCaseSlots>;

// What the noun half of the paradigm engine keeps between builds. Each build
// overwrites endings, stems, forms, titles and chosen lines of all nine classes; the
// gloss lines of a class are overwritten only where this build makes them, so a line
// built earlier (in another language, or for a larger count) stays.
struct DeclensionTables {
  // [class][slot]: the endings of this build, the mark already applied.
  std::array<CaseRow, kNounClassRows> NounEndings{};
  // [class][slot]: the finished forms, exactly as the student must type them.
  std::array<CaseRow, kNounClassRows> NounForms{};
  // The chosen noun's stems per class; SecondaryStem is set for classes 8 and 9 only.
  std::array<std::string, kNounClassRows> MainStem{};
  std::array<std::string, kNounClassRows> SecondaryStem{};
  // [class]: the class title in the interface language, e.g. "First Declension:".
  std::array<std::string, kNounClassRows> DeclensionTitles{};
  // [class][position 1..20]: one gloss line per noun of the class.
  std::array<std::array<std::string, kNounPositionRows>, kNounClassRows> TransGendLines{};
  // [class]: the gloss line of the chosen noun.
  std::array<std::string, kNounClassRows> NounTransGend{};
  // [class]: the position r drawn by the last build (1-based; 0 before any build).
  std::array<int, kNounClassRows> NounPosition{};
  // [class 5..7][position]: the stem lists of the built-in classes, rewritten at every
  // build (the lexicon is left as it was read).
  std::array<std::array<std::string, kNounPositionRows>, kNounClassRows> BuiltInStems{};
};

// One noun declined: what the tables keep of it.
struct DeclinedNoun {
  CaseRow endings;  // the mark applied, the position rules too
  CaseRow forms;    // exactly as the student must type them
  std::string main_stem;
  std::string secondary_stem;  // classes 8 and 9 only
  // The class title in the language; nullptr for Language::Unknown.
  const char* title = nullptr;
  // The noun's gloss line in the language; none for Language::Unknown or without a noun.
  std::optional<std::string> gloss_line;
};

// The noun at `position` of `noun_class` declined, long vowels the endings and rules add
// written with `mark`; the stems are taken as they stand. Classes 5, 6 and 7 decline
// their built-in noun at `position` (`entry` is not read). The other classes decline
// `entry`, the lexicon's noun at `position`; nullptr stands for a class with no noun
// (bare endings, no gloss line). Draws nothing.
DeclinedNoun DeclineNoun(const base::NounEntry* entry, int noun_class, int position,
                         base::Language language, std::string_view mark);

// Builds one noun of every class: for the classes in kDeclensionBuildOrder fills
// endings, gloss lines and title for `language`, draws the noun through `random` and
// applies the position rules; finally composes NounForms.
void BuildDeclensionTable(DeclensionTables& tables, const base::Lexicon& lexicon,
                          base::Language language, std::string_view mark, base::Random& random);

// The count a class draws from: the lexicon's (at most its capacity), class 5's five
// built-in nouns, and for classes 6 and 7 no more than their built-in lists hold.
int NounDrawCount(const base::Lexicon& lexicon, int noun_class);
// Whether a drawn position is kept: class 8 positions 6 to 9 are drawn again.
bool IsAskedPosition(int noun_class, int position);

// Which plural cells a built-in noun has; the cells it lacks are empty.
enum class PluralCells {
  kAll,
  kNominativeAccusative,  // spe:s, but no spe:rum, spe:bus
  kNone,                  // fide:s has no plural
};

// The built-in nouns of classes 5, 6 and 7 (five, two and seven).
struct BuiltInNoun {
  const char* stem;       // every ":" stands for the mark
  // Appended to the stem, the nominative's ending first: "us -us", "u: -us", "e:s"; every
  // ":" stands for the mark.
  const char* line_body;
  const char* english;    // also French and Italian
  const char* spanish;
  const char* german;
  const char* latin;
  PluralCells plural;
};
// The built-in nouns of `noun_class` in position order; empty for the other classes.
struct BuiltInNounList {
  const BuiltInNoun* nouns = nullptr;
  int count = 0;
};
BuiltInNounList BuiltInNouns(int noun_class);

// The title of `noun_class` (i_stem: class 9 positions 4 and 5) in `language`;
// nullptr for Language::Unknown, whose titles are left as they stand.
const char* DeclensionTitleFor(int noun_class, bool i_stem, base::Language language);

}  // namespace verbarium::paradigm
