#include "drills/noun_quiz/noun_quiz_captions.h"

namespace verbarium::drills {

namespace {

// Only the designed text counts: every language reads it (the language columns are left
// empty on purpose).
constexpr ui::LanguageColumns kDesignedOnly = {
    .english = ui::CaptionColumn::Designed,
    .french = ui::CaptionColumn::Designed,
    .italian = ui::CaptionColumn::Designed,
    .latin = ui::CaptionColumn::Designed,
    .german = ui::CaptionColumn::Designed,
    .spanish = ui::CaptionColumn::Designed,
    .unknown = ui::CaptionColumn::Designed,
};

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
    {"NQQuestion", " &?", {}},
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
// clang-format on

}  // namespace

const ui::CaptionTable kNounQuizCaptions = {kQuizRows, kDesignedOnly};
const ui::CaptionTable kNounQuizIncludeCaptions = {kIncludeRows, kDesignedOnly};

}  // namespace verbarium::drills
