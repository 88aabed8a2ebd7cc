#include "ui/artwork.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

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

namespace {

class ArtworkOnShow : public QObject {
 public:
  ArtworkOnShow(QLabel& label, QString name) : QObject(&label), name_(std::move(name)) {
    label.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        auto* label = static_cast<QLabel*>(parent());
        label->setPixmap(RenderArtwork(name_, label->size()));
        deleteLater();
      });
    }
    return false;
  }

 private:
  QString name_;
};

}  // namespace

void SetArtworkWhenShown(QLabel& label, const QString& name) {
  if (label.isVisible()) {
    label.setPixmap(RenderArtwork(name, label.size()));
    return;
  }
  new ArtworkOnShow(label, name);
}

}  // namespace verbarium::ui
