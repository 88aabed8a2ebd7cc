#include "app/delay_setting.h"

#include <algorithm>

namespace verbarium::app {

int DelayScrollValueFor(std::int32_t delay_factor) {
  const std::int64_t tenths = static_cast<std::int64_t>(delay_factor) * 10;
  return static_cast<int>(std::clamp<std::int64_t>(tenths, kDelayScrollMin, kDelayScrollMax));
}

std::int32_t DelayFactorFromTenths(int tenths) {
  const int whole = tenths / 10;
  const int rest = tenths % 10;
  if (rest > 5 || (rest == 5 && whole % 2 != 0)) return whole + 1;
  return whole;
}

std::string DelayDisplayText(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + " seconds";
}

namespace {

using ui::CaptionColumn;

// Each row: objectName, as designed, then English, Spanish, German, French, Latin.
// clang-format off
constexpr ui::CaptionRow kDialogRows[] = {
    {"DelayInterval", "Set Delay Factor",
     {"Set Delay Factor", "", "Verzögerungsintervall", "", "Moram electronicam ordina!"}},
    {"DelayTest", "&Test", {"&Test", "", "&Probe", "", "&Probatio"}},
    {"DelayOK", "&OK", {"&OK", "", "&OK", "", "&Ita"}},
    {"DelayCancel", "&Cancel", {"&Cancel", "", "&Abbruch", "", "&Reverte!"}},
};
constexpr ui::CaptionRow kDummyRows[] = {
    {"Label1", "Delay", {"Delay", "Dilatio", "Verzögerung", "Dilatio", "Mora"}},
};
// clang-format on

std::string_view Caption(const ui::CaptionTable& table, std::string_view name,
                         base::Language language) {
  return ui::CaptionText(table, name, language).value_or(ui::DesignedCaption(table, name));
}

}  // namespace

const ui::CaptionTable kDelayIntervalCaptions = {
    kDialogRows, {.french = CaptionColumn::English, .spanish = CaptionColumn::English}};
const ui::CaptionTable kDummyCaptions = {kDummyRows, {.italian = CaptionColumn::Spanish}};

DelayDialogCaptions DelayIntervalCaptions(base::Language language) {
  return {Caption(kDelayIntervalCaptions, "DelayInterval", language),
          Caption(kDelayIntervalCaptions, "DelayTest", language),
          Caption(kDelayIntervalCaptions, "DelayOK", language),
          Caption(kDelayIntervalCaptions, "DelayCancel", language)};
}

std::string_view DummyCaption(base::Language language) {
  return Caption(kDummyCaptions, "Label1", language);
}

}  // namespace verbarium::app
