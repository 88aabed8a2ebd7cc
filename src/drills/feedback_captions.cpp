#include "drills/feedback_captions.h"

namespace verbarium::drills {

namespace {

// clang-format off
//                                 as designed  English    Spanish    German       French   Latin
constexpr ui::CaptionRow kBravoRows[] = {
    {"RightCaption", "Right!", {"Right!", "¡Bien!", "Richtig!", "Bon!", "Verum"}},
};
constexpr ui::CaptionRow kWrongRows[] = {
    {"WrongCaption", "Wrong!", {"Wrong!", "¡Mal!", "Falsch!", "Non!", "Falsum"}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kBravoCaptions = {kBravoRows, {}};
const ui::CaptionTable kWrongCaptions = {kWrongRows, {}};

}  // namespace verbarium::drills
