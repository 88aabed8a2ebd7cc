#include "drills/conjugation/conjugation_entries.h"

namespace verbarium::drills {

namespace {

constexpr ConjugationEntries kConjugationEnglish = {
    "1st Conjugation (amo - ama:re)",
    "2nd Conjugation (moneo - mone:re)",
    "3rd Conjugation (tendo -tendere)",
    "3rd Conjugation -io (jacio - jacere)",
    "4th Conjugation (audio - audi:re)",
    "Esse (to be)",
    "Velle (wish, want)",
    "Ferre (bear, carry)",
    "A PARTICULAR TENSE or MOOD",
};
constexpr ConjugationEntries kConjugationGerman = {
    "1. Konjugation (amo - ama:re)",
    "2. Konjugation (moneo - mone:re)",
    "3. Konjugation (tendo -tendere)",
    "3. Konjugation -io (jacio - jacere)",
    "4. Konjugation (audio - audi:re)",
    "Esse (sein)",
    "Velle (wollen)",
    "Ferre (tragen)",
    "EINE BESONDERE ZEITFORM",
};
constexpr ConjugationEntries kConjugationLatin = {
    "Conjugatio Prima (amo - ama:re)",
    "Conjugatio Secunda (moneo - mone:re)",
    "Conjugatio Tertia (tendo -tendere)",
    "Conjugatio Tertia -io (jacio - jacere)",
    "Conjugatio Quarta (audio - audi:re)",
    "Esse",
    "Velle",
    "Ferre",
    "Tempus et Modum elige!",
};
constexpr ConjugationEntries kConjugationSpanish = {
    "1a Conjugatión (amo - ama:re)",
    "2a Conjugatión (moneo - mone:re)",
    "3a Conjugatión (tendo -tendere)",
    "3a Conjugatión -io (jacio - jacere)",
    "4a Conjugatión (audio - audi:re)",
    "Esse (ser)",
    "Velle (querer, desear)",
    "Ferre (llevar, sportar)",
    "Elegir un timpo o modo en particular",
};
constexpr ConjugationEntries kConjugationFrench = {
    "Conjugation 1º (amo - ama:re)",
    "Conjugation 2º (moneo - mone:re)",
    "Conjugation 3º (tendo -tendere)",
    "Conjugation 3º -io (jacio - jacere)",
    "Conjugation 4º (audio - audi:re)",
    "Esse",
    "Velle",
    "Ferre",
    "Tempus et Modum elige!",
};
constexpr TenseMoodEntryTexts kTenseMoodEnglish = {
    "Present Indicative",
    "Imperfect Indicative",
    "Future Indicative",
    "Perfect Indicative",
    "Pluperfect Indicative",
    "Future Perfect Indicative",
    "Present Subjunctive",
    "Imperfect Subjunctive",
    "Perfect Subjunctive",
    "Pluperfect Subjunctive",
    "Imperative",
    "Passive Present Indicative",
    "Passive Imperfect Indicative",
    "Passive Future Indicative",
    "Passive Perfect Indicative",
    "Passive Pluperfect Indicative",
    "Passive Future Perfect",
    "Passive Present Subjunctive",
    "Passive Imperfect Subjunctive",
    "Passive Perfect Subjunctive",
    "Passive Pluperfect Subjunctive",
};
constexpr TenseMoodEntryTexts kTenseMoodSpanish = {
    "Presente de indicativo",
    "Imperfecto de indicativo",
    "Futuro de indicativo",
    "Perfecto de indicativo",
    "Pluscuamperfecto de indicativo",
    "Futuro perfecto de indicativo",
    "Presente subjuntivo",
    "Imperfecto de subjuntivo",
    "Perfecto de subjuntivo",
    "Pluscuamperfecto de subjuntivo",
    "Imperativo",
    "Presente pasivo",
    "Imperfecto pasivo",
    "Futuro pasivo",
    "Perfecto pasivo",
    "Pluscuamperfecto pasivo",
    "Futuro de subjuntivo pasivo",
    "Presente de subjuntivo pasivo",
    "Imperfecto de subjuntivo pasivo",
    "Perfecto de subjuntivo pasivo",
    "Pluscuamperfecto de subjuntivo pasivo",
};
constexpr TenseMoodEntryTexts kTenseMoodGerman = {
    "Präsens Indikativ",
    "Imperfekt Indikativ",
    "Futur Indikativ",
    "Perfekt Indikativ",
    "Plusquamperfekt Indikativ",
    "Futur Perfekt Indikativ",
    "Präsens Konjunktiv",
    "Imperfekt Konjunktiv",
    "Perfekt Konjunktiv",
    "Plusquamperfekt Konjunktiv",
    "Imperativ",
    "Passiv Präsens Indikativ",
    "Passiv Imperfekt Indikativ",
    "Passiv Futur Indikativ",
    "Passiv Perfekt Indikativ",
    "Passiv Plusquamperfekt Indikativ",
    "Passiv Futur Perfekt",
    "Passiv Präsens Konjunktiv",
    "Passiv Imperfekt Konjunktiv",
    "Passiv Perfekt Konjunktiv",
    "Passiv Plusquamperfekt Konjunktiv",
};
constexpr TenseMoodEntryTexts kTenseMoodLatin = {
    "Praesens Indicativum",
    "Imperfectum Indicativum",
    "Futurum Indicativum",
    "Praeteritum Perfectum Indicativum",
    "Plusquam Perfectum Indicativum",
    "Futurum Perfectum Indicativum",
    "Praesens Subjunctivum",
    "Imperfectum Subjunctivum",
    "Perfectum Subjunctivum",
    "Plusquamperfectum Subjunctivum",
    "Imperativus Modus",
    "Passivum Praesens",
    "Passivum Imperfectum",
    "Passivum Futurum",
    "Passivum Perfectum",
    "Passivum Plusquamperfectum",
    "Passivum Futurum Perfectum",
    "Passivum Praesens Subjunctivum",
    "Passivum Imperfectum Subjunctivum",
    "Passivum Perfectum Subjunctivum",
    "Passivum Plusquamperfectum Subjunctivum",
};

}  // namespace

const ConjugationEntries& ConjugationChooseEntries(base::Language language) {
  switch (language) {
    case base::Language::German:
      return kConjugationGerman;
    case base::Language::Latin:
      return kConjugationLatin;
    case base::Language::Spanish:
      return kConjugationSpanish;
    case base::Language::French:
      return kConjugationFrench;
    case base::Language::English:
    case base::Language::Italian:
    case base::Language::Unknown:
      break;
  }
  return kConjugationEnglish;
}

const TenseMoodEntryTexts& TenseMoodEntries(base::Language language) {
  switch (language) {
    case base::Language::Spanish:
      return kTenseMoodSpanish;
    case base::Language::German:
      return kTenseMoodGerman;
    case base::Language::Latin:
      return kTenseMoodLatin;
    case base::Language::English:
    case base::Language::French:
    case base::Language::Italian:
    case base::Language::Unknown:
      break;
  }
  return kTenseMoodEnglish;
}

}  // namespace verbarium::drills
