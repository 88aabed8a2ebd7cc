#include "reference/class_report_window.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "base/atomic_file.h"
#include "progress/store.h"
#include "reference/class_report_captions.h"
#include "reference/class_report_html.h"
#include "reference/pdf_file.h"
#include "ui/text.h"

namespace verbarium::reference {

using ui::ToQt;

ClassReportWindow::ClassReportWindow(base::AppState& state, QWidget* parent)
    : DesignedWindow(kDesign, state, parent,
                     Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  SetCaptions(kClassReportCaptions);
  Read();
}

ClassReportWindow::~ClassReportWindow() {
  // A reading still under way ends before the window goes; what it posts is dropped with
  // the window's events.
  for (Reader& reader : readers_) reader.thread.join();
}

base::Language ClassReportWindow::language() const {
  return base::LanguageOf(app_state().settings);
}

QString ClassReportWindow::Caption(const char* name) const {
  return ToQt(ClassReportText(name, language()));
}

void ClassReportWindow::BuildControls() {
  QFrame& frame = panel();
  auto* column = new QVBoxLayout(&frame);
  auto* splitter = new QSplitter(&frame);

  auto* left = new QWidget(splitter);
  auto* inputs = new QVBoxLayout(left);
  inputs->setContentsMargins(0, 0, 0, 0);
  ClassReportInputs = new QListWidget(left);
  ClassReportInputs->setObjectName("ClassReportInputs");
  inputs->addWidget(ClassReportInputs, 1);
  ClassReportAddFiles = MakeButton("ClassReportAddFiles", {});
  ClassReportAddFolder = MakeButton("ClassReportAddFolder", {});
  ClassReportRemove = MakeButton("ClassReportRemove", {});
  for (QPushButton* button : {ClassReportAddFiles, ClassReportAddFolder, ClassReportRemove}) {
    button->setParent(left);
    inputs->addWidget(button);
  }
  ClassReportView = new QTextBrowser(splitter);
  ClassReportView->setObjectName("ClassReportView");
  ClassReportView->setOpenLinks(false);
  splitter->addWidget(left);
  splitter->addWidget(ClassReportView);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({ClassReportInputs->fontMetrics().averageCharWidth() * 32, 800});
  column->addWidget(splitter, 1);

  auto* buttons = new QHBoxLayout;
  ClassReportStatus = new QLabel(&frame);
  ClassReportStatus->setObjectName("ClassReportStatus");
  ClassReportStatus->setWordWrap(true);
  buttons->addWidget(ClassReportStatus, 1);
  ClassReportPrint = MakeButton("ClassReportPrint", {});
  ClassReportPdf = MakeButton("ClassReportPdf", {});
  ClassReportHtml = MakeButton("ClassReportHtml", {});
  ClassReportClose = MakeButton("ClassReportClose", {});
  for (QPushButton* button : {ClassReportPrint, ClassReportPdf, ClassReportHtml, ClassReportClose})
    buttons->addWidget(button);
  column->addLayout(buttons);

  // Enter in the list or the page presses nothing; Tab passes through the page.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  ClassReportView->setTabChangesFocus(true);
  QWidget* order[] = {ClassReportInputs, ClassReportAddFiles, ClassReportAddFolder,
                      ClassReportRemove, ClassReportView,     ClassReportPrint,
                      ClassReportPdf,    ClassReportHtml,     ClassReportClose};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(ClassReportAddFiles, &QPushButton::clicked, this, &ClassReportWindow::AskAddFiles);
  connect(ClassReportAddFolder, &QPushButton::clicked, this, &ClassReportWindow::AskAddFolder);
  connect(ClassReportRemove, &QPushButton::clicked, this,
          [this] { RemoveInput(ClassReportInputs->currentRow()); });
  connect(ClassReportPrint, &QPushButton::clicked, this, &ClassReportWindow::Print);
  connect(ClassReportPdf, &QPushButton::clicked, this, &ClassReportWindow::AskSavePdf);
  connect(ClassReportHtml, &QPushButton::clicked, this, &ClassReportWindow::AskSaveHtml);
  connect(ClassReportClose, &QPushButton::clicked, this, &QWidget::close);
}

void ClassReportWindow::CaptionsSet() {
  ClassReportInputs->setAccessibleName(Caption("ClassReportInputs.name"));
  ClassReportView->setAccessibleName(Caption("ClassReportWindow"));
  // The page is in the interface language too.
  if (report_) Show(shown_, *report_);
}

void ClassReportWindow::AddInputs(const std::vector<std::filesystem::path>& paths) {
  for (const std::filesystem::path& path : paths) {
    if (std::find(paths_.begin(), paths_.end(), path) != paths_.end()) continue;
    paths_.push_back(path);
    // The name the report gives, and where it comes from.
    ClassReportInputs->addItem(
        ToQt(progress::ParseClassInput(path.string()).name + "  \u2014  " + path.string()));
  }
  Read();
}

void ClassReportWindow::RemoveInput(int row) {
  if (row < 0 || row >= static_cast<int>(paths_.size())) return;
  paths_.erase(paths_.begin() + row);
  delete ClassReportInputs->takeItem(row);
  Read();
}

void ClassReportWindow::Read() {
  const bool any = !paths_.empty();
  for (QPushButton* button : {ClassReportRemove, ClassReportPrint, ClassReportPdf, ClassReportHtml})
    button->setEnabled(any);
  if (!any) {
    ++pending_;
    shown_ = pending_;
    report_.reset();
    html_.clear();
    ClassReportView->clear();
    ClassReportStatus->setText(Caption("ClassReportEmpty"));
    return;
  }
  ClassReportStatus->setText(Caption("ClassReportReading"));
  std::vector<progress::ClassInput> inputs;
  for (const std::filesystem::path& path : paths_) {
    inputs.push_back(progress::ParseClassInput(path.string()));
  }
  const int generation = ++pending_;
  std::erase_if(readers_, [](Reader& reader) {
    if (!reader.done->load()) return false;
    reader.thread.join();
    return true;
  });
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([this, generation, done, inputs = std::move(inputs)] {
    progress::ClassReport report = progress::MakeClassReport(inputs);
    QMetaObject::invokeMethod(
        this, [this, generation, report = std::move(report)]() mutable {
          Show(generation, std::move(report));
        },
        Qt::QueuedConnection);
    done->store(true);
  });
  readers_.push_back({std::move(thread), std::move(done)});
}

void ClassReportWindow::Show(int generation, progress::ClassReport report) {
  // An older reading that ends after a newer one was asked for is not shown.
  if (generation != pending_) return;
  shown_ = generation;
  html_ = reference::ClassReportHtml(report, language(), base::CaseOrderOf(app_state().settings));
  report_ = std::move(report);
  ClassReportView->setHtml(ToQt(html_));
  ClassReportStatus->clear();
  emit ReportShown();
}

// File windows of the window's own, opened without a nested loop and gone when closed:
// the teacher may pick several files at once, or a folder.
void ClassReportWindow::AskAddFiles() {
  if (files_window_) {
    files_window_->raise();
    return;
  }
  files_window_ = new QFileDialog(this, Caption("ClassReportPick"));
  files_window_->setObjectName("ClassReportFiles");
  files_window_->setAttribute(Qt::WA_DeleteOnClose);
  files_window_->setFileMode(QFileDialog::ExistingFiles);
  files_window_->setNameFilters({Caption("ClassReportPick") + " (*.sqlite *.csv)", "* (*)"});
  connect(files_window_, &QFileDialog::filesSelected, this, [this](const QStringList& files) {
    std::vector<std::filesystem::path> paths;
    for (const QString& file : files) paths.emplace_back(file.toStdString());
    AddInputs(paths);
  });
  files_window_->open();
}

void ClassReportWindow::AskAddFolder() {
  if (folder_window_) {
    folder_window_->raise();
    return;
  }
  folder_window_ = new QFileDialog(this, Caption("ClassReportPick"));
  folder_window_->setObjectName("ClassReportFolders");
  folder_window_->setAttribute(Qt::WA_DeleteOnClose);
  folder_window_->setFileMode(QFileDialog::Directory);
  folder_window_->setOption(QFileDialog::ShowDirsOnly);
  connect(folder_window_, &QFileDialog::fileSelected, this,
          [this](const QString& folder) { AddInputs({folder.toStdString()}); });
  folder_window_->open();
}

bool ClassReportWindow::PrintTo(QPagedPaintDevice& device) {
  if (!report_) return false;
  QTextDocument document;
  document.setHtml(ToQt(html_));
  document.print(&device);
  return true;
}

bool ClassReportWindow::IsInput(const QString& path) const {
  std::error_code error;
  const std::filesystem::path target = path.toStdString();
  return std::any_of(paths_.begin(), paths_.end(), [&](const std::filesystem::path& input) {
    return std::filesystem::equivalent(target, input, error) ||
           std::filesystem::equivalent(target, input / progress::kStoreFileName, error);
  });
}

bool ClassReportWindow::SavePdf(const QString& path) {
  // An input is never written over.
  if (IsInput(path)) return false;
  return WritePdfFile(path, Caption("ClassReportWindow"),
                      [this](QPdfWriter& writer) { return PrintTo(writer); });
}

bool ClassReportWindow::SaveHtml(const QString& path) {
  return report_ && !IsInput(path) && base::WriteFileAtomically(path.toStdString(), html_);
}

void ClassReportWindow::Print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void ClassReportWindow::AskSavePdf() {
  const QString path = QFileDialog::getSaveFileName(this, Caption("ClassReportPdf").remove('&'),
                                                    "class.pdf", "PDF (*.pdf)");
  if (!path.isEmpty() && !SavePdf(path)) {
    QMessageBox::warning(this, Caption("ClassReportWindow"), Caption("ClassReportNotSaved"));
  }
}

void ClassReportWindow::AskSaveHtml() {
  const QString path = QFileDialog::getSaveFileName(this, Caption("ClassReportHtml").remove('&'),
                                                    "class.html", "HTML (*.html)");
  if (!path.isEmpty() && !SaveHtml(path)) {
    QMessageBox::warning(this, Caption("ClassReportWindow"), Caption("ClassReportNotSaved"));
  }
}

ClassReportExercise::~ClassReportExercise() { delete window_.data(); }

void ClassReportExercise::Open() {
  if (!window_) window_ = new ClassReportWindow(state_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace verbarium::reference
