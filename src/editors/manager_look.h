#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace verbarium::editors {

// The managers' look: white text on mid grey (&H808080), lists and boxes white.
void ColourManager(QWidget& window, QWidget& panel);
QListWidget* MakeList(QWidget& parent, const char* name, const QRect& geometry,
                      const QString& accessible_name);
QGroupBox* MakeFrame(QWidget& parent, const char* name, const QRect& geometry);
// A label that shows a completed form or a caption.
QLabel* MakeFormLabel(QWidget& parent, const QRect& geometry);
QLineEdit* MakeBox(QWidget& parent, const QString& name, const QRect& geometry,
                   const QString& accessible_name);

}  // namespace verbarium::editors
