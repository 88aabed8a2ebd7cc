#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"

namespace verbarium::paradigm {

struct ConjugationTables;

// The words one gloss is made of: the person gloss and the verb's four English forms.
struct VerbGlossWords {
  std::string_view person;      // "I", "you", "he, she, it", ...
  std::string_view base;        // love
  std::string_view past;        // loved
  std::string_view participle;  // loved
  std::string_view ing;         // loving
};

// The English gloss of one asked form: conjugation 1..8, tense 1..21, person 0..5 (the
// drill box). Empty optional: the caption stays as it is (any interface language but
// English, the imperative, or an index out of range).
std::optional<std::string> VerbGlossCaption(base::Language language, int conjugation, int tense,
                                            int person, const VerbGlossWords& words);

// The same for an asked form (the drill's CurrentConjugation, CurrentTense and
// CurrentPerson) with the words of `tables`: PersonGlosses and the gloss slots of the
// last build.
std::optional<std::string> VerbGlossCaption(const ConjugationTables& tables,
                                            base::Language language, int conjugation, int tense,
                                            int person);

// "he, she, it ___": the base with the English third-person ending (loves, watches,
// carries, goes, wants).
std::string EnglishThirdPerson(std::string_view base);

}  // namespace verbarium::paradigm
