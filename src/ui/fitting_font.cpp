#include "ui/fitting_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace verbarium::ui {

QFont FittingFont(QFont font, const QString& text, int width, int smallest_points) {
  for (int points = font.pointSize(); points > smallest_points; --points) {
    font.setPointSize(points);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
  }
  font.setPointSize(std::max(1, smallest_points));
  return font;
}

void SetFittingText(QLabel& label, const QString& text, const QFont& font) {
  // A few pixels stay free so that no glyph touches the label's edge.
  label.setFont(FittingFont(font, text, label.contentsRect().width() - 4));
  label.setText(text);
}

}  // namespace verbarium::ui
