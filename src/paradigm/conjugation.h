#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/lexicon.h"

namespace verbarium::base {
struct AppState;
}

namespace verbarium::paradigm {

// Conjugation numbers, the column of VerbForms. 0, 9 and 10 exist but are never filled.
inline constexpr int kFirstConjugation = 1;
inline constexpr int kSecondConjugation = 2;
inline constexpr int kThirdConjugation = 3;
inline constexpr int kFourthConjugation = 4;
inline constexpr int kThirdIoConjugation = 5;
inline constexpr int kEsse = 6;
inline constexpr int kVelle = 7;
inline constexpr int kFerre = 8;

inline constexpr int kConjugationColumns = 11;  // 0..10
inline constexpr int kVerbSlots = 161;          // 0..160; 1..126 are used
inline constexpr int kTenseCount = 21;
inline constexpr int kPersonCount = 6;
inline constexpr int kImperative = 11;
inline constexpr int kLastActiveTense = 11;  // esse and velle stop here

// The one place where a tense (1..21) and a person (1..6: 1st, 2nd, 3rd singular, then
// plural) become a slot of VerbForms.
constexpr int VerbSlot(int tense, int person) { return (tense - 1) * kPersonCount + person; }
// The same for a drill box 0..5 (CurrentPerson).
constexpr int VerbSlotForBox(int tense, int box) { return VerbSlot(tense, box + 1); }

// The conjugation drill's three captions. The engine writes them whether or not the
// drill window exists; the window applies them when it shows the asked form. The
// drill's own caption writes go through the same texts, so the window has one source.
struct ConjugationCaptions {
  std::string TenseName;
  std::string BaseForm;
  std::string Title;  // the window title
};

// Everything the verb half of the paradigm engine keeps between builds. Each build
// overwrites in place; nothing clears these between drills.
struct ConjugationTables {
  // [conjugation 0..10][slot 0..160]; a cell is the form exactly as it must be typed,
  // empty where there is no form.
  std::array<std::array<std::string, kVerbSlots>, kConjugationColumns> VerbForms{};

  // Side values by conjugation number (1..8 used).
  std::array<std::string, 16> ConjInfinitive{};
  std::array<std::string, 16> VerbGlossBase{};
  std::array<std::string, 16> VerbGlossPast{};
  std::array<std::string, 16> VerbGlossParticiple{};
  std::array<std::string, 16> VerbGlossIng{};
  std::array<std::string, 41> VerbGlossUmlautStem{};
  // German umlaut stems by conjugation (2..5 used) and verb position (1..40).
  std::array<std::array<std::string, 41>, 6> UmlautStemTable{};

  // Labels of the grammar (grammar_labels.h).
  std::array<std::string, 7> PersonGlosses{};      // 1..6
  std::array<std::string, 11> ConjugationNames{};  // 1..7 are ever written
  std::array<std::string, 51> TenseNames{};        // 1..21 are written

  // 1 while one chosen tense is drilled across the regular conjugations, else 0.
  int ParticularTenseMode = 0;

  ConjugationCaptions captions;

  // The cell of (conjugation, tense 1..21, person 1..6); empty for any index out of range.
  const std::string& Form(int conjugation, int tense, int person) const;
};

// The lexicon group a regular conjugation draws from (1 First, 2 Second, 3 Third,
// 4 Fourth, 5 ThirdIo); none for the irregular verbs and the unused numbers.
std::optional<base::VerbClass> LexiconGroupOf(int conjugation);

// `text` with every ":" replaced by `vowel_mark` (":" or "").
std::string WithVowelMark(std::string_view text, std::string_view vowel_mark);

// Conjugations 1 and 2. Sets VowelMark to ":" when vowel length is shown (otherwise it
// keeps what the caller set) and CurrentTense to 1 unless ParticularTenseMode is 1,
// then draws one First and one Second verb through state.random and fills their columns
// and side values.
void BuildFirstSecondConjugations(base::AppState& state);

// Conjugations 3, 5 and 4, in that order, one draw each; also sets position 4 of the
// fourth conjugation's UmlautStemTable to "gräbe".
void BuildThirdFourthConjugations(base::AppState& state);

// The whole verb engine in its fixed order: PreparePersonGlosses,
// BuildFirstSecondConjugations, BuildThirdFourthConjugations, BuildIrregularVerbs.
void RunVerbEngine(base::AppState& state);

}  // namespace verbarium::paradigm
