#include "drills/noun_quiz/noun_quiz_captions.h"

namespace verbarium::drills {

namespace {

// clang-format off
constexpr ui::CaptionRow kQuizRows[] = {
    {"NounQuiz", "Noun Quiz", {}},
    {"NumberFrame", "Singular", {}},
    {"Frame2", "Plural", {}},
    {"NominativeSingCheck", "Nominative", {}},
    {"GenitiveSingCheck", "Genitive", {}},
    {"DativeSingCheck", "Dative", {}},
    {"AccusativeSingCheck", "Accusative", {}},
    {"AblativeSingCheck", "Ablative", {}},
    {"NominativePluralCheck", "Nominative", {}},
    {"GenitivePluralCheck", "Genitive", {}},
    {"DativePluralCheck", "Dative", {}},
    {"AccusativePluralCheck", "Accusative", {}},
    {"AblativePluralCheck", "Ablative", {}},
    {"NQQuestion", "&?", {}},
    {"NQOK", "&Ok", {}},
    {"NQSkip", "&Skip", {}},
    {"NQOptions", "O&ptions", {}},
    {"NQCancel", "&Cancel", {}},
};

constexpr ui::CaptionRow kIncludeRows[] = {
    {"NounQuizInclude", "Noun Quiz Options", {}},
    {"IncludeFirst", "First Declension", {}},
    {"IncludeSecond", "Second Declension", {}},
    {"IncludeThird", "Third Declension", {}},
    {"IncludeFourth", "Fourth Declension", {}},
    {"IncludeFifth", "Fifth Declension", {}},
    {"NQIncludeOK", "&Ok", {}},
};
// Rows this program added to the options window; in English, Spanish, German, French,
// Latin, Italian.
constexpr ui::CaptionRow kWordsRows[] = {
    {"NQFromWords", "From &My Words", {"From &My Words", "De &Mis palabras", "Aus &Meinen Wörtern", "De &Mes mots", "Ex &verbis meis", "Dalle &mie parole"}},
    {"NQFromWords.tooltip", "Choose lessons in My Words first (File, My Words...).",
     {"Choose lessons in My Words first (File, My Words...).",
      "Elige primero lecciones en Mis palabras (Archivo, Mis palabras...).",
      "Wähle zuerst Lektionen in Meine Wörter (Datei, Meine Wörter...).",
      "Choisissez d'abord des leçons dans Mes mots (Actions, Mes mots...).",
      "Prius lectiones in Verbis meis elige (Actiones, Verba mea...).",
      "Scegli prima delle lezioni in Le mie parole (File, Le mie parole...)."}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kNounQuizCaptions = {kQuizRows, ui::kDesignedTextOnly};
const ui::CaptionTable kNounQuizIncludeCaptions = {kIncludeRows, ui::kDesignedTextOnly};
const ui::CaptionTable kNounQuizWordsCaptions = {kWordsRows, {}};

}  // namespace verbarium::drills
