#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace verbarium::ui {

// `font` at the largest point size, up to its own and down to `smallest_points`, at which
// `text` is no wider than `width` pixels. Designed fonts are kept wherever the text fits.
QFont FittingFont(QFont font, const QString& text, int width, int smallest_points = 8);

// Gives `label` its text in `font`, shrunk where the text would not fit the label.
void SetFittingText(QLabel& label, const QString& text, const QFont& font);

// The same, with the measuring (which loads the font) left until the label is shown: the
// window is mapped first, and the fitted text is there for its first paint.
void SetFittingTextWhenShown(QLabel& label, const QString& text, const QFont& font);

}  // namespace verbarium::ui
