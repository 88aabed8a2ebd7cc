#include "drills/accessible_names.h"

#include <gtest/gtest.h>

#include "drills/declension/declension_captions.h"
#include "drills/pronouns/pronoun_captions.h"

namespace verbarium::drills {
namespace {

using base::Language;
using ui::CaptionColumn;

TEST(AccessibleNames, CaseBoxesSayCaseAndNumberInEachColumn) {
  const struct {
    int case_index, number;
    CaptionColumn column;
    const char* name;
  } rows[] = {
      {0, 0, CaptionColumn::English, "nominative singular"},
      {1, 0, CaptionColumn::English, "genitive singular"},
      {4, 1, CaptionColumn::English, "ablative plural"},
      {3, 1, CaptionColumn::Spanish, "acusativo plural"},
      {1, 0, CaptionColumn::German, "Genitiv Singular"},
      {2, 1, CaptionColumn::French, "datif pluriel"},
      {1, 1, CaptionColumn::Latin, "genetivus pluralis"},
      // A window that keeps its designed captions names in English.
      {3, 0, CaptionColumn::Designed, "accusative singular"},
      {3, 0, CaptionColumn::Keep, "accusative singular"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CaseBoxName(row.case_index, row.number, row.column), row.name) << row.name;
  }
}

TEST(AccessibleNames, PersonBoxesSayPersonAndNumber) {
  EXPECT_EQ(PersonBoxName(1, CaptionColumn::English), "first person singular");
  EXPECT_EQ(PersonBoxName(5, CaptionColumn::English), "second person plural");
  EXPECT_EQ(PersonBoxName(6, CaptionColumn::German), "dritte Person Plural");
  EXPECT_EQ(PersonBoxName(2, CaptionColumn::Spanish), "segunda persona del singular");
  EXPECT_EQ(PersonBoxName(4, CaptionColumn::French), "première personne du pluriel");
  EXPECT_EQ(PersonBoxName(3, CaptionColumn::Latin), "tertia persona singularis");
}

TEST(AccessibleNames, PronounBoxesAddTheColumnOfTheGroup) {
  EXPECT_EQ(PronounBoxName(1, 1, 1, 0, CaptionColumn::English), "genitive singular, second person");
  EXPECT_EQ(PronounBoxName(4, 0, 0, 1, CaptionColumn::English), "nominative plural, masculine");
  EXPECT_EQ(PronounBoxName(13, 2, 4, 0, CaptionColumn::German), "Ablativ Singular, neutrum");
  EXPECT_EQ(PronounBoxName(7, 1, 3, 1, CaptionColumn::French), "accusatif pluriel, féminin");
}

TEST(AccessibleNames, OutOfRangeGivesNoName) {
  EXPECT_EQ(CaseBoxName(5, 0, CaptionColumn::English), "");
  EXPECT_EQ(CaseBoxName(0, 2, CaptionColumn::English), "");
  EXPECT_EQ(CaseBoxName(-1, 0, CaptionColumn::English), "");
  EXPECT_EQ(PersonBoxName(0, CaptionColumn::English), "");
  EXPECT_EQ(PersonBoxName(7, CaptionColumn::English), "");
  EXPECT_EQ(PronounBoxName(1, 3, 0, 0, CaptionColumn::English), "");
  EXPECT_EQ(AccessibleWord("no such key", CaptionColumn::English), "");
}

// Every word has a text in every language column.
TEST(AccessibleNames, EveryWordInEveryColumn) {
  for (const ui::CaptionRow& row : kAccessibleWords.rows) {
    for (CaptionColumn column :
         {CaptionColumn::English, CaptionColumn::Spanish, CaptionColumn::German,
          CaptionColumn::French, CaptionColumn::Latin}) {
      EXPECT_FALSE(row.In(column).empty()) << row.name;
    }
  }
}

// The names read the language the window's captions read: the declension drill has its
// own column for every language but Italian; the pronoun drill keeps its designed
// (English) captions in French and Italian.
TEST(AccessibleNames, TheWindowsCaptionsChooseTheLanguage) {
  const struct {
    const ui::CaptionTable* captions;
    Language language;
    CaptionColumn column;
  } rows[] = {
      {&kDeclinationCaptions, Language::German, CaptionColumn::German},
      {&kDeclinationCaptions, Language::French, CaptionColumn::French},
      {&kDeclinationCaptions, Language::Italian, CaptionColumn::English},
      {&kDeclinationCaptions, Language::Unknown, CaptionColumn::English},
      {&kPronounSingularCaptions, Language::Latin, CaptionColumn::Latin},
      {&kPronounSingularCaptions, Language::French, CaptionColumn::English},
      {&kPronounSingularCaptions, Language::Italian, CaptionColumn::English},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(AccessibleColumn(*row.captions, row.language), row.column)
        << static_cast<int>(row.language);
  }
}

}  // namespace
}  // namespace verbarium::drills
