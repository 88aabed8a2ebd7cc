#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/app_state.h"
#include "drills/exercise.h"
#include "progress/class_report.h"
#include "ui/designed_window.h"

class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;

namespace verbarium::reference {

// The teacher's view of a class: the inputs picked (students' working folders, their
// progress.sqlite files or progress CSV files) and the report made of them, the page
// `verbarium-lexicon class --html` writes, shown, printed and saved as PDF or HTML. The
// inputs are read on a thread of their own each time the list changes; the window stays
// live meanwhile and shows the newest report it was given.
class ClassReportWindow : public ui::DesignedWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "ClassReportWindow",
      .panel_name = "ClassReportFrame",
      .width_twips = 15000,
      .height_twips = 10500,
      .divisor = 1.75,
      .help_topic = 19,
  };

  explicit ClassReportWindow(base::AppState& state, QWidget* parent = nullptr);
  ~ClassReportWindow() override;

  // Adds inputs and reads them all again.
  void AddInputs(const std::vector<std::filesystem::path>& paths);
  void RemoveInput(int row);

  // What the tests read.
  QListWidget* inputs() const { return ClassReportInputs; }
  QTextBrowser* view() const { return ClassReportView; }
  bool reading() const { return pending_ != shown_; }
  const std::optional<progress::ClassReport>& report() const { return report_; }
  const std::string& html() const { return html_; }
  // The file windows of Add Files and Add Folder while they are open.
  QFileDialog* file_window() const { return files_window_.data(); }
  QFileDialog* folder_window() const { return folder_window_.data(); }

  bool PrintTo(QPagedPaintDevice& device);
  bool SavePdf(const QString& path);
  bool SaveHtml(const QString& path);

 signals:
  // A report was made and is shown.
  void ReportShown();

 protected:
  void CaptionsSet() override;

 private:
  void BuildControls();
  void Read();
  void Show(int generation, progress::ClassReport report);
  void AskAddFiles();
  void AskAddFolder();
  void Print();
  void AskSavePdf();
  void AskSaveHtml();
  QString Caption(const char* name) const;
  base::Language language() const;
  // Whether `path` is one of the inputs (or the store of an input folder).
  bool IsInput(const QString& path) const;

  QListWidget* ClassReportInputs = nullptr;
  QPushButton* ClassReportAddFiles = nullptr;
  QPushButton* ClassReportAddFolder = nullptr;
  QPushButton* ClassReportRemove = nullptr;
  QTextBrowser* ClassReportView = nullptr;
  QLabel* ClassReportStatus = nullptr;
  QPushButton* ClassReportPrint = nullptr;
  QPushButton* ClassReportPdf = nullptr;
  QPushButton* ClassReportHtml = nullptr;
  QPushButton* ClassReportClose = nullptr;

  QPointer<QFileDialog> files_window_;
  QPointer<QFileDialog> folder_window_;
  std::vector<std::filesystem::path> paths_;
  // The readings started: each is joined once it is done, the rest when the window goes.
  struct Reader {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Reader> readers_;
  int pending_ = 0;  // the generation of the last read asked for
  int shown_ = 0;    // the generation shown
  std::optional<progress::ClassReport> report_;
  std::string html_;
};

// File → Class Report...: the Class Report window beside the main window, which stays; a
// second command brings the open window forward.
class ClassReportExercise : public drills::Exercise {
 public:
  explicit ClassReportExercise(base::AppState& state) : state_(state) {}
  ~ClassReportExercise() override;

  Opening opening() const override { return {false, std::nullopt, false}; }
  void Open() override;

  ClassReportWindow* window() const { return window_.data(); }

 private:
  base::AppState& state_;
  QPointer<ClassReportWindow> window_;
};

}  // namespace verbarium::reference
