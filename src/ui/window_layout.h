#pragma once

#include <QPoint>
#include <QSize>
#include <string_view>

class QFrame;
class QWidget;

namespace verbarium::app {
struct Settings;
}

namespace verbarium::ui {

// Designed sizes are in twips; 15 twips make a pixel.
inline constexpr int kTwipsPerPixel = 15;

// The divisor of the layout rule for a window, by the window's class name
// ("MainMenu", "Declination", "PronounSingular", ...).
double LayoutDivisor(std::string_view window_name);
// Outer and inner frame widths of the content panel when maximized (3 and 5, or 5 and 3
// for Conjugation, VerbManager and NounHandler).
struct FrameWidths {
  int outer = 3;
  int inner = 5;
};
FrameWidths MaximizedFrameWidths(std::string_view window_name);

// Pure geometry of the maximized layout: where the panel's top-left corner goes on a
// screen of `screen` size, in pixels.
QPoint MaximizedPanelPosition(QSize screen, QSize panel, double divisor);
// Pure geometry of the normal layout: where the window's top-left corner goes.
QPoint NormalWindowPosition(QSize screen, QSize window);

// The layout step for WindowMode, run when the window is shown and after a resize.
// `panel` is the window's content panel (BigFrame and its kin).
void LayOutWindow(QWidget& window, QFrame& panel, std::string_view window_name,
                  app::Settings& settings);

// The resize step: records WindowMode from the window's state (a minimized window
// leaves it), then lays the window out again.
void RecordWindowModeAndLayOut(QWidget& window, QFrame& panel, std::string_view window_name,
                               app::Settings& settings);

}  // namespace verbarium::ui
