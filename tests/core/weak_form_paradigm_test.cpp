// "My Weak Forms" judges one form against its word's whole paradigm, so that an answer
// that is another cell of the word is named as the declension, conjugation and pronoun
// drills name it. Forms from Allen and Greenough: insula, first declension (sec. 40);
// amo, present and imperfect (sec. 184); hic, haec, hoc (sec. 146).
#include "drills/weak_forms/weak_form_paradigm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verbarium::drills {
namespace {

base::Lexicon SmallLexicon() {
  base::Lexicon lexicon;
  lexicon.NounCount[1] = 1;
  lexicon.Nouns[1][1] = {"f", "insul", "", "island", "isla", "île", "Insel"};
  lexicon.Count(base::VerbClass::First) = 1;
  lexicon.Verb(base::VerbClass::First, 1) = {"am", "ama:t", "ama:v", "love", "loved", "loved",
                                             "loving"};
  return lexicon;
}

TEST(WeakFormParadigmTest, AnotherCellOfTheWordIsNamed) {
  const base::Lexicon lexicon = SmallLexicon();
  struct Case {
    progress::Item asked;
    const char* typed;
    std::vector<Cell> cells;  // where the typed form stands in the word's paradigm
  };
  const Case cases[] = {
      // The dative singular asked (insulae); insulis is the dative and ablative plural.
      {progress::NounItem(1, "insula", 2), "insulis", {NounCell(7), NounCell(9)}},
      // The nominative singular asked; insulam is the accusative singular.
      {progress::NounItem(1, "insula", 0), "insulam", {NounCell(3)}},
      // amo, present, first person singular asked; amat is the third singular.
      {progress::VerbItem(1, "amare", 1, 1), "amat", {VerbCell(1, 3)}},
      // hic, genitive plural masculine asked (horum); harum is the feminine.
      {progress::PronounItem(7, 7, 7), "harum", {PronounCell(8, 7)}},
  };
  for (const Case& c : cases) {
    const auto form = BuildWeakForm(c.asked, lexicon, base::Language::English, "");
    ASSERT_TRUE(form) << c.asked.cell;
    const std::vector<Diagnosis> found =
        Diagnose(WeakFormCell(*form), form->expected, c.typed,
                 WeakFormParadigm(*form, lexicon, base::Language::English, ""), false);
    ASSERT_FALSE(found.empty()) << c.typed;
    EXPECT_EQ(found.front().kind, DiagnosisKind::kOtherCell) << c.typed;
    EXPECT_EQ(found.front().cells, c.cells) << c.typed;
  }
}

TEST(WeakFormParadigmTest, AnotherTenseOfTheVerbIsSaid) {
  const base::Lexicon lexicon = SmallLexicon();
  // The present's first plural asked (amamus); amabamus is the imperfect's.
  const auto form =
      BuildWeakForm(progress::VerbItem(1, "amare", 1, 4), lexicon, base::Language::English, "");
  ASSERT_TRUE(form);
  const Paradigm paradigm = WeakFormParadigm(*form, lexicon, base::Language::English, "");
  EXPECT_EQ(paradigm.drilled.size(), 6u);
  const std::vector<Diagnosis> found =
      Diagnose(WeakFormCell(*form), form->expected, "amabamus", paradigm, false);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().kind, DiagnosisKind::kOtherTense);
  EXPECT_EQ(found.front().cells, (std::vector<Cell>{VerbCell(2, 4)}));
}

}  // namespace
}  // namespace verbarium::drills
