#include "drills/pronoun_captions.h"

namespace verbarium::drills {

namespace {

using base::Language;

const PronounChooserCaptions kChooserEnglish = {
    "Select a Pronoun:",
    "&OK",
    "&Cancel",
    {"ego-tu-* (he, she, [it])", "is-ea-id (this/that [person/thing])",
     "hic-haec-hoc (this [person/thing])", "ille-illa-illud (that [person/thing])",
     "qui-quae-quod (who/which)"}};

const PronounChooserCaptions kChooserSpanish = {
    "Elegir un pronombre:",
    "&Si",
    "&Cancelar",
    {"ego-tu-* (él, ella)", "is-ea-id (ese/esa [persona/cosa])",
     "hic-haec-hoc (este [persona/cosa])", "ille-illa-illud (aquél [persona/cosa])",
     "qui-quae-quod (quien/el cual)"}};

const PronounChooserCaptions kChooserGerman = {
    "Ein Pronomen auswählen:",
    "&OK",
    "&Abbruch",
    {"ego-tu-* (er, sie, [es])", "is-ea-id (dieser/jener)", "hic-haec-hoc (dieser)",
     "ille-illa-illud (jener)", "qui-quae-quod (Relativpronomen)"}};

const PronounChooserCaptions kChooserLatin = {
    "Pronomen elige!",
    "&Ita",
    "&Reverte!",
    {"ego-tu-*", "is-ea-id", "hic-haec-hoc", "ille-illa-illud", "qui-quae-quod"}};

const PronounSingularCaptions kDrillEnglish = {"Pronouns", "&OK", "&Cancel", "Help = F1"};
const PronounSingularCaptions kDrillSpanish = {"Pronombres", "&Si", "&Cancelar", "Ayuda = F1"};
const PronounSingularCaptions kDrillGerman = {"Pronomen", "&OK", "&Abbruch", "Hilfe = F1"};
const PronounSingularCaptions kDrillLatin = {"Pronomina", "&Ita", "&Reverte!", "Auxilium=F1"};
const PronounSingularCaptions kDrillDesigned = {"Pronouns", "&Ok", "&Quit", "Help = F1"};

struct GroupTitles {
  int base;
  const char* english;
  const char* spanish;
  const char* german;
  const char* latin;
};

constexpr GroupTitles kGroupTitles[] = {
    {1, "Personal Pronouns: ego, tu, ***", "Pronombres personales: ego, tu, ***",
     "Persönliche Pronomen: ego, tu, ***", "Pronomina Personalia: ego, tu, ***"},
    {4, "Demonstratives: is-ea-id (this/that)", "Pronombres demostrativos: is-ea-id (this/that)",
     "Demonstrative Pronomen: is-ea-id (dieser/jener)", "Pronomina Demonstrativa: is-ea-id"},
    {7, "Demonstratives: hic-haec-hoc (this)", "Pronombres demostrativos: hic-haec-hoc (este)",
     "Demonstrative Pronomen: hic-haec-hoc (dieser)", "Pronomina Demonstrativa: hic-haec-hoc"},
    {10, "Demonstratives: ille-illa-illud (that)",
     "Pronombres demostrativos: ille-illa-illud (aquél)",
     "Demonstrative Pronomen: ille-illa-illud (jener)", "Pronomina Demonstrativa: ille-illa-illud"},
    {13, "Relatives: qui-quae-quod (who/which)",
     "Pronombres relativos: qui-quae-quod (quien/el cual)",
     "Relative Pronomen: qui-quae-quod (derjeniger)", "Pronomina Relativa: qui-quae-quod"},
};

}  // namespace

const PronounChooserCaptions& PronounChooserCaptionsFor(Language language) {
  switch (language) {
    case Language::Spanish:
      return kChooserSpanish;
    case Language::German:
      return kChooserGerman;
    case Language::Latin:
      return kChooserLatin;
    default:
      return kChooserEnglish;
  }
}

const PronounSingularCaptions& PronounSingularCaptionsFor(Language language) {
  switch (language) {
    case Language::English:
      return kDrillEnglish;
    case Language::Spanish:
      return kDrillSpanish;
    case Language::German:
      return kDrillGerman;
    case Language::Latin:
      return kDrillLatin;
    default:
      return kDrillDesigned;
  }
}

const char* PronounGroupTitle(int group_base, Language language) {
  const GroupTitles* titles = &kGroupTitles[0];
  for (const GroupTitles& entry : kGroupTitles) {
    if (entry.base == group_base) titles = &entry;
  }
  switch (language) {
    case Language::Spanish:
      return titles->spanish;
    case Language::German:
      return titles->german;
    case Language::Latin:
      return titles->latin;
    default:
      return titles->english;
  }
}

std::array<const char*, 3> PronounFrameCaptions(int group_base, int page) {
  if (group_base == 1) {
    if (page == 1) return {"1 Pers. Pl.", "2 Pers. Pl.", "3 Pers. Pl."};
    return {"1 Pers. Sing.", "2 Pers. Sing.", "3 Pers. Sing."};
  }
  if (page == 1) return {"Masc. Pl.", "Fem. Pl.", "Neut. Pl."};
  return {"Masc. Sing.", "Fem. Sing.", "Neut. Sing."};
}

}  // namespace verbarium::drills
