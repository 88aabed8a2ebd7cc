// What the quizzes say after a wrong identification: the reading chosen, then the right one.

#include <gtest/gtest.h>

#include <memory>

#include "drills/diagnosis.h"
#include "drills/noun_quiz/noun_quiz_drill.h"
#include "drills/verb_quiz/verb_quiz.h"
#include "paradigm/conjugation.h"

namespace verbarium::drills {
namespace {

using base::Language;

TEST(QuizReading, TheNounQuizNamesTheTickedCellsAndTheRightOnes) {
  // puellae: genitive and dative singular, nominative plural.
  NounQuizSlotFlags answer{};
  answer[1] = answer[2] = answer[5] = true;
  NounQuizSlotFlags ticked{};
  ticked[8] = true;
  const auto said = NounQuizReading("puellae", NounQuizDeclension::kFirst, answer, ticked,
                                    NounQuizDeclension::kFirst);
  ASSERT_TRUE(said);
  EXPECT_EQ(StoredCells(*said), "acc.pl>gen.sg,dat.sg,nom.pl");
  EXPECT_EQ(DiagnosisSentence(*said, Language::English),
            "puellae is not the accusative plural; it is the genitive or dative singular or the "
            "nominative plural.");
  // The right cells in the wrong declension: the declension is what was wrong.
  const auto second = NounQuizReading("puellae", NounQuizDeclension::kFirst, answer, answer,
                                      NounQuizDeclension::kSecond);
  ASSERT_TRUE(second);
  EXPECT_EQ(StoredCells(*second), "decl2,gen.sg,dat.sg,nom.pl>decl1,gen.sg,dat.sg,nom.pl");
  // Nothing ticked names no reading.
  EXPECT_FALSE(NounQuizReading("puellae", NounQuizDeclension::kFirst, answer, {},
                               NounQuizDeclension::kFirst));
}

TEST(QuizReading, AnIStemOfMyWordsIsNamedInItsOwnDeclension) {
  // turrim, accusative singular of turris, an i-stem (Allen and Greenough 75, 76): taken
  // for the plain third declension, the right reading names the i-stems.
  NounQuizSlotFlags answer{};
  answer[3] = true;
  const auto said = NounQuizReading("turrim", NounQuizDeclension::kThirdIStem, answer, answer,
                                    NounQuizDeclension::kThird);
  ASSERT_TRUE(said);
  // Stored as the progress maps read the declensions: 8 the plain third, 10 the i-stems.
  EXPECT_EQ(StoredCells(*said), "decl8,acc.sg>decl10,acc.sg");
  EXPECT_EQ(DiagnosisSentence(*said, Language::English),
            "turrim is not the third declension (sermo); it is the third declension (mare), the "
            "accusative singular.");
}

TEST(QuizReading, TheVerbQuizNamesTheChosenTenseAndTheRightOne) {
  auto tables = std::make_unique<paradigm::ConjugationTables>();
  const int first = paradigm::kFirstConjugation;
  const int slot = paradigm::VerbSlot(2, 3);  // the imperfect, third person singular
  tables->VerbForms[first][slot] = "ama:bat";
  const QuizQuestion question{first, slot};
  // The perfect, third person singular, of the first conjugation.
  const QuizAnswer perfect{3, false, first - 1, 3};
  const auto said = QuizAnswerReading(*tables, question, perfect);
  ASSERT_TRUE(said);
  EXPECT_EQ(StoredCells(*said), "perf.3sg>impf.3sg");
  EXPECT_EQ(DiagnosisSentence(*said, Language::English),
            "ama:bat is not the perfect; it is the imperfect, third person singular.");
  // No tense selected names nothing.
  EXPECT_FALSE(QuizAnswerReading(*tables, question, {3, false, first - 1, -1}));
}

}  // namespace
}  // namespace verbarium::drills
