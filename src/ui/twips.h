#pragma once

#include <QRect>
#include <QSize>

namespace verbarium::ui {

// Designed sizes are in twips; 15 twips make a pixel.
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel.
constexpr int Twips(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
constexpr QSize TwipsSize(int width, int height) { return QSize(Twips(width), Twips(height)); }
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

}  // namespace verbarium::ui
