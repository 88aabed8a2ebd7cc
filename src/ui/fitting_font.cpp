#include "ui/fitting_font.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <algorithm>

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

namespace {

class FitOnShow : public QObject {
 public:
  FitOnShow(QLabel& label, QString text, QFont font)
      : QObject(&label), text_(std::move(text)), font_(std::move(font)) {
    label.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        SetFittingText(*static_cast<QLabel*>(parent()), text_, font_);
        deleteLater();
      });
    }
    return false;
  }

 private:
  QString text_;
  QFont font_;
};

}  // namespace

void SetFittingTextWhenShown(QLabel& label, const QString& text, const QFont& font) {
  if (label.isVisible()) {
    SetFittingText(label, text, font);
    return;
  }
  label.setFont(font);
  label.setText(text);
  new FitOnShow(label, text, font);
}

}  // namespace verbarium::ui
