#pragma once

#include "ui/caption_table.h"

namespace verbarium::vocab {

// The vocabulary windows speak English only: every interface language reads the English
// column.
inline constexpr ui::LanguageColumns kEnglishOnly = {
    .english = ui::CaptionColumn::English,
    .french = ui::CaptionColumn::English,
    .italian = ui::CaptionColumn::English,
    .latin = ui::CaptionColumn::English,
    .german = ui::CaptionColumn::English,
    .spanish = ui::CaptionColumn::English,
    .unknown = ui::CaptionColumn::English,
};

// The test window: its title, the instruction, "?", the omit box, the buttons and the
// File and Options menus.
extern const ui::CaptionTable kVcabtesterCaptions;
// The list editor: its title, labels, frame and buttons.
extern const ui::CaptionTable kVcabManagerCaptions;
// The discard-changes window.
extern const ui::CaptionTable kVcabWarningCaptions;

// The file windows.
inline constexpr const char* kVcabLoaderTitle = "Load a Vocabulary List";
inline constexpr const char* kVcabLoaderOpen = "&Open";
inline constexpr const char* kFileHandlerTitle = "Form1";
inline constexpr const char* kFileHandlerLoad = "&Load";
inline constexpr const char* kFileHandlerSave = "&Save";
inline constexpr const char* kFileCancel = "&Cancel";
inline constexpr const char* kListFilter = "Vocabulary lists (*.lst)";

}  // namespace verbarium::vocab
