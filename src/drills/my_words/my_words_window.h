#pragma once

#include <QPointer>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "drills/my_words/word_drill.h"
#include "ui/designed_window.h"
#include "words/word_file.h"

class QCheckBox;
class QComboBox;
class QElapsedTimer;
class QFileDialog;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace verbarium::drills {

class Session;
class WordsDrillWindow;

// What "My Words" needs from the program beyond the drills: reading a file of any list
// format as words, and the vocabulary test over cards.
struct MyWordsServices {
  std::function<words::WordFile(const std::filesystem::path&)> open_words;
  // Opens the vocabulary test on `cards` (word, meaning) named after `file`.
  std::function<void(const std::vector<std::pair<std::string, std::string>>& cards,
                     const std::filesystem::path& file)>
      drill_meanings;
  // Told the words of the lessons chosen whenever Start is pressed: what the quizzes'
  // "From My Words" draws from.
  std::function<void(const std::vector<paradigm::Word>& words)> lessons_chosen;
};

// "My Words": the word file (or a list opened as words), its lessons (several, or all),
// and what to drill. A file is read after the window shows, away from the event loop,
// with a progress bar once it takes longer than half a second.
class MyWordsWindow : public ui::DesignedWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "MyWords",
      .panel_name = "MyWordsFrame",
      .width_twips = 9000,
      .height_twips = 6600,
      .divisor = 1.85,
      .fixed_size = true,
  };

  MyWordsWindow(Session& session, MyWordsServices services);
  ~MyWordsWindow() override;

  // Reads `path` (a .words file or a list) as the words drilled; returns at once.
  void Load(const std::filesystem::path& path);
  // Whether a file is being read.
  bool loading() const { return loading_.valid(); }
  // Waits for the reading to end and shows it (for tests).
  void FinishLoading();
  const words::WordFile& words() const { return file_; }

  // The drill as chosen in the window.
  WordDrillChoice Choice() const;
  // The chosen lessons (all when none is selected).
  std::vector<std::string> ChosenLessons() const;
  // Start: the chosen drill over the chosen lessons' words.
  void Start();
  // Close: back to the main window.
  void Close();

  WordsDrillWindow* drill_window() const;

  QComboBox* MyWordsFile = nullptr;
  QPushButton* MyWordsOpen = nullptr;
  QListWidget* MyWordsLessons = nullptr;
  QListWidget* MyWordsKind = nullptr;
  QComboBox* MyWordsGender = nullptr;
  QCheckBox* MyWordsComparison = nullptr;
  QCheckBox* MyWordsActive = nullptr;
  QCheckBox* MyWordsPassive = nullptr;
  QListWidget* MyWordsTenses = nullptr;
  QLabel* MyWordsStatus = nullptr;
  QPlainTextEdit* MyWordsRefused = nullptr;
  QProgressBar* MyWordsProgress = nullptr;
  QPushButton* MyWordsStart = nullptr;
  QPushButton* MyWordsClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  // The title bar's close is Close; a close the program asks for only hides the window.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void CaptionsSet() override;

 private:
  void FillFiles();
  void FileChosen(int index);
  void PollLoading();
  void ShowFile();
  void KindChanged();
  void OpenList();

  Session& session_;
  MyWordsServices services_;
  std::vector<std::filesystem::path> files_;
  words::WordFile file_;
  std::filesystem::path file_path_;
  std::future<words::WordFile> loading_;
  std::shared_ptr<std::atomic<double>> progress_;
  QTimer* poll_ = nullptr;
  std::unique_ptr<QElapsedTimer> since_;
  bool filled_ = false;
  QPointer<QFileDialog> loader_;
  QPointer<WordsDrillWindow> drill_;
};

}  // namespace verbarium::drills
