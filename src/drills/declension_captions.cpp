#include "drills/declension_captions.h"

namespace verbarium::drills {

namespace {

using base::Language;

const DeclinationChooseCaptions kChooseEnglish = {
    "Choose a Declension",
    "&OK",
    "&Cancel",
    {"1st Declension (fem., puella -ae)", "2nd Declension (masc., hortus -i)",
     "2nd Declension (masc., puer -i)", "2nd Declension (neut. donum -i)",
     "3rd Declension (fem./masc., sermo -onis)", "3rd Declension (neut., corpus-corporis)",
     "4th Declension (fem./masc., fructus -us)", "4th Declension (neut., cornu -us)",
     "5th Declension (fem., res-rei)"}};

const DeclinationChooseCaptions kChooseSpanish = {
    "Elegir una declinación",
    "&Si",
    "&Cancelar",
    {"1a declensión (fem., puella -ae)", "2a declensión (masc., hortus -i)",
     "2a declensión (masc., puer -i)", "2a declensión (neutro donum -i)",
     "3a declensión (fem./masc., sermo -onis)", "3a declensión (neutro, corpus-corporis)",
     "4a declensión (fem./masc., fructus -us)", "4a declensión (neutro, cornu -us)",
     "5a declensión (fem., res-rei)"}};

const DeclinationChooseCaptions kChooseFrench = {
    "Choississez une déclinasion",
    "&OK",
    "&Cancel",
    {"1ere déclension (fém., puella -ae)", "2nde déclension (masc., hortus -i)",
     "2nde déclension (masc., puer -i)", "2nde déclension (neutro donum -i)",
     "3eme déclension (fém./masc., sermo -onis)", "3eme déclension (neut., corpus-corporis)",
     "4eme déclension (fém./masc., fructus -us)", "4eme déclension (neut., cornu -us)",
     "5eme déclension (fém., res -rei)"}};

const DeclinationChooseCaptions kChooseGerman = {
    "Eine Deklination Auswählen",
    "&OK",
    "&Abbruch",
    {"1. Deklination (f., puella -ae)", "2. Deklination (m., hortus -i)",
     "2. Deklination (m., puer -i)", "2. Deklination (n. donum -i)",
     "3. Deklination (f./m., sermo -onis)", "3. Deklination (n., corpus- corporis)",
     "4. Deklination (f./masc., fructus -us)", "4. Deklination (n., cornu -us)",
     "5. Deklination (f., res-rei)"}};

const DeclinationChooseCaptions kChooseLatin = {
    "Declinationem elige!",
    "&Ita",
    "&Reverte!",
    {"Declinatio Prima (fem., puella -ae)", "Declinatio Secunda (masc., hortus -i)",
     "Declinatio Secunda (masc., puer -i)", "Declinatio Secunda (neut. donum -i)",
     "Declinatio Tertia (fem./masc., sermo -onis)", "Declinatio Tertia (neut., corpus- corporis)",
     "Declinatio Quarta (fem./masc., fructus -us)", "Declinatio Quarta (neut., cornu -us)",
     "Declinatio Quinta (fem., res-rei)"}};

const DeclinationCaptions kDrillEnglish = {"Nouns", "Help = F1", "&OK",
                                           "&Quit", "Singular",  "Plural"};
const DeclinationCaptions kDrillSpanish = {"Nombres",   "Ayuda = F1", "&Si",
                                           "&Cancelar", "Singular",   "Plural"};
const DeclinationCaptions kDrillFrench = {"Nomes",   "Aide = F1", "&OK",
                                          "&Cancel", "Singulier", "Pluriel"};
const DeclinationCaptions kDrillGerman = {"Substantive", "Hilfe = F1", "&OK",
                                          "&Abbruch",    "Einzahl",    "Mehrzahl"};
const DeclinationCaptions kDrillLatin = {"Nomina",    "Auxilium=F1",        "&Ita",
                                         "&Reverte!", "numerus singularis", "numerus pluralis"};

}  // namespace

const DeclinationChooseCaptions& DeclinationChooseCaptionsFor(Language language) {
  switch (language) {
    case Language::Spanish:
      return kChooseSpanish;
    case Language::French:
      return kChooseFrench;
    case Language::German:
      return kChooseGerman;
    case Language::Latin:
      return kChooseLatin;
    default:
      return kChooseEnglish;
  }
}

const DeclinationCaptions& DeclinationCaptionsFor(Language language) {
  switch (language) {
    case Language::Spanish:
      return kDrillSpanish;
    case Language::French:
      return kDrillFrench;
    case Language::German:
      return kDrillGerman;
    case Language::Latin:
      return kDrillLatin;
    default:
      return kDrillEnglish;
  }
}

}  // namespace verbarium::drills
