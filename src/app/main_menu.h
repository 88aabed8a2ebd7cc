#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "base/app_state.h"
#include "progress/progress_texts.h"
#include "ui/designed_window.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace verbarium::ui {
class SoundDevice;
}

namespace verbarium::drills {
class Session;
}

namespace verbarium::app {

class About;
class DelayInterval;

// The exercises and tools the main window opens. Each plugs itself in with
// MainMenu::SetExerciseOpener (app/exercises.cpp registers them); the main window knows
// none of them.
enum class Exercise {
  Declension,   // DeclensionButton, FileDecl: shows DeclinationChoose
  Conjugation,  // ConjugationButton, FileConj: shows ConjugationChoose
  Pronouns,     // PronounButton, FilePron: shows PronounChooser
  Quiz,         // QuizButton: shows Probatio
  Vocabulary,   // VocabularyButton, MainVocabulary: shows Vcabtester
  NounQuiz,     // FileNounQuiz: shows NounQuiz
  NounManager,  // FileNounManager (hidden): shows NounHandler
  VerbManager,  // FileVerbManager (hidden): shows VerbManager
  ListEditor,   // FileVcabManager (hidden): shows VcabManager
  Tables,       // FileTables: shows TablesWindow
  Progress,        // FileProgress: shows ProgressWindow
  ExportProgress,  // FileExportProgress: writes the progress as CSV
  ClassReport,     // FileClassReport: shows ClassReportWindow
  MyWords,         // FileMyWords: shows MyWordsWindow
};
inline constexpr int kExerciseCount = 14;

// The program's first and central window.
class MainMenu : public QMainWindow {
  Q_OBJECT
 public:
  // The design record: designed size in twips, panel, layout divisor.
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "MainMenu",
      .panel_name = "BigFrame",
      .width_twips = 6960,
      .height_twips = 5610,
      .divisor = 1.75,
  };

  // Loads: reads the settings and the lexicon of state.folder, then applies the settings
  // (menus, window state, captions, start-up sound).
  explicit MainMenu(base::AppState& state, QWidget* parent = nullptr);
  ~MainMenu() override;

  // The command of `which` calls `open`, which takes the steps before the exercise opens
  // (drills::Session::Open). Until an opener is set the command changes nothing the
  // student can see.
  void SetExerciseOpener(Exercise which, std::function<void()> open);

  // What the load step found in the files.
  const base::StartUpReport& start_up_report() const { return start_up_report_; }

  // Puts the settings into the check marks, the window state, the captions and the sound
  // device, and asks for the start-up sound.
  void ApplySettings();
  // Applies the caption table for InterfaceLanguage; Italian and unknown values change
  // nothing.
  void SetMainCaptions();

  // Keep My Progress works on `session`'s store, and the store opens after the first
  // paint; the sentences about it are shown from here. Without a session the check item
  // only holds the preference.
  void AttachSession(drills::Session& session);

  // The exit sequence of ExitButton and FileExit.
  void ExitProgram();

  // How the program ends, after the exit sequence or when the window is closed; by
  // default the event loop quits. Tests put their own here.
  void SetProgramEnder(std::function<void()> end) { end_program_ = std::move(end); }
  // Asked before the exit commands or a close end the program: false holds the end back
  // (an exercise asks about unsaved work first) and `resume` is called to end it later.
  using EndGuard = std::function<bool(std::function<void()> resume)>;
  void SetEndGuard(EndGuard guard) { end_guard_ = std::move(guard); }

  ui::SoundDevice& sound_device() { return *MMControl1; }
  // The dialogs, once loaded; nullptr before.
  DelayInterval* delay_interval() const;
  About* about() const;

  // The exercise commands, as the buttons and menu entries run them.
  void RunExercise(Exercise which);

  // Whether the program has ended (all windows hidden, the ender called).
  bool HasEnded() const { return ended_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanel();
  void BuildMenus();
  void Paint();
  void EndProgram();

  // The Options commands.
  void ToggleSaveSettings();
  void ToggleVowelLength();
  void ToggleSoundEffects();
  void ToggleKeepProgress();
  void ToggleAcceptJAndV();
  // What goes wrong with the store as it opens (with the first exercise) or is written, once.
  void ShowProgressNotice(progress::Notice notice, const std::string& file);
  void ShowDelayDialog();
  void ChooseCaseOrder(base::CaseOrder order);
  void ChooseDrillOrder(base::DrillOrder order);
  void ChooseLanguage(base::Language language);
  void ShowAbout();
  void ShowHelp();
  void CheckCaseOrder();
  void CheckDrillOrder();
  void CheckLanguage();

  base::AppState& state_;
  base::StartUpReport start_up_report_;
  std::array<std::function<void()>, kExerciseCount> openers_;
  std::function<void()> end_program_;
  EndGuard end_guard_;
  bool ending_ = false;  // the exit sequence has begun
  bool ended_ = false;
  drills::Session* session_ = nullptr;

  QFrame* BigFrame = nullptr;
  QFrame* SSPanel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QFrame* Line2 = nullptr;
  QFrame* Line3 = nullptr;
  QFrame* Line4 = nullptr;
  QFrame* Line5 = nullptr;
  QLabel* VersionLabel = nullptr;
  QFrame* Frame2 = nullptr;
  QPushButton* DeclensionButton = nullptr;
  QPushButton* ConjugationButton = nullptr;
  QPushButton* PronounButton = nullptr;
  QPushButton* VocabularyButton = nullptr;
  QPushButton* ExitButton = nullptr;
  QPushButton* QuizButton = nullptr;
  ui::SoundDevice* MMControl1 = nullptr;

  QMenu* FileChoices = nullptr;
  QAction* FileDecl = nullptr;
  QAction* FileConj = nullptr;
  QAction* FilePron = nullptr;
  QAction* FileNounQuiz = nullptr;
  QAction* FileTables = nullptr;
  QAction* FileMyWords = nullptr;
  QAction* FileProgress = nullptr;
  QAction* FileExportProgress = nullptr;
  QAction* FileClassReport = nullptr;
  QAction* FileExit = nullptr;
  QMenu* Config = nullptr;
  QAction* FileNounManager = nullptr;
  QAction* FileVerbManager = nullptr;
  QAction* FileVcabManager = nullptr;
  QMenu* MainOptions = nullptr;
  QAction* SaveSettings = nullptr;
  QAction* VowelLengthVal = nullptr;
  QAction* SoundStatus = nullptr;
  QAction* KeepProgress = nullptr;
  QAction* AcceptJAndV = nullptr;
  QAction* SetDelay = nullptr;
  QMenu* OptionOrder = nullptr;
  QMenu* OptionCaseOrder = nullptr;
  QAction* NGDAABOrder = nullptr;
  QAction* NADGABOrder = nullptr;
  QAction* SequentialOrder = nullptr;
  QAction* RandomOrder = nullptr;
  QMenu* LangSelection = nullptr;
  QAction* EnglishLang = nullptr;
  QAction* FrenchLang = nullptr;
  QAction* GermanLang = nullptr;
  QAction* ItalianLang = nullptr;
  QAction* LatinLang = nullptr;
  QAction* NorwegianLang = nullptr;
  QAction* SpanishLang = nullptr;
  QAction* MainVocabulary = nullptr;
  QMenu* MainHelp = nullptr;
  QAction* HELPME = nullptr;
  QAction* MainABout = nullptr;

  std::unique_ptr<ui::DesignedLayout> layout_;
  QPointer<DelayInterval> delay_interval_;
  QPointer<About> about_;
};

}  // namespace verbarium::app
