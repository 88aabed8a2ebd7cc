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

DelayDialogCaptions DelayIntervalCaptions(base::Language language) {
  switch (language) {
    case base::Language::German: return {"Verzögerungsintervall", "&Probe", "&OK", "&Abbruch"};
    case base::Language::Latin: return {"Moram electronicam ordina!", "&Probatio", "&Ita", "&Reverte!"};
    default: return {"Set Delay Factor", "&Test", "&OK", "&Cancel"};
  }
}

std::string_view DummyCaption(base::Language language) {
  switch (language) {
    case base::Language::German: return "Verzögerung";
    case base::Language::Latin: return "Mora";
    case base::Language::French:
    case base::Language::Italian:
    case base::Language::Spanish: return "Dilatio";
    default: return "Delay";
  }
}

}  // namespace verbarium::app
