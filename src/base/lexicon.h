#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/field_reader.h"

namespace verbarium::base {

// The five regular verb classes, in file order.
enum class VerbClass { First = 0, Second, Third, ThirdIo, Fourth };
inline constexpr int kVerbClassCount = 5;
const char* VerbClassName(VerbClass verb_class);  // "First", ..., "ThirdIo", "Fourth"

struct VerbEntry {
  std::string PresentStem;
  std::string ParticipleStem;
  std::string PerfectStem;
  std::string EnglPresent;
  std::string EnglPast;
  std::string EnglPastParticiple;
  std::string EnglPresentParticiple;
};

struct NounEntry {
  std::string Gender;
  std::string MainStem;
  std::string SecondaryStem;  // class 8 only
  std::string EnglNTrans;
  std::string SpanNTrans;
  std::string FrenNTrans;
  std::string GermNTrans;
};

// Verbs and nouns of verbs.cfg and nouns.cfg. Positions are 1-based; slot 0 of each
// list is unused. Entries past a class's count keep what they held before.
struct Lexicon {
  static constexpr int kVerbCapacity = 15;
  static constexpr int kNounCapacity = 20;
  static constexpr int kClass8Capacity = 10;
  static constexpr int NounCapacity(int noun_class) {
    return noun_class == 8 ? kClass8Capacity : kNounCapacity;
  }

  std::array<std::int16_t, kVerbClassCount> VerbCount{};
  std::array<std::array<VerbEntry, kVerbCapacity + 1>, kVerbClassCount> Verbs{};
  std::array<std::int16_t, 10> NounCount{};  // index 1..9; class 5 is always 0
  std::array<std::array<NounEntry, kNounCapacity + 1>, 10> Nouns{};

  std::int16_t& Count(VerbClass c) { return VerbCount[static_cast<int>(c)]; }
  std::int16_t Count(VerbClass c) const { return VerbCount[static_cast<int>(c)]; }
  VerbEntry& Verb(VerbClass c, int position) { return Verbs[static_cast<int>(c)][position]; }
  const VerbEntry& Verb(VerbClass c, int position) const {
    return Verbs[static_cast<int>(c)][position];
  }
};

// Removes vowel-length colons unless `show_vowel_length` is on. The scan position
// advances past a removed colon, so of two adjacent colons only the first goes.
void StripOutColons(std::string& text, bool show_vowel_length);

// The outcome of reading one lexicon file: empty on success.
using LexiconReadResult = std::optional<ReadFailure>;

// Reads verbs.cfg into the verb half. A failure keeps everything read so far,
// including the count of the class being read; a count above capacity is clamped
// to the capacity and stops the reading at the entry past it. A file that cannot be
// opened changes nothing, so the vowel-length toggle keeps the previous verb half.
LexiconReadResult ReadVerbLexicon(const std::filesystem::path& path, bool show_vowel_length,
                                  Lexicon& lexicon);
LexiconReadResult ReadNounLexicon(const std::filesystem::path& path, bool show_vowel_length,
                                  Lexicon& lexicon);
// The same rules on text already decoded, for the lexicon checker and tests.
LexiconReadResult ReadVerbLexiconText(FieldReader& reader, bool show_vowel_length,
                                      Lexicon& lexicon);
LexiconReadResult ReadNounLexiconText(FieldReader& reader, bool show_vowel_length,
                                      Lexicon& lexicon);

}  // namespace verbarium::base
