#pragma once

#include <string_view>

namespace verbarium::base {

// The interface languages. Unknown stands for any other value of InterfaceLanguage,
// for which windows keep their designed captions.
enum class Language { English, French, Italian, Latin, German, Spanish, Unknown };

inline Language ParseLanguage(std::string_view name) {
  if (name == "English") return Language::English;
  if (name == "French") return Language::French;
  if (name == "Italian") return Language::Italian;
  if (name == "Latin") return Language::Latin;
  if (name == "German") return Language::German;
  if (name == "Spanish") return Language::Spanish;
  return Language::Unknown;
}

inline const char* LanguageName(Language language) {
  switch (language) {
    case Language::English: return "English";
    case Language::French: return "French";
    case Language::Italian: return "Italian";
    case Language::Latin: return "Latin";
    case Language::German: return "German";
    case Language::Spanish: return "Spanish";
    case Language::Unknown: break;
  }
  return "";
}

}  // namespace verbarium::base
