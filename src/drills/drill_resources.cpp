#include "drills/drill_resources.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtGlobal>

#include "ui/accessibility.h"

// The resources live in a static library: they must be registered by name before use.
static void RegisterDrillResources() { Q_INIT_RESOURCE(drills); }

namespace verbarium::drills {

namespace {

void EnsureRegistered() {
  static const bool registered = [] {
    RegisterDrillResources();
    return true;
  }();
  (void)registered;
}

}  // namespace

QString DeclensionBannerPath() {
  EnsureRegistered();
  return ":/drills/banner_declension.svg";
}

QString PronounBannerPath() {
  EnsureRegistered();
  return ":/drills/banner_pronoun.svg";
}

QLabel* MakePicture(const QString& path, const QRect& geometry, QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(geometry);
  QPixmap pixmap(geometry.size());
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(path);
  if (renderer.isValid()) {
    QPainter painter(&pixmap);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter);
  }
  picture->setPixmap(pixmap);
  picture->setAlignment(Qt::AlignCenter);
  // The pictures only decorate; what they show is said by the captions beside them.
  ui::HideFromAccessibility(*picture);
  return picture;
}

}  // namespace verbarium::drills
