#include "ui/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: nothing would pull them into the program
// unless someone asks for them by name.
static void InitArtworkResources() { Q_INIT_RESOURCE(verbarium); }

namespace verbarium::ui {

namespace {

QString ResourcePath(const QString& name) {
  if (name.startsWith(':')) return name;
  return QStringLiteral(":/artwork/") + name;
}

}  // namespace

QPixmap RenderArtwork(const QString& name, QSize size) {
  static const bool initialised = (InitArtworkResources(), true);
  (void)initialised;
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(ResourcePath(name));
  if (!renderer.isValid()) return pixmap;
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64}) {
    icon.addPixmap(RenderArtwork("verbarium_icon.svg", QSize(side, side)));
  }
  return icon;
}

}  // namespace verbarium::ui
