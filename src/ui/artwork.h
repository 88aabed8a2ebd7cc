#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

namespace verbarium::ui {

// The program's own pictures, compiled in. `name` is the file name of the picture in
// data/, e.g. "title.svg", "banner_conjugation.svg". Pictures that other windows bring
// in resources of their own are found under their ":/..." path instead.
// A picture that does not exist renders as an empty pixmap of `size`.
QPixmap RenderArtwork(const QString& name, QSize size);

// The window icon, also shown by the About window. Rendered once for the whole run.
QIcon ProgramIcon();

// Gives `label` the picture `name` at the label's size as soon as the event loop runs after
// the label is first shown, rather than at once: start-up shows its window first and paints
// the title picture a moment later.
void SetArtworkWhenShown(QLabel& label, const QString& name);

}  // namespace verbarium::ui
