// grammix.ini: whatever is read is a valid set of settings; a save writes only what a
// later start reads back as the same settings, and refuses only a text value that no
// writing can keep.
#include "base/field_reader.h"
#include "base/settings.h"
#include "base/text_codec.h"
#include "fuzz_check.h"

using namespace verbarium;

namespace {

// A text value that needs quotes (comma, line break, edge space, leading quote) but holds
// a double quote cannot be written; nor can a character outside Windows-1252.
bool Storable(const std::string& value) {
  const bool needs_quotes =
      value.find_first_of(",\r\n") != std::string::npos ||
      (!value.empty() && (value.front() == ' ' || value.front() == '"' || value.back() == ' '));
  return (!needs_quotes || value.find('"') == std::string::npos) &&
         base::EncodeWindows1252(value).has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = base::DecodeWindows1252(fuzz::Bytes(data, size));
  base::Settings settings;
  base::FieldReader reader(text);
  base::ReadFailure failure;
  const bool read = base::LoadSettingsText(reader, settings, &failure);
  FUZZ_CHECK(settings.SettingsVersion == "6");
  FUZZ_CHECK(settings.DelayFactor >= 1 && settings.DelayFactor <= 100);
  if (!read) {
    FUZZ_CHECK(settings.InterfaceLanguage == "English" && settings.CaseOrder == "NGDAAb" &&
               settings.DrillOrder == "Sequential" && settings.WindowMode == 2);
    FUZZ_CHECK(settings.IncludedConjugations[0] == base::kOn);
    FUZZ_CHECK(settings.IncludedTenses[0] == base::kOn);
    FUZZ_CHECK(failure.reason.size() < 400);
  }

  // Save what was read, and vary it with the input so that odd values meet the writer too.
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      const std::size_t third = text.size() / 3;
      settings.InterfaceLanguage = text.substr(0, third);
      settings.CaseOrder = text.substr(third, third);
      settings.DrillOrder = text.substr(2 * third);
      settings.DelayFactor = static_cast<std::int32_t>(size) - 50;  // not range-checked
    }
    std::string why;
    const std::optional<std::string> bytes = base::FormatSettingsFile(settings, &why);
    const bool storable = Storable(settings.InterfaceLanguage) && Storable(settings.CaseOrder) &&
                          Storable(settings.DrillOrder);
    FUZZ_CHECK(bytes.has_value() == storable);
    if (!bytes) {
      FUZZ_CHECK(!why.empty() && why.size() < 400);
      continue;
    }
    base::Settings back;
    base::FieldReader again(base::DecodeWindows1252(*bytes));
    FUZZ_CHECK(base::LoadSettingsText(again, back));
    FUZZ_CHECK(again.AtEnd());
    base::Settings expected = settings;
    if (expected.DelayFactor < 1 || expected.DelayFactor > 100) expected.DelayFactor = 2;
    FUZZ_CHECK(back == expected);
  }
  return 0;
}
