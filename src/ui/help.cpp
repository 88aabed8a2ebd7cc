#include "ui/help.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <algorithm>

namespace verbarium::ui {

namespace {

constexpr const char* kHelpFileName = "grammix.html";

// The one help viewer of the run; made on first use, gone when the student closes it.
QPointer<QTextBrowser>& Viewer() {
  static QPointer<QTextBrowser> viewer;
  return viewer;
}

// The viewer with a Close button below the text; Escape and Ctrl+W close it too.
class HelpViewer : public QTextBrowser {
 public:
  HelpViewer() : close_(new QPushButton(QStringLiteral("&Close"), this)) {
    close_->setObjectName("HelpClose");
    close_->setAutoDefault(false);
    QObject::connect(close_, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
      auto* shortcut = new QShortcut(keys, this);
      shortcut->setContext(Qt::WindowShortcut);
      QObject::connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    PlaceButton();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTextBrowser::resizeEvent(event);
    PlaceButton();
  }

 private:
  // The button stands in a strip below the text, at the text's right edge.
  void PlaceButton() {
    const QSize hint = close_->sizeHint().expandedTo(QSize(88, 0));
    const int strip = hint.height() + 12;
    setViewportMargins(0, 0, 0, strip);
    const QRect text = viewport()->geometry();
    close_->setGeometry(text.right() - hint.width() - 6, text.bottom() + 7, hint.width(),
                        hint.height());
  }

  QPushButton* close_;
};

QTextBrowser& MakeViewer() {
  auto* viewer = new HelpViewer();
  viewer->setObjectName("HelpViewer");
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setWindowTitle("Verbarium Help");
  viewer->setOpenLinks(true);
  viewer->setOpenExternalLinks(false);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size(760, 640);
  viewer->resize(size);
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    viewer->move(area.x() + std::max(0, area.width() - size.width()) / 2,
                 area.y() + std::max(0, area.height() - size.height()) / 2);
  }
  // F1 inside the viewer goes back to the contents.
  auto* contents_key = new QShortcut(QKeySequence(Qt::Key_F1), viewer);
  QObject::connect(contents_key, &QShortcut::activated, viewer, [viewer] {
    QUrl url = viewer->source();
    url.setFragment(QString());
    viewer->setSource(url);
    viewer->verticalScrollBar()->setValue(0);
  });
  Viewer() = viewer;
  return *viewer;
}

}  // namespace

QString HelpAnchor(int topic) {
  return topic <= 0 ? QStringLiteral("contents") : QStringLiteral("topic%1").arg(topic);
}

void OpenHelp(const std::filesystem::path& folder, int topic) {
  const QFileInfo file(QString::fromStdString((folder / kHelpFileName).string()));
  if (!file.isFile() || !file.isReadable()) return;
  QTextBrowser& viewer = Viewer() ? *Viewer() : MakeViewer();
  QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
  if (viewer.source().adjusted(QUrl::RemoveFragment) != url) {
    viewer.setSource(url);
  }
  // A help command that opens nothing visible would look like a dead key: the viewer
  // always comes up as a normal window in front.
  if (viewer.isMinimized()) {
    viewer.showNormal();
  } else {
    viewer.show();
  }
  viewer.raise();
  viewer.activateWindow();
  if (topic <= 0) {
    viewer.verticalScrollBar()->setValue(0);  // the contents open the document
  } else {
    viewer.scrollToAnchor(HelpAnchor(topic));
  }
}

void InstallHelpKey(QWidget& window, const std::filesystem::path& folder, int topic) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  key->setObjectName("HelpKey");
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &window,
                   [folder, topic] { OpenHelp(folder, topic); });
}

QTextBrowser* HelpViewerWindow() { return Viewer().data(); }

}  // namespace verbarium::ui
