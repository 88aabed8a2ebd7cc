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

// The place of `language` in a row of six texts in the order English, Spanish, German,
// French, Latin, Italian, as the tables added beside the designed captions keep them;
// an unknown language reads the English one.
constexpr int SixTextsIndex(Language language) {
  switch (language) {
    case Language::Spanish:
      return 1;
    case Language::German:
      return 2;
    case Language::French:
      return 3;
    case Language::Latin:
      return 4;
    case Language::Italian:
      return 5;
    case Language::English:
    case Language::Unknown:
      break;
  }
  return 0;
}

// Where a language's texts come from: a column of one language's texts, the texts as
// designed, or Keep, none of its own (a caption then stays as it stands, a text is left
// out).
enum class TextColumn { Keep, Designed, English, Spanish, German, French, Latin };

// Which column each interface language reads: the languages' fallbacks, as data, and the
// one rule for them. By default every language reads its own column, Italian and unknown
// values the English one; a table names only what differs (".french = TextColumn::English"
// where it has no French texts).
struct LanguageColumns {
  TextColumn english = TextColumn::English;
  TextColumn french = TextColumn::French;
  TextColumn italian = TextColumn::English;
  TextColumn latin = TextColumn::Latin;
  TextColumn german = TextColumn::German;
  TextColumn spanish = TextColumn::Spanish;
  TextColumn unknown = TextColumn::English;

  constexpr TextColumn For(Language language) const {
    switch (language) {
      case Language::English:
        return english;
      case Language::French:
        return french;
      case Language::Italian:
        return italian;
      case Language::Latin:
        return latin;
      case Language::German:
        return german;
      case Language::Spanish:
        return spanish;
      case Language::Unknown:
        break;
    }
    return unknown;
  }
};

}  // namespace verbarium::base
