#include "drills/feedback_captions.h"

namespace verbarium::drills {

using base::Language;

const char* RightCaptionFor(Language language) {
  switch (language) {
    case Language::Spanish:
      return "¡Bien!";
    case Language::German:
      return "Richtig!";
    case Language::Latin:
      return "Verum";
    case Language::French:
      return "Bon!";
    default:
      return "Right!";
  }
}

const char* WrongCaptionFor(Language language) {
  switch (language) {
    case Language::French:
      return "Non!";
    case Language::German:
      return "Falsch!";
    case Language::Spanish:
      return "¡Mal!";
    case Language::Latin:
      return "Falsum";
    default:
      return "Wrong!";
  }
}

}  // namespace verbarium::drills
