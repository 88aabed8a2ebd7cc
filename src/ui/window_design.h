#pragma once

#include <QSize>

#include "ui/twips.h"

namespace verbarium::ui {

// Outer and inner frame widths of a content panel; both 0 take the frame away.
struct FrameWidths {
  int outer = 3;
  int inner = 5;
};

// The design record of one full window, kept beside the window: what the layout rule
// for WindowMode needs to know about it.
struct WindowDesign {
  const char* window_name;  // the window's objectName, its class name in the design
  const char* panel_name;   // the content panel's objectName (BigFrame and its kin)
  int width_twips;          // the panel's designed size
  int height_twips;
  // How far above the screen's middle a maximized window's panel sits:
  // top = screen height / 2 - panel height / divisor.
  double divisor = 1.75;
  // The panel's frame while maximized.
  FrameWidths maximized_frame = {3, 5};
  // A fixed-size window keeps its designed size unless it is maximized.
  bool fixed_size = false;
  // The help topic of F1.
  int help_topic = 0;

  constexpr QSize size() const { return TwipsSize(width_twips, height_twips); }
};

}  // namespace verbarium::ui
