#include "app/about.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/artwork.h"
#include "ui/help.h"
#include "ui/pointer.h"
#include "ui/twips.h"
#include "ui/window_layout.h"

namespace verbarium::app {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

About::About(base::AppState& state, QWidget* main_window)
    : QDialog(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("About");
  setWindowTitle("About Verbarium");
  setModal(false);
  const QSize size = ui::TwipsSize(4560, 5550);
  setFixedSize(size);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  QFont font("Arial");
  font.setBold(true);
  font.setItalic(true);
  font.setPointSize(9);
  setFont(font);

  const int width = size.width();
  Label1 = MakeLabel(this, "Label1", "Verbarium", QRect(10, 14, width - 20, 46));
  QFont title("Times New Roman");
  title.setPointSize(24);
  title.setBold(true);
  title.setItalic(false);
  Label1->setFont(title);
  QPalette blue = Label1->palette();
  blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
  Label1->setPalette(blue);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry((width - 32) / 2, 70, 32, 32);
  Image1->setPixmap(ui::ProgramIcon().pixmap(32, 32));

  Label2 = MakeLabel(this, "Label2", "Version VI", QRect(10, 114, width - 20, 24));
  QFont version = font;
  version.setPointSize(11);
  Label2->setFont(version);

  EditionLabel = MakeLabel(this, "EditionLabel",
                           "Latin grammar drills for students and their teachers: "
                           "declensions, conjugations, pronouns, quiz and vocabulary.",
                           QRect(16, 150, width - 32, 64));
  ContactLabel = MakeLabel(this, "ContactLabel",
                           "Word lists and settings live in the working folder. "
                           "Questions about the words you drill go to your teacher; "
                           "F1 opens the help, with the formats of every file.",
                           QRect(16, 224, width - 32, 76));
  QFont small = font;
  small.setPointSize(8);
  EditionLabel->setFont(small);
  ContactLabel->setFont(small);

  Command1 = new QPushButton("&OK", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry((width - 96) / 2, size.height() - 50, 96, 32);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &About::accept);

  ui::InstallHelpKey(*this, state.folder, kHelpTopic);

  // Loading: centred on the screen once; afterwards the window keeps its place.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screen_size = screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
  const QPoint corner = ui::NormalWindowPosition(screen_size, frameGeometry().size());
  move(std::max(0, corner.x()), std::max(0, corner.y()));
  ui::ShowArrow();
}

void About::ShowAbout() {
  // A window already on the screen gets no new paint, which would give back the arrow.
  const bool was_visible = isVisible();
  // A window the student minimized comes back where it was, not as a button on the task bar.
  if (isMinimized()) {
    showNormal();
  } else {
    show();
  }
  raise();
  activateWindow();
  if (was_visible) ui::ShowArrow();
}

void About::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui::ShowArrow();
}

void About::accept() {
  hide();
  ui::ShowArrow();
}

void About::reject() { accept(); }

}  // namespace verbarium::app
