#include "ui/fitting_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "ui/when_shown.h"

namespace verbarium::ui {

QFont FittingFont(QFont font, const QString& text, int width, int smallest_points) {
  // Every size measured loads a font of its own, which is slow at start-up: the width is
  // about proportional to the size, so one measurement finds where to start and the walk
  // down from there is short.
  const int designed = font.pointSize();
  int points = designed;
  const int advance = QFontMetrics(font).horizontalAdvance(text);
  if (advance <= width) return font;
  if (advance > 0 && width > 0) points = std::min(designed - 1, designed * width / advance + 1);
  for (; points > smallest_points; --points) {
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

void SetFittingTextWhenShown(QLabel& label, const QString& text, const QFont& font) {
  if (!label.isVisible()) {
    label.setFont(font);
    label.setText(text);
  }
  WhenShown(label, [&label, text, font] { SetFittingText(label, text, font); });
}

}  // namespace verbarium::ui
