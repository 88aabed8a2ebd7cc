#include "ui/window_layout.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "base/settings.h"
#include "ui/pointer.h"

namespace verbarium::ui {

namespace {

constexpr double kDefaultDivisor = 1.75;

QSize ScreenSize(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return QSize(1024, 768);
  return screen->geometry().size();
}

// A window shown for the first time has no frame yet, so it is centred by its client area
// alone. This watcher centres it once more as soon as the window manager has framed it,
// provided it is still a normal window of WindowMode 0; then it goes.
class CentreWhenFramed : public QObject {
 public:
  CentreWhenFramed(QWidget& window, const base::Settings& settings)
      : QObject(&window), window_(window), settings_(settings) {
    setObjectName("CentreWhenFramed");
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || done_) return false;
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
      case QEvent::WindowActivate:
        break;
      default:
        return false;
    }
    if (window_.frameGeometry().size() == window_.size()) return false;  // not framed yet
    done_ = true;
    // Not from inside the event: a paint is no place to move a window.
    QMetaObject::invokeMethod(this, &CentreWhenFramed::Centre, Qt::QueuedConnection);
    return false;
  }

 private:
  void Centre() {
    if (settings_.WindowMode == 0 && window_.isVisible() && !window_.isMaximized() &&
        !window_.isMinimized()) {
      const QPoint corner =
          NormalWindowPosition(ScreenSize(window_), window_.frameGeometry().size());
      window_.move(std::max(0, corner.x()), std::max(0, corner.y()));
    }
    deleteLater();
  }

  QWidget& window_;
  const base::Settings& settings_;
  bool done_ = false;
};

}  // namespace

QPoint MaximizedPanelPosition(QSize screen, QSize panel, double divisor) {
  if (divisor <= 0) divisor = kDefaultDivisor;
  const double left = screen.width() / 2.0 - panel.width() / 2.0;
  const double top = screen.height() / 2.0 - panel.height() / divisor;
  return QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

QPoint NormalWindowPosition(QSize screen, QSize window) {
  const double left = screen.width() / 2.0 - window.width() / 2.0;
  const double top = screen.height() / 2.0 - window.height() / 2.0;
  return QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

QPoint KeepPanelInside(QPoint position, QSize area, QSize panel) {
  const int max_left = std::max(0, area.width() - panel.width());
  const int max_top = std::max(0, area.height() - panel.height());
  return QPoint(std::clamp(position.x(), 0, max_left), std::clamp(position.y(), 0, max_top));
}

void SetPanelFrame(QFrame& panel, FrameWidths widths) {
  if (widths.outer == 0 && widths.inner == 0) {
    panel.setFrameStyle(QFrame::NoFrame);
    panel.setLineWidth(0);
    panel.setMidLineWidth(0);
    return;
  }
  // The outer width is the raised bevel; the inner one is the flat border inside it,
  // which the panel's own colour already paints.
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(widths.outer);
  panel.setMidLineWidth(widths.inner);
}

void LayOutWindow(QWidget& window, QFrame& panel, const WindowDesign& design,
                  base::Settings& settings) {
  ShowArrow();
  if (window.isMinimized()) return;
  const QSize screen = ScreenSize(window);
  if (settings.WindowMode == 2) {
    if (!window.isMaximized()) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    SetPanelFrame(panel, design.maximized_frame);
    const QPoint wanted = MaximizedPanelPosition(screen, panel.size(), design.divisor);
    // The rule measures against the whole screen; a window whose client area is smaller
    // (title bar, menu bar, panels) must still show all of its panel.
    const QWidget* area = panel.parentWidget() != nullptr ? panel.parentWidget() : &window;
    panel.move(KeepPanelInside(wanted, area->size(), panel.size()));
  } else if (settings.WindowMode == 0) {
    if (window.isMaximized() || window.isFullScreen()) {
      window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    SetPanelFrame(panel, FrameWidths{0, 0});
    panel.move(0, 0);
    const QPoint corner = NormalWindowPosition(screen, window.frameGeometry().size());
    window.move(std::max(0, corner.x()), std::max(0, corner.y()));
    if (window.isVisible() && window.frameGeometry().size() == window.size() &&
        window.findChild<QObject*>("CentreWhenFramed", Qt::FindDirectChildrenOnly) == nullptr) {
      new CentreWhenFramed(window, settings);
    }
  }
}

void RecordWindowModeAndLayOut(QWidget& window, QFrame& panel, const WindowDesign& design,
                               base::Settings& settings) {
  // Resizes before the window is first shown are construction, not the student's doing.
  if (!window.isVisible() || window.isMinimized()) return;
  settings.WindowMode = window.isMaximized() ? 2 : 0;
  LayOutWindow(window, panel, design, settings);
}

}  // namespace verbarium::ui
