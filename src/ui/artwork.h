#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace verbarium::ui {

// The program's own pictures, compiled in. `name` is the file name of the picture in
// data/, e.g. "title.svg", "banner_conjugation.svg". Pictures that other windows bring
// in resources of their own are found under their ":/..." path instead.
// A picture that does not exist renders as an empty pixmap of `size`.
QPixmap RenderArtwork(const QString& name, QSize size);

// The window icon, also shown by the About window.
QIcon ProgramIcon();

}  // namespace verbarium::ui
