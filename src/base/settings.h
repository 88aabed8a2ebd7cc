#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/field_reader.h"
#include "base/language.h"

namespace verbarium::base {

// Flags are 16-bit: -1 is on, 0 off, and only -1 counts as on.
inline constexpr std::int16_t kOn = -1;
inline constexpr std::int16_t kOff = 0;
inline constexpr bool IsOn(std::int16_t flag) { return flag == kOn; }

struct Settings {
  std::string SettingsVersion = "6";
  std::int16_t ShowVowelLength = kOff;
  std::int16_t SoundEffects = kOff;
  std::int32_t DelayFactor = 2;
  std::string InterfaceLanguage = "English";
  std::string CaseOrder = "NGDAAb";
  std::string DrillOrder = "Sequential";
  std::int16_t WindowMode = 2;
  std::int16_t SaveCurrentSettings = kOn;
  // The QuizInclusion.
  std::array<std::int16_t, 8> IncludedConjugations{};
  std::array<std::int16_t, 21> IncludedTenses{};

  bool operator==(const Settings&) const = default;
};

inline constexpr int kSettingsLineCount = 38;
inline constexpr const char* kSettingsFileName = "grammix.ini";

// ":" while vowel length is shown, "" otherwise. The one derivation of VowelMark.
inline std::string VowelMarkFor(const Settings& settings) {
  return IsOn(settings.ShowVowelLength) ? ":" : "";
}

// Typed views of the text settings. The raw text stays in Settings, so that a file is
// written back as it was read; these are the only places that parse it.
enum class CaseOrder { kNGDAAb, kNAGDAb };
enum class DrillOrder { kSequential, kRandom };

// Any other value is Language::Unknown, for which windows keep their designed captions.
Language LanguageOf(const Settings& settings);
// Any value other than "NAGDAb" keeps the textbook order.
CaseOrder CaseOrderOf(const Settings& settings);
// Any value other than "Random" asks in sequence.
DrillOrder DrillOrderOf(const Settings& settings);

void SetLanguage(Settings& settings, Language language);
void SetCaseOrder(Settings& settings, CaseOrder order);
void SetDrillOrder(Settings& settings, DrillOrder order);

// The start-up check of the two orders: a value the program does not know becomes the
// default ("NGDAAb", "Sequential"); a known one is kept as it stands.
void NormalizeOrders(Settings& settings);

// Reads the 38 lines of grammix.ini into `settings`. On any failure every field takes
// its default, except the two quiz flag lists: they keep what was read before the
// failure (or held before) and only their position 0 is set on. Returns whether the
// whole file was read; `failure`, when given, learns where reading stopped.
bool LoadSettings(const std::filesystem::path& path, Settings& settings,
                  ReadFailure* failure = nullptr);
// The same rules on text already decoded.
bool LoadSettingsText(FieldReader& reader, Settings& settings, ReadFailure* failure = nullptr);

// The 38 lines as written to disk (Windows-1252, CR LF). A text value is written bare
// where the reader gives it back so, and in double quotes where it holds a comma, a line
// break or a space at either end, or opens with a double quote. Returns nothing when the
// file could not be read back as these settings (a value that needs quotes but holds a
// double quote, a character outside Windows-1252); `why` then names the value.
std::optional<std::string> FormatSettingsFile(const Settings& settings, std::string* why = nullptr);

// Writes grammix.ini atomically; false when it could not be written or would not read
// back as these settings, and then the old file stays as it was. `why`, when given,
// learns the cause in a few words.
bool SaveSettingsFile(const std::filesystem::path& path, const Settings& settings,
                      std::string* why = nullptr);

}  // namespace verbarium::base
