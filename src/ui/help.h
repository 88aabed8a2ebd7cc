#pragma once

#include <QString>
#include <filesystem>

class QTextBrowser;
class QWidget;

namespace verbarium::ui {

// Opens the program's help document (grammix.html in `folder`) in the help viewer, at
// its contents (topic 0) or at topic `topic` (an anchor "topic<N>"). A missing help
// file does nothing and shows nothing.
void OpenHelp(const std::filesystem::path& folder, int topic = 0);

// Makes F1 in `window` open the help at `topic`.
void InstallHelpKey(QWidget& window, const std::filesystem::path& folder, int topic = 0);

// The anchor of a topic: "contents" for topic 0, "topic<N>" otherwise.
QString HelpAnchor(int topic);

// The help viewer window while it is open, nullptr before the first help and after the
// student closed it (with its Close button, Escape, Ctrl+W or the window manager).
QTextBrowser* HelpViewerWindow();

}  // namespace verbarium::ui
