#include "paradigm/verb_glosses.h"

#include "app/app_state.h"
#include "paradigm/conjugation.h"

namespace verbarium::paradigm {
namespace {

char Lower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }
bool IsLetter(char ch) { return Lower(ch) >= 'a' && Lower(ch) <= 'z'; }
bool IsVowel(char ch) {
  const char c = Lower(ch);
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}
bool EndsWith(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (Lower(text[text.size() - tail.size() + i]) != tail[i]) return false;
  }
  return true;
}

// Persons 0 and 2 (I, he, she, it) take the singular auxiliaries.
bool SingularFirstOrThird(int person) { return person == 0 || person == 2; }

const char* WasOrWere(int person) { return SingularFirstOrThird(person) ? " was " : " were "; }

std::string PresentGloss(int conjugation, int person, const VerbGlossWords& w) {
  std::string caption{w.person};
  if (conjugation == kEsse) {
    static constexpr std::array<const char*, 6> kBe = {" am", " are", " is", " are", " are", " are"};
    return caption + kBe[person];
  }
  if (person != 2) return caption + " " + std::string{w.base};
  if (conjugation == kVelle) return caption + " wants";
  return caption + " " + EnglishThirdPerson(w.base);
}

}  // namespace

std::string EnglishThirdPerson(std::string_view base) {
  std::string out{base};
  if (base.empty() || !IsLetter(base.back())) return out;
  if (base.size() >= 2 && EndsWith(base, "y") && !IsVowel(base[base.size() - 2])) {
    out.pop_back();
    return out + "ies";
  }
  if (EndsWith(base, "s") || EndsWith(base, "z") || EndsWith(base, "ch") || EndsWith(base, "sh") ||
      EndsWith(base, "x") || EndsWith(base, "o")) {
    return out + "es";
  }
  return out + "s";
}

std::optional<std::string> VerbGlossCaption(app::Language language, int conjugation, int tense,
                                            int person, const VerbGlossWords& w) {
  if (language != app::Language::English) return std::nullopt;
  if (conjugation < 1 || conjugation > kFerre || tense < 1 || tense > kTenseCount || person < 0 ||
      person >= kPersonCount) {
    return std::nullopt;
  }
  const std::string p{w.person};
  const std::string base{w.base};
  const std::string past{w.past};
  const std::string pp{w.participle};
  const std::string ing{w.ing};
  switch (tense) {
    case 1: return PresentGloss(conjugation, person, w);
    case 2: return p + WasOrWere(person) + ing;
    case 3: return p + " will " + base;
    // The pieces " " and ", " meet " have " and keep both blanks.
    case 4: return p + " " + past + ", " + (person == 2 ? " has " : " have ") + pp;
    case 5: return p + " had " + pp;
    case 6: return p + " will have " + pp;
    case 7: return "If " + p + " " + base;
    case 8: return "If " + p + WasOrWere(person) + ing;
    case 9: return "If " + p + " would have " + pp;
    case 10: return "If " + p + " had " + pp;
    case kImperative: return std::nullopt;
    case 12: return p + (person == 0 ? " am " : person == 2 ? " is " : " are ") + pp;
    case 13: return p + (SingularFirstOrThird(person) ? " was being " : " were being ") + pp;
    case 14: return p + " will be " + pp;
    case 15:
      return p + " " + WasOrWere(person) + pp + ", " +
             (person == 2 ? " has been " : " have been ") + pp;
    case 16: return p + " had been " + pp;
    case 17: return p + " will have been " + pp;
    case 18: return "if " + p + (SingularFirstOrThird(person) ? " be " : " were ") + pp;
    case 19: return "if " + p + " were " + pp;
    case 20: return "if " + p + " would have been " + pp;
    case 21: return "if " + p + " had been " + pp;
  }
  return std::nullopt;
}

std::optional<std::string> VerbGlossCaption(const app::AppState& state) {
  const ConjugationTables& tables = state.conjugation;
  const int c = state.CurrentConjugation;
  const int person = state.CurrentPerson;
  if (c < 0 || c >= static_cast<int>(tables.VerbGlossBase.size()) || person < 0 ||
      person >= kPersonCount) {
    return std::nullopt;
  }
  const VerbGlossWords words{tables.PersonGlosses[person + 1], tables.VerbGlossBase[c],
                             tables.VerbGlossPast[c], tables.VerbGlossParticiple[c],
                             tables.VerbGlossIng[c]};
  return VerbGlossCaption(app::ParseLanguage(state.settings.InterfaceLanguage), c,
                          state.CurrentTense, person, words);
}

}  // namespace verbarium::paradigm
