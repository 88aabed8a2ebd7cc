#pragma once

#include <QPoint>
#include <QSize>

#include "ui/window_design.h"

class QFrame;
class QWidget;

namespace verbarium::base {
struct Settings;
}

namespace verbarium::ui {

// Pure geometry of the maximized layout: where the panel's top-left corner goes on a
// screen of `screen` size, in pixels.
QPoint MaximizedPanelPosition(QSize screen, QSize panel, double divisor);
// Pure geometry of the normal layout: where the window's top-left corner goes.
QPoint NormalWindowPosition(QSize screen, QSize window);

// Moves a panel position so that the whole panel lies inside `area` where it fits (its
// top-left corner stays visible where it does not).
QPoint KeepPanelInside(QPoint position, QSize area, QSize panel);

// Gives a content panel its raised frame; both widths 0 take the frame away.
void SetPanelFrame(QFrame& panel, FrameWidths widths);

// The layout step for WindowMode, run when the window is shown and after a resize.
// `panel` is the window's content panel (BigFrame and its kin). Sets the arrow pointer;
// leaves a minimized window alone; 2 maximizes and places the panel by the design's
// divisor in the design's frame, 0 makes the window normal, centred, with the panel at
// its corner.
void LayOutWindow(QWidget& window, QFrame& panel, const WindowDesign& design,
                  base::Settings& settings);

// The resize step, for resizeEvent: records WindowMode from the window's state (a
// minimized window leaves it; a window not yet shown is ignored), then lays the window
// out again.
void RecordWindowModeAndLayOut(QWidget& window, QFrame& panel, const WindowDesign& design,
                               base::Settings& settings);

}  // namespace verbarium::ui
