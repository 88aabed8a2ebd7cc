#include "editors/noun_file.h"

namespace verbarium::editors {
namespace {

const std::string kEmpty;

}  // namespace

std::string RoleExplanation(PositionRole role) {
  switch (role) {
    case PositionRole::ABus:
      return "position 8 of the First Declension is declined with -a:bus (dea, dea:bus)";
    case PositionRole::NotAsked:
      return "positions 6 to 9 of the Third Declension are never asked in the drill";
    case PositionRole::IStem:
      return "positions 4 and 5 of the Third Declension Neuter are declined as i-stems (mare, "
             "maria)";
    case PositionRole::Plain:
      break;
  }
  return "";
}

Gender GenderOfTag(std::string_view tag) {
  if (tag == "0" || tag == "m") return Gender::Masculine;
  if (tag == "1" || tag == "f") return Gender::Feminine;
  if (tag == "2" || tag == "n") return Gender::Neuter;
  return Gender::None;
}

std::string GenderTag(Gender gender, GenderStyle style) {
  const bool digits = style == GenderStyle::Digits;
  switch (gender) {
    case Gender::Masculine:
      return digits ? "0" : "m";
    case Gender::Feminine:
      return digits ? "1" : "f";
    case Gender::Neuter:
      return digits ? "2" : "n";
    case Gender::None:
      break;
  }
  return "";
}

PositionRole RoleOf(int noun_class, int position) {
  if (noun_class == 1 && position == 8) return PositionRole::ABus;
  if (noun_class == 8 && position >= 6 && position <= 9) return PositionRole::NotAsked;
  if (noun_class == 9 && (position == 4 || position == 5)) return PositionRole::IStem;
  return PositionRole::Plain;
}

const char* RoleMark(PositionRole role) {
  switch (role) {
    case PositionRole::ABus:
      return "-a:bus";
    case PositionRole::NotAsked:
      return "never asked";
    case PositionRole::IStem:
      return "i-stem";
    case PositionRole::Plain:
      break;
  }
  return "";
}

NounFile::NounFile(LexiconFile file) : file_(std::move(file)) {
  // The first tag that says which style the file writes decides it for new tags.
  for (int s = 0; s < file_.section_count(); ++s) {
    for (int p = 1; p <= file_.Count(s); ++p) {
      const std::string& tag = file_.Value(s, p, 0);
      if (tag == "0" || tag == "1" || tag == "2") {
        style_ = GenderStyle::Digits;
        return;
      }
      if (GenderOfTag(tag) != Gender::None) return;
    }
  }
}

int NounFile::FieldIndex(int noun_class, NounField field) {
  const int index = static_cast<int>(field);
  if (noun_class == 8 || field < NounField::SecondaryStem) return index;
  return field == NounField::SecondaryStem ? -1 : index - 1;
}

int NounFile::Count(int noun_class) const {
  const int s = NounSectionOfClass(noun_class);
  return s < 0 ? 0 : file_.Count(s);
}

const std::string& NounFile::Value(int noun_class, int position, NounField field) const {
  const int index = FieldIndex(noun_class, field);
  return index < 0 ? kEmpty : file_.Value(NounSectionOfClass(noun_class), position, index);
}

void NounFile::SetValue(int noun_class, int position, NounField field, std::string value) {
  const int index = FieldIndex(noun_class, field);
  if (index >= 0) file_.SetValue(NounSectionOfClass(noun_class), position, index, std::move(value));
}

void NounFile::SetGender(int noun_class, int position, Gender gender) {
  if (gender == Gender::None || GenderAt(noun_class, position) == gender) return;
  SetValue(noun_class, position, NounField::Gender, GenderTag(gender, style_));
}

std::optional<Refusal> NounFile::CheckShift(int noun_class, int from, int to, int step,
                                            const std::string& action) const {
  for (int q = from; q <= to; ++q) {
    const PositionRole before = RoleOf(noun_class, q);
    const PositionRole after = RoleOf(noun_class, q + step);
    if (before == after) continue;
    const int s = NounSectionOfClass(noun_class);
    const std::string& stem = Value(noun_class, q, NounField::MainStem);
    return Refusal{NounClassName(noun_class),
                   action + " would move noun " + std::to_string(q) +
                       (stem.empty() ? "" : " (" + stem + ")") + " to position " +
                       std::to_string(q + step) + ", and " +
                       RoleExplanation(before == PositionRole::Plain ? after : before) + ".",
                   s, q, -1};
  }
  return std::nullopt;
}

std::optional<Refusal> NounFile::Insert(int noun_class, int position) {
  const int s = NounSectionOfClass(noun_class);
  if (s < 0) return Refusal{NounClassName(noun_class), "is built into the drill", s, 0, -1};
  const int count = Count(noun_class);
  if (count >= file_.layout(s).capacity) return file_.Insert(s, position);
  if (position < 1 || position > count + 1) position = count + 1;
  const std::string action = "Adding a noun at position " + std::to_string(position);
  if (std::optional<Refusal> refusal = CheckShift(noun_class, position, count, 1, action)) {
    // Name the first place from which a new noun moves nobody across a marked position.
    int fits = position + 1;
    while (CheckShift(noun_class, fits, count, 1, action)) ++fits;
    refusal->reason += " A new noun can go in at position " + std::to_string(fits) + ".";
    return refusal;
  }
  return file_.Insert(s, position);
}

std::optional<Refusal> NounFile::Remove(int noun_class, int position) {
  const int s = NounSectionOfClass(noun_class);
  if (s < 0) return Refusal{NounClassName(noun_class), "is built into the drill", s, 0, -1};
  if (position >= 1 && position <= Count(noun_class)) {
    const std::string action = "Deleting noun " + std::to_string(position);
    if (std::optional<Refusal> refusal =
            CheckShift(noun_class, position + 1, Count(noun_class), -1, action)) {
      refusal->reason += " Change the noun's fields instead.";
      return refusal;
    }
  }
  return file_.Remove(s, position);
}

const char* NounFile::NominativeEnding(int noun_class) {
  switch (noun_class) {
    case 1:
      return "a";
    case 2:
      return "us";
    case 3:
      return "er";
    case 4:
      return "um";
    case 5:
      return "us";
    case 6:
      return "u:";
    case 7:
      return "e:s";
    default:
      return "";  // the third declension's main stem is the nominative
  }
}

std::string NounFile::Row(int noun_class, int position) const {
  return Value(noun_class, position, NounField::MainStem) + NominativeEnding(noun_class);
}

}  // namespace verbarium::editors
