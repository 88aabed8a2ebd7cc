#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace verbarium::ui {

namespace {

constexpr const char* kHiddenProperty = "verbariumA11yHidden";
constexpr const char* kFiltersProperty = "verbariumA11yFilters";
constexpr const char* kPressableProperty = "verbariumA11yPressable";
constexpr const char* kNotificationProperty = "verbariumA11yNotification";

bool Has(const QObject& object, const char* property) { return object.property(property).toBool(); }

// A label that shows a picture and says nothing: decoration.
bool IsBarePicture(const QWidget& widget) {
  const auto* label = qobject_cast<const QLabel*>(&widget);
  return label != nullptr && label->text().isEmpty() && label->accessibleName().isEmpty() &&
         !label->pixmap().isNull();
}

// The accessible children of `widget` as Qt lists them (widgets that are no windows),
// less the hidden ones and the bare pictures.
QList<QWidget*> ShownChildren(const QWidget& widget) {
  QList<QWidget*> children;
  for (QObject* object : widget.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child == nullptr || child->isWindow() || Has(*child, kHiddenProperty) ||
        IsBarePicture(*child)) {
      continue;
    }
    children.append(child);
  }
  return children;
}

// A container that leaves its hidden children out.
class FilteringContainer : public QAccessibleWidget {
 public:
  explicit FilteringContainer(QWidget* widget)
      : QAccessibleWidget(widget, qobject_cast<QGroupBox*>(widget) != nullptr
                                      ? QAccessible::Grouping
                                      : QAccessible::Pane) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      if (auto* group = qobject_cast<QGroupBox*>(widget())) return group->title();
    }
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return static_cast<int>(ShownChildren(*widget()).size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = ShownChildren(*widget());
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    auto* object = qobject_cast<QWidget*>(child->object());
    return object != nullptr ? static_cast<int>(ShownChildren(*widget()).indexOf(object)) : -1;
  }
};

// Holds the press of a pressable label.
class PressHandler : public QObject {
 public:
  PressHandler(QLabel& label, std::function<void()> press)
      : QObject(&label), press_(std::move(press)) {
    setObjectName("verbariumPressHandler");
  }
  void Press() const {
    if (press_) press_();
  }

 private:
  std::function<void()> press_;
};

class PressableLabel : public QAccessibleWidget {
 public:
  explicit PressableLabel(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) {
      if (auto* label = qobject_cast<QLabel*>(widget())) text = label->text().remove('&').trimmed();
    }
    return text;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    if (auto* handler = widget()->findChild<PressHandler*>("verbariumPressHandler",
                                                           Qt::FindDirectChildrenOnly)) {
      // Not from inside the bus call: the press may pause.
      QPointer<PressHandler> guard = handler;
      QMetaObject::invokeMethod(
          handler,
          [guard] {
            if (guard) guard->Press();
          },
          Qt::QueuedConnection);
    }
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction()) return {};
    auto* label = qobject_cast<QLabel*>(widget());
    if (label == nullptr) return {};
    const qsizetype amp = label->text().indexOf('&');
    if (amp < 0 || amp + 1 >= label->text().size()) return {};
    return {QStringLiteral("Alt+") + label->text().at(amp + 1)};
  }
};

class NotificationWindow : public QAccessibleWidget {
 public:
  explicit NotificationWindow(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) {
      if (auto* label = widget()->findChild<QLabel*>()) text = label->text();
    }
    return text;
  }
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (Has(*widget, kPressableProperty)) return new PressableLabel(widget);
  if (Has(*widget, kNotificationProperty)) return new NotificationWindow(widget);
  // A plain frame is a panel holding controls, and may hold a picture.
  if (Has(*widget, kFiltersProperty) || class_name == QLatin1String("QFrame")) {
    return new FilteringContainer(widget);
  }
  return nullptr;
}

void EnsureFactory() {
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
}

// Forgets the interface Qt may already have made for `object` (an accessibility event
// of its construction makes one), so that the next query goes through the factory.
void Renew(QObject& object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
  if (iface == nullptr) return;
  const bool ours = dynamic_cast<FilteringContainer*>(iface) != nullptr ||
                    dynamic_cast<PressableLabel*>(iface) != nullptr ||
                    dynamic_cast<NotificationWindow*>(iface) != nullptr;
  if (!ours) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

void HideFromAccessibility(QWidget& widget) {
  EnsureFactory();
  widget.setProperty(kHiddenProperty, true);
  QWidget* parent = widget.parentWidget();
  if (parent == nullptr || Has(*parent, kFiltersProperty)) return;
  parent->setProperty(kFiltersProperty, true);
  Renew(*parent);
}

bool IsHiddenFromAccessibility(const QWidget& widget) { return Has(widget, kHiddenProperty); }

void PassOverBarePictures() { EnsureFactory(); }

void MakePressable(QLabel& label, std::function<void()> press) {
  EnsureFactory();
  new PressHandler(label, std::move(press));
  label.setProperty(kPressableProperty, true);
  Renew(label);
}

void MarkAsNotification(QWidget& window) {
  EnsureFactory();
  window.setProperty(kNotificationProperty, true);
  Renew(window);
}

QWidget* MakeAnnouncer(QWidget& window) {
  auto* announcer = new QWidget(&window);
  announcer->setObjectName("verbariumAnnouncer");
  // One transparent pixel in the corner: shown, so that its showing is heard, but never
  // seen, and it takes neither the focus nor the mouse.
  announcer->setGeometry(0, 0, 1, 1);
  announcer->setFocusPolicy(Qt::NoFocus);
  announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
  announcer->hide();
  MarkAsNotification(*announcer);
  return announcer;
}

void Announce(QWidget& announcer, const QString& text) {
  if (text.trimmed().isEmpty()) return;
  announcer.hide();
  announcer.setAccessibleName(text);
  // Each showing is a new announcement, even of the same text.
  announcer.show();
}

void LabelForAccessibility(QWidget& widget, const QString& text) {
  QWidget* parent = widget.parentWidget();
  if (parent == nullptr) return;
  const QString name = widget.objectName() + QStringLiteral("AccessibleLabel");
  auto* label = parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
  if (label == nullptr) {
    label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    label->setBuddy(&widget);
    // The relation names the control; the label itself is nothing to visit.
    HideFromAccessibility(*label);
  }
  label->setText(text);
}

void DescribeByCurrentEntry(QComboBox& list) {
  const auto describe = [&list] {
    if (list.accessibleDescription() == list.currentText()) return;
    list.setAccessibleDescription(list.currentText());
    QAccessibleEvent changed(&list, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    // Changed from the keyboard with the list closed: Orca says nothing of it by itself.
    if (!list.hasFocus() || list.view()->isVisible()) return;
    QWidget* window = list.window();
    auto* announcer = window->findChild<QWidget*>("verbariumAnnouncer", Qt::FindDirectChildrenOnly);
    if (announcer == nullptr) announcer = MakeAnnouncer(*window);
    Announce(*announcer, list.currentText());
  };
  describe();
  QObject::connect(&list, &QComboBox::currentIndexChanged, &list, describe);
}

void SetAccessibleText(QWidget& widget, const QString& name, const QString& description) {
  if (widget.accessibleName() != name) widget.setAccessibleName(name);
  if (!description.isEmpty() && widget.accessibleDescription() != description) {
    widget.setAccessibleDescription(description);
  }
}

}  // namespace verbarium::ui
