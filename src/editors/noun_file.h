#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "editors/lexicon_file.h"

namespace verbarium::editors {

enum class NounField { Gender, MainStem, SecondaryStem, English, Spanish, French, German };

enum class Gender { None, Masculine, Feminine, Neuter };
// The two tag styles files use: "0" "1" "2", or "m" "f" "n".
enum class GenderStyle { Digits, Letters };
// "0"/"m" masculine, "1"/"f" feminine, "2"/"n" neuter; anything else None.
Gender GenderOfTag(std::string_view tag);
std::string GenderTag(Gender gender, GenderStyle style);

// What a noun position means to the declension drill beyond its class.
enum class PositionRole {
  Plain,
  ABus,      // class 1 position 8: dative and ablative plural in -a:bus
  NotAsked,  // class 8 positions 6 to 9: never drawn
  IStem      // class 9 positions 4 and 5: declined as i-stems
};
PositionRole RoleOf(int noun_class, int position);
// A short mark for the noun list, "" for Plain: "-a:bus", "never asked", "i-stem".
const char* RoleMark(PositionRole role);
// What the role means, as a clause: "position 8 of the First Declension is declined with
// -a:bus (dea, dea:bus)"; "" for Plain.
std::string RoleExplanation(PositionRole role);

// nouns.cfg as its own text, by noun class 1..9 (positions 1-based). Class 5 has no
// section: its nouns are built into the declension drill.
class NounFile {
 public:
  NounFile() : NounFile(LexiconFile::Empty(LexiconKind::Nouns)) {}
  explicit NounFile(LexiconFile file);
  static NounFile Load(const std::filesystem::path& path,
                       std::optional<base::ReadFailure>* failure) {
    return NounFile(LexiconFile::Load(LexiconKind::Nouns, path, failure));
  }

  static bool HasSection(int noun_class) { return NounSectionOfClass(noun_class) >= 0; }
  int Count(int noun_class) const;
  // SecondaryStem outside class 8 is always empty.
  const std::string& Value(int noun_class, int position, NounField field) const;
  // SecondaryStem outside class 8 is ignored.
  void SetValue(int noun_class, int position, NounField field, std::string value);
  Gender GenderAt(int noun_class, int position) const {
    return GenderOfTag(Value(noun_class, position, NounField::Gender));
  }
  // Writes the tag in the file's own style.
  void SetGender(int noun_class, int position, Gender gender);
  GenderStyle style() const { return style_; }

  // A whole empty noun at `position`, moving the nouns from there down by one. Refused
  // at the class's capacity, and when a noun would move into or out of a position that
  // changes how it declines or whether it is asked.
  std::optional<Refusal> Insert(int noun_class, int position);
  // Refused likewise when a later noun would move into or out of such a position.
  std::optional<Refusal> Remove(int noun_class, int position);

  // The noun list's row: the nominative as the file writes it ("puella", "ager", "cornu:").
  std::string Row(int noun_class, int position) const;
  static const char* NominativeEnding(int noun_class);

  LexiconFile& file() { return file_; }
  const LexiconFile& file() const { return file_; }

 private:
  static int FieldIndex(int noun_class, NounField field);
  // Why moving the nouns `from`..`to` (inclusive) by `step` would change one's role.
  std::optional<Refusal> CheckShift(int noun_class, int from, int to, int step,
                                    const std::string& action) const;

  LexiconFile file_;
  GenderStyle style_ = GenderStyle::Letters;
};

}  // namespace verbarium::editors
