#pragma once

#include <QProxyStyle>

namespace verbarium::ui {

// The platform's own style, except that the menu bar's overflow button gets an icon that is
// read only when it is first drawn. Qt asks for that icon as a menu bar is made, and the
// first image it reads loads every image-format plug-in: milliseconds before the first
// window, for a button that a main window of the designed size never shows.
class StartUpStyle : public QProxyStyle {
 public:
  StartUpStyle();

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace verbarium::ui
