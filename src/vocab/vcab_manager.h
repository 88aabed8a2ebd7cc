#pragma once

#include <QFileDialog>
#include <QPointer>
#include <filesystem>
#include <functional>

#include "ui/designed_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace verbarium::vocab {

class VocabEditor;
class VocabExercise;

// "Discard Changes to Vocabulary List?": Save or Discard; closing it goes back to the
// editor with nothing done. A small window of fixed size over the editor: the layout rule
// of the full windows is not for it.
class VcabWarning : public QDialog {
  Q_OBJECT
 public:
  static constexpr QSize kSize = ui::TwipsSize(5400, 1800);
  enum class Choice { kSave, kDiscard };

  VcabWarning(base::AppState& state, QWidget& editor, std::function<void(Choice)> chosen);

  QPushButton* VcabWarningSave = nullptr;
  QPushButton* VcabWarningDiscard = nullptr;

 private:
  std::function<void(Choice)> chosen_;
};

// The list editor: the words of the working copy in a list, the selected card's three
// fields in boxes; Add and Accept insert a card at the selected place, Accept alone stores
// the edit of the selected card, Delete removes it, Cancel drops the edit in progress,
// New starts an empty list, Load and Save go through the file window, Exit goes back to
// the test. Unsaved changes are not left without the discard warning.
class VcabManager : public ui::DesignedWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "VcabManager",
      .panel_name = "VcabManPanel",
      .width_twips = 8400,
      .height_twips = 6000,
      .divisor = 1.75,
  };

  explicit VcabManager(VocabExercise& exercise);

  // Shows the working copy afresh: the list, the selection and its boxes.
  void ShowList();

  void Add();
  void Accept();
  void Delete();
  void CancelEdit();
  void NewList();
  void Load();
  void Save();
  // Import reads a list in any format (after the discard warning); Export writes the
  // working copy in the format of the name chosen, leaving it as it is.
  void Import();
  void Export();
  void Exit();

  // Runs `then` at once when nothing is unsaved; otherwise after the warning's Save (once
  // saved) or Discard.
  void LeaveChanges(std::function<void()> then);

  // The file window or the warning while one is open.
  QFileDialog* file_handler() const { return file_handler_; }
  VcabWarning* warning() const { return warning_; }

  QListWidget* VcabManMainForm = nullptr;
  QGroupBox* VcabManEditFrame = nullptr;
  QLineEdit* VcabManWord = nullptr;
  QLineEdit* VcabManTrans = nullptr;
  QLineEdit* VcabManHint = nullptr;
  QPushButton* VcabManAdd = nullptr;
  QPushButton* VcabManAccept = nullptr;
  QPushButton* VcabManLoad = nullptr;
  QPushButton* VcabManSave = nullptr;
  QPushButton* VcabManExit = nullptr;
  QPushButton* VcabManDelete = nullptr;
  QPushButton* VcabManCancel = nullptr;
  QPushButton* SSCommand1 = nullptr;
  QPushButton* VcabManImport = nullptr;
  QPushButton* VcabManExport = nullptr;
  // What went wrong with the last Save, in one or two sentences.
  QLabel* VcabManStatus = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void CaptionsSet() override;

 private:
  VocabEditor& model() const;
  void BuildControls();
  void ShowBoxes();
  void EnableButtons();
  void ClickRow(int row);
  // The file window: `load` reads the chosen list, otherwise the list is written there;
  // `then` runs after a successful save.
  void OpenFileHandler(bool load, std::function<void()> then);
  bool SaveTo(const std::filesystem::path& path);
  // The file window of Import and Export, in any of the formats.
  void OpenFormatWindow(bool import);

  VocabExercise& exercise_;
  QPointer<QFileDialog> file_handler_;
  QPointer<VcabWarning> warning_;
  bool showing_list_ = false;
};

}  // namespace verbarium::vocab
