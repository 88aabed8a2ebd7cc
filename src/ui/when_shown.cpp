#include "ui/when_shown.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace verbarium::ui {

namespace {

class OnFirstShow : public QObject {
 public:
  OnFirstShow(QWidget& widget, std::function<void()> work)
      : QObject(&widget), work_(std::move(work)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        work_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void WhenShown(QWidget& widget, std::function<void()> work) {
  if (widget.isVisible()) {
    work();
    return;
  }
  new OnFirstShow(widget, std::move(work));
}

}  // namespace verbarium::ui
