#pragma once

#include <functional>

class QWidget;

namespace verbarium::ui {

// Runs `work` once: at once if `widget` is visible, else in the event loop's turn after it is
// first shown, so that the window is mapped first and the work is done before its first
// paint. Dropped with the widget if it never shows.
void WhenShown(QWidget& widget, std::function<void()> work);

}  // namespace verbarium::ui
