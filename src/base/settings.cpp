#include "base/settings.h"

#include "base/atomic_file.h"
#include "base/field_reader.h"
#include "base/text_codec.h"

namespace verbarium::base {

Language LanguageOf(const Settings& settings) { return ParseLanguage(settings.InterfaceLanguage); }

CaseOrder CaseOrderOf(const Settings& settings) {
  return settings.CaseOrder == "NAGDAb" ? CaseOrder::kNAGDAb : CaseOrder::kNGDAAb;
}

DrillOrder DrillOrderOf(const Settings& settings) {
  return settings.DrillOrder == "Random" ? DrillOrder::kRandom : DrillOrder::kSequential;
}

void SetLanguage(Settings& settings, Language language) {
  settings.InterfaceLanguage = LanguageName(language);
}

void SetCaseOrder(Settings& settings, CaseOrder order) {
  settings.CaseOrder = order == CaseOrder::kNAGDAb ? "NAGDAb" : "NGDAAb";
}

void SetDrillOrder(Settings& settings, DrillOrder order) {
  settings.DrillOrder = order == DrillOrder::kRandom ? "Random" : "Sequential";
}

void NormalizeOrders(Settings& settings) {
  if (settings.CaseOrder != "NAGDAb" && settings.CaseOrder != "NGDAAb") {
    settings.CaseOrder = "NGDAAb";
  }
  if (settings.DrillOrder != "Random" && settings.DrillOrder != "Sequential") {
    settings.DrillOrder = "Sequential";
  }
}

namespace {

// Every field in file order, exactly as read: no range check, no defaults.
void ReadSettingsFields(FieldReader& reader, Settings& settings) {
  reader.ReadText("SettingsVersion", &settings.SettingsVersion);
  reader.ReadInt16("ShowVowelLength", &settings.ShowVowelLength);
  reader.ReadInt16("SoundEffects", &settings.SoundEffects);
  reader.ReadInt32("DelayFactor", &settings.DelayFactor);
  reader.ReadText("InterfaceLanguage", &settings.InterfaceLanguage);
  reader.ReadText("CaseOrder", &settings.CaseOrder);
  reader.ReadText("DrillOrder", &settings.DrillOrder);
  reader.ReadInt16("WindowMode", &settings.WindowMode);
  reader.ReadInt16("SaveCurrentSettings", &settings.SaveCurrentSettings);
  for (std::size_t i = 0; i < settings.IncludedConjugations.size(); ++i) {
    reader.ReadInt16("IncludedConjugations " + std::to_string(i),
                     &settings.IncludedConjugations[i]);
  }
  for (std::size_t i = 0; i < settings.IncludedTenses.size(); ++i) {
    reader.ReadInt16("IncludedTenses " + std::to_string(i), &settings.IncludedTenses[i]);
  }
}

// A text value as written, or nothing when no writing of it reads back the same.
std::optional<std::string> WrittenText(const std::string& value) {
  const bool bare =
      value.find_first_of(",\r\n") == std::string::npos &&
      (value.empty() || (value.front() != ' ' && value.front() != '"' && value.back() != ' '));
  if (bare) return value;
  if (value.find('"') != std::string::npos) return std::nullopt;
  return '"' + value + '"';
}

}  // namespace

bool LoadSettingsText(FieldReader& reader, Settings& settings, ReadFailure* failure) {
  ReadSettingsFields(reader, settings);
  settings.SettingsVersion = "6";  // the value read is ignored
  if (!reader.failed()) {
    if (settings.DelayFactor < 1 || settings.DelayFactor > 100) settings.DelayFactor = 2;
    return true;
  }
  if (failure != nullptr) *failure = *reader.failure();

  const auto conjugations = settings.IncludedConjugations;
  const auto tenses = settings.IncludedTenses;
  settings = Settings{};
  settings.IncludedConjugations = conjugations;
  settings.IncludedTenses = tenses;
  settings.IncludedConjugations[0] = kOn;
  settings.IncludedTenses[0] = kOn;
  return false;
}

bool LoadSettings(const std::filesystem::path& path, Settings& settings, ReadFailure* failure) {
  FieldReader reader = FieldReader::FromFile(path);
  return LoadSettingsText(reader, settings, failure);
}

std::optional<std::string> FormatSettingsFile(const Settings& s, std::string* why) {
  std::string out;
  auto line = [&out](const std::string& value) { out += value + "\r\n"; };
  const std::pair<const char*, const std::string*> texts[] = {
      {"SettingsVersion", &s.SettingsVersion},
      {"InterfaceLanguage", &s.InterfaceLanguage},
      {"CaseOrder", &s.CaseOrder},
      {"DrillOrder", &s.DrillOrder}};
  std::array<std::string, 4> written;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const std::optional<std::string> text = WrittenText(*texts[i].second);
    if (!text) {
      if (why != nullptr) {
        *why = std::string(texts[i].first) + " " + QuotedValue(*texts[i].second) +
               " holds a double quote that the settings file cannot store";
      }
      return std::nullopt;
    }
    written[i] = *text;
  }
  line(written[0]);
  line(std::to_string(s.ShowVowelLength));
  line(std::to_string(s.SoundEffects));
  line(std::to_string(s.DelayFactor));
  line(written[1]);
  line(written[2]);
  line(written[3]);
  line(std::to_string(s.WindowMode));
  line(std::to_string(s.SaveCurrentSettings));
  for (std::int16_t flag : s.IncludedConjugations) line(std::to_string(flag));
  for (std::int16_t flag : s.IncludedTenses) line(std::to_string(flag));

  EncodeFailure unstorable;
  std::optional<std::string> bytes = EncodeWindows1252(out, &unstorable);
  if (!bytes) {
    if (why != nullptr) {
      *why = "the character " + QuotedValue(unstorable.character) +
             " has no place in the settings file";
    }
    return std::nullopt;
  }
  // What a later start reads must be what was written; anything else is a failed save.
  FieldReader reader(DecodeWindows1252(*bytes));
  Settings back;
  ReadSettingsFields(reader, back);
  if (reader.failed() || !reader.AtEnd() || !(back == s)) {
    if (why != nullptr) *why = "the settings would not read back as they were written";
    return std::nullopt;
  }
  return bytes;
}

bool SaveSettingsFile(const std::filesystem::path& path, const Settings& settings,
                      std::string* why) {
  const std::optional<std::string> bytes = FormatSettingsFile(settings, why);
  return bytes && WriteFileAtomically(path, *bytes, why);
}

}  // namespace verbarium::base
