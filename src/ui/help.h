#pragma once

#include <filesystem>

class QWidget;

namespace verbarium::ui {

// Opens the program's help document (grammix.html in `folder`) in the help viewer, at
// its contents (topic 0) or at topic `topic` (an anchor "topic<N>"). A missing help
// file does nothing and shows nothing.
void OpenHelp(const std::filesystem::path& folder, int topic = 0);

// Makes F1 in `window` open the help at `topic`.
void InstallHelpKey(QWidget& window, const std::filesystem::path& folder, int topic = 0);

}  // namespace verbarium::ui
