#include "base/settings.h"

#include "base/atomic_file.h"
#include "base/field_reader.h"
#include "base/text_codec.h"

namespace verbarium::base {

Language LanguageOf(const Settings& settings) {
  return ParseLanguage(settings.InterfaceLanguage);
}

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

bool LoadSettings(const std::filesystem::path& path, Settings& settings, ReadFailure* failure) {
  FieldReader reader = FieldReader::FromFile(path);
  std::string version;
  reader.ReadText("SettingsVersion", &version);  // always written as "6"
  reader.ReadInt16("ShowVowelLength", &settings.ShowVowelLength);
  reader.ReadInt16("SoundEffects", &settings.SoundEffects);
  if (reader.ReadInt32("DelayFactor", &settings.DelayFactor) &&
      (settings.DelayFactor < 1 || settings.DelayFactor > 100)) {
    settings.DelayFactor = 2;
  }
  reader.ReadText("InterfaceLanguage", &settings.InterfaceLanguage);
  reader.ReadText("CaseOrder", &settings.CaseOrder);
  reader.ReadText("DrillOrder", &settings.DrillOrder);
  reader.ReadInt16("WindowMode", &settings.WindowMode);
  reader.ReadInt16("SaveCurrentSettings", &settings.SaveCurrentSettings);
  for (std::size_t i = 0; i < settings.IncludedConjugations.size(); ++i) {
    reader.ReadInt16("IncludedConjugations " + std::to_string(i), &settings.IncludedConjugations[i]);
  }
  for (std::size_t i = 0; i < settings.IncludedTenses.size(); ++i) {
    reader.ReadInt16("IncludedTenses " + std::to_string(i), &settings.IncludedTenses[i]);
  }
  settings.SettingsVersion = "6";
  if (!reader.failed()) return true;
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

std::string FormatSettingsFile(const Settings& s) {
  std::string out;
  auto line = [&out](const std::string& value) { out += value + "\r\n"; };
  line(s.SettingsVersion);
  line(std::to_string(s.ShowVowelLength));
  line(std::to_string(s.SoundEffects));
  line(std::to_string(s.DelayFactor));
  line(s.InterfaceLanguage);
  line(s.CaseOrder);
  line(s.DrillOrder);
  line(std::to_string(s.WindowMode));
  line(std::to_string(s.SaveCurrentSettings));
  for (std::int16_t flag : s.IncludedConjugations) line(std::to_string(flag));
  for (std::int16_t flag : s.IncludedTenses) line(std::to_string(flag));
  return out;
}

bool SaveSettingsFile(const std::filesystem::path& path, const Settings& settings) {
  const auto bytes = EncodeWindows1252(FormatSettingsFile(settings));
  return bytes && WriteFileAtomically(path, *bytes);
}

}  // namespace verbarium::base
