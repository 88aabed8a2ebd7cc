#include "ui/caption_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "app/main_menu_captions.h"
#include "drills/conjugation/conjugation_captions.h"
#include "drills/declension/declension_captions.h"
#include "drills/feedback_captions.h"
#include "drills/pronouns/pronoun_captions.h"
#include "drills/quiz_captions.h"
#include "drills/weak_forms/weak_form.h"
#include "editors/manager_captions.h"
#include "reference/progress_captions.h"
#include "reference/tables_captions.h"
#include "vocab/list_format_captions.h"
#include "vocab/vcab_manager_titles.h"
#include "vocab/vocab_captions.h"

namespace verbarium::ui {
namespace {

using base::Language;

// Each table's language fallbacks, read through one control of it.
struct FallbackCase {
  const char* table_name;
  const CaptionTable* table;
  const char* control;
  Language language;
  std::optional<std::string_view> expected;  // none: the captions stay as they are
};

TEST(CaptionFallbacks, EachTableFallsBackAsItSays) {
  const FallbackCase cases[] = {
      {"main", &app::kMainMenuCaptions, "ExitButton", Language::Latin, "&Egressus"},
      {"main", &app::kMainMenuCaptions, "ExitButton", Language::Italian, std::nullopt},
      {"main", &app::kMainMenuCaptions, "ExitButton", Language::Unknown, std::nullopt},
      {"declension chooser", &drills::kDeclinationChooseCaptions, "Command2", Language::Italian,
       "&Cancel"},
      {"declension chooser", &drills::kDeclinationChooseCaptions, "DeclinationList(8)",
       Language::French, "5eme déclension (fém., res -rei)"},
      {"declension drill", &drills::kDeclinationCaptions, "DeclQuitButton", Language::Unknown,
       "&Quit"},
      {"pronoun chooser", &drills::kPronounChooserCaptions, "PronounChooser", Language::French,
       "Select a Pronoun:"},
      {"pronoun drill", &drills::kPronounSingularCaptions, "PronounQuit", Language::English,
       "&Cancel"},
      {"pronoun drill", &drills::kPronounSingularCaptions, "PronounQuit", Language::French,
       "&Quit"},
      {"pronoun drill", &drills::kPronounSingularCaptions, "Pcontinue", Language::Italian, "&Ok"},
      {"Bravo", &drills::kBravoCaptions, "RightCaption", Language::Italian, "Right!"},
      {"Wrong", &drills::kWrongCaptions, "WrongCaption", Language::French, "Non!"},
      {"Wrong", &drills::kWrongCaptions, "NoSuchControl", Language::French, std::nullopt}};
  for (const FallbackCase& c : cases) {
    EXPECT_EQ(CaptionText(*c.table, c.control, c.language), c.expected)
        << c.table_name << ", " << c.control << ", " << base::LanguageName(c.language);
  }
}

TEST(PronounGroupTitle, FallsBackToEnglishAndToTheFirstGroup) {
  EXPECT_EQ(drills::PronounGroupTitle(13, Language::French),
            "Relatives: qui-quae-quod (who/which)");
  EXPECT_EQ(drills::PronounGroupTitle(7, Language::Latin), "Pronomina Demonstrativa: hic-haec-hoc");
  EXPECT_EQ(drills::PronounGroupTitle(2, Language::German), "Persönliche Pronomen: ego, tu, ***");
}

TEST(DesignedCaption, IsTheTextBeforeAnyLanguage) {
  EXPECT_EQ(DesignedCaption(app::kMainMenuCaptions, "VersionLabel"), "Versio V");
  EXPECT_EQ(DesignedCaption(drills::kDeclinationChooseCaptions, "DeclinationChoose"),
            "Choose a Declension!");
  EXPECT_EQ(DesignedCaption(drills::kBravoCaptions, "Bravo"), "");
}

}  // namespace
}  // namespace verbarium::ui

namespace verbarium::ui {
namespace {

// A caption this program added has no designed text in any language to fall back on, so
// every such row carries all six; Italian reads its own even where the table's Italian
// keeps the designed captions (the main menu).
TEST(AddedCaptions, HaveEveryLanguageAndItalianReadsItsOwn) {
  struct Added {
    const char* table_name;
    const CaptionTable* table;
    std::vector<std::string_view> only;  // the rows added to a designed table; empty: all
  };
  const Added added[] = {
      {"Tables", &reference::kTablesCaptions, {}},
      {"Progress", &reference::kProgressCaptions, {}},
      {"list formats", &vocab::kListFormatCaptions, {}},
      {"managers' question", &editors::kManagerMessageCaptions, {}},
      {"main menu", &app::kMainMenuCaptions, {"FileTables", "FileProgress", "FileExportProgress", "KeepProgress", "AcceptJAndV"}},
      {"vocabulary test", &vocab::kVcabtesterCaptions, {"VcabDueFirst"}},
      {"weak forms", &drills::kWeakFormsCaptions, {}},
      {"quizzes' question", &drills::kQuizQuestionCaptions, {}},
      {"list editor's titles", &vocab::kVcabManagerTitles, {}},
      {"declension chooser", &drills::kDeclinationChooseCaptions, {"DeclinationList(9)"}},
      {"conjugation chooser", &drills::kConjugationChooseCaptions, {"ConjugationList(9)"}},
      {"pronoun chooser", &drills::kPronounChooserCaptions, {"PronounChooseList(5)"}},
  };
  for (const Added& a : added) {
    for (const CaptionRow& row : a.table->rows) {
      if (!a.only.empty() &&
          std::find(a.only.begin(), a.only.end(), row.name) == a.only.end()) {
        continue;
      }
      for (std::string_view text : row.text) {
        EXPECT_FALSE(text.empty()) << a.table_name << ", " << row.name;
      }
      EXPECT_EQ(CaptionText(*a.table, row.name, base::Language::Italian), row.italian())
          << a.table_name << ", " << row.name;
    }
  }
  EXPECT_EQ(CaptionText(app::kMainMenuCaptions, "KeepProgress", base::Language::Italian),
            "Conserva i miei &progressi");
  // A designed row without Italian keeps its fallback.
  EXPECT_EQ(CaptionText(app::kMainMenuCaptions, "MainHelp", base::Language::Italian),
            std::nullopt);
}

}  // namespace
}  // namespace verbarium::ui
