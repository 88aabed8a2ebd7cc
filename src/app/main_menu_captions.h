#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/language.h"

namespace verbarium::app {

// The columns of the main window's caption table. Designed is what the window shows
// before any language is applied.
enum class MainCaptionColumn { Designed = 0, English, Spanish, German, French, Latin };
inline constexpr int kMainCaptionColumnCount = 6;
inline constexpr int kMainCaptionCount = 33;

struct MainCaptionRow {
  std::string_view control;  // the control's name
  std::array<std::string_view, kMainCaptionColumnCount> text;

  std::string_view In(MainCaptionColumn column) const {
    return text[static_cast<int>(column)];
  }
};

// One row per captioned control of the main window, UTF-8.
extern const std::array<MainCaptionRow, kMainCaptionCount> kMainCaptions;

// The column for a language; none for Italian and unknown values, which leave the
// captions as they are.
std::optional<MainCaptionColumn> MainCaptionColumnFor(base::Language language);

// The caption of `control` in `column`; empty when the control has no row.
std::string_view MainCaption(std::string_view control, MainCaptionColumn column);

}  // namespace verbarium::app
