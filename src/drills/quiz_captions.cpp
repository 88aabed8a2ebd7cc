#include "drills/quiz_captions.h"

namespace verbarium::drills {
namespace {

// Each row: objectName, as designed, then English, Spanish, German, French, Latin, Italian.
// clang-format off
constexpr ui::CaptionRow kRows[] = {
    {"QuizQuestion.description", "Shows the right identification for the pause",
     {"Shows the right identification for the pause",
      "Muestra la identificación correcta durante la pausa",
      "Zeigt die richtige Bestimmung während der Pause",
      "Montre la bonne identification pendant la pause",
      "Rectam definitionem per moram ostendit",
      "Mostra l'identificazione giusta durante la pausa"}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kQuizQuestionCaptions = {kRows, {}};

}  // namespace verbarium::drills
