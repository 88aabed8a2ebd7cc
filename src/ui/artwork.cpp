#include "ui/artwork.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/accessibility.h"
#include "ui/when_shown.h"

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
  // Kept for the run and never destroyed: pixmaps must not outlive the application object.
  static const QIcon* const icon = [] {
    auto* made = new QIcon;
    for (int side : {16, 24, 32, 48, 64}) {
      made->addPixmap(RenderArtwork("verbarium_icon.svg", QSize(side, side)));
    }
    return made;
  }();
  return *icon;
}

void SetArtworkWhenShown(QLabel& label, const QString& name) {
  // The artwork decorates; screen readers pass it by.
  HideFromAccessibility(label);
  WhenShown(label, [&label, name] { label.setPixmap(RenderArtwork(name, label.size())); });
}

}  // namespace verbarium::ui
