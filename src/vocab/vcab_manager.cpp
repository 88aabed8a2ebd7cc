#include "vocab/vcab_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/session.h"
#include "ui/captions.h"
#include "ui/text.h"
#include "vocab/list_files.h"
#include "vocab/list_format_captions.h"
#include "vocab/list_import.h"
#include "vocab/vcab_manager_titles.h"
#include "vocab/vocab_captions.h"
#include "vocab/vocab_editor.h"
#include "vocab/vocab_exercise.h"

namespace verbarium::vocab {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const QRect& geometry, QLabel& label,
                   const char* accessible) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setAccessibleName(accessible);
  drills::Colour(*box, Qt::white, Qt::black);
  label.setBuddy(box);
  return box;
}

}  // namespace

VcabWarning::VcabWarning(base::AppState& state, QWidget& editor, std::function<void(Choice)> chosen)
    : QDialog(&editor), chosen_(std::move(chosen)) {
  setObjectName("VcabWarning");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::WindowModal);
  const QSize size = kSize;
  setFixedSize(size);
  auto* picture = MakeLabel(this, "VcabWarningPicture", QRect(12, 12, 40, 40));
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  picture->setAccessibleName("Warning");
  auto* label = MakeLabel(this, "VcabWarningLabel", QRect(64, 12, size.width() - 76, 40));
  label->setWordWrap(true);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  VcabWarningSave = new QPushButton(this);
  VcabWarningSave->setObjectName("VcabWarningSave");
  VcabWarningSave->setGeometry(size.width() - 216, size.height() - 46, 96, 32);
  VcabWarningDiscard = new QPushButton(this);
  VcabWarningDiscard->setObjectName("VcabWarningDiscard");
  VcabWarningDiscard->setGeometry(size.width() - 108, size.height() - 46, 96, 32);
  VcabWarningSave->setDefault(true);
  ui::ApplyCaptions(kVcabWarningCaptions, base::LanguageOf(state.settings), *this);
  setWindowTitle(ui::ToQt(
      *ui::CaptionText(kVcabManagerTitles, "VcabWarning", base::LanguageOf(state.settings))));
  auto choose = [this](Choice choice) {
    // Closed first, so that what follows may open the next window.
    const std::function<void(Choice)> chosen = chosen_;
    close();
    if (chosen) chosen(choice);
  };
  connect(VcabWarningSave, &QPushButton::clicked, this, [choose] { choose(Choice::kSave); });
  connect(VcabWarningDiscard, &QPushButton::clicked, this, [choose] { choose(Choice::kDiscard); });
}

VcabManager::VcabManager(VocabExercise& exercise)
    : DesignedWindow(kDesign, exercise.session().state()), exercise_(exercise) {
  drills::ColourDrillWindow(*this, panel());
  BuildControls();
  SetCaptions(kVcabManagerCaptions);
  ui::ApplyCaptions(kListFormatCaptions, base::LanguageOf(exercise.session().state().settings),
                    *this);
  ShowList();
}

VocabEditor& VcabManager::model() const { return exercise_.edit_list(); }

void VcabManager::BuildControls() {
  QFrame* panel = &this->panel();
  const QSize size = kDesign.size();
  QLabel* list_label = MakeLabel(panel, "VcabManMainLabel", QRect(12, 10, 220, 20));
  VcabManMainForm = new QListWidget(panel);
  VcabManMainForm->setObjectName("VcabManMainForm");
  VcabManMainForm->setGeometry(12, 32, 220, size.height() - 96);
  VcabManMainForm->setAccessibleName("cards of the list");
  drills::Colour(*VcabManMainForm, Qt::white, Qt::black);
  list_label->setBuddy(VcabManMainForm);

  VcabManEditFrame = new QGroupBox(panel);
  VcabManEditFrame->setObjectName("VcabManEditFrame");
  VcabManEditFrame->setGeometry(248, 10, size.width() - 260, 196);
  const int box_width = VcabManEditFrame->width() - 24;
  QLabel* word = MakeLabel(VcabManEditFrame, "VcabManWordLabel", QRect(12, 24, box_width, 20));
  VcabManWord =
      MakeBox(VcabManEditFrame, "VcabManWord", QRect(12, 44, box_width, 26), *word, "target word");
  QLabel* trans = MakeLabel(VcabManEditFrame, "VcabManTransLabel", QRect(12, 76, box_width, 20));
  VcabManTrans = MakeBox(VcabManEditFrame, "VcabManTrans", QRect(12, 96, box_width, 26), *trans,
                         "translation");
  QLabel* hint = MakeLabel(VcabManEditFrame, "VcabManHintLabel", QRect(12, 128, box_width, 20));
  VcabManHint =
      MakeBox(VcabManEditFrame, "VcabManHint", QRect(12, 148, box_width, 26), *hint, "hint");

  const int left = 248;
  const int pitch = (size.width() - 260 + 6) / 3;
  const int width = pitch - 6;
  auto at = [&](int column, int row) {
    return QRect(left + column * pitch, 214 + row * 34, width, 30);
  };
  VcabManAdd = MakeButton("VcabManAdd", at(0, 0));
  VcabManAccept = MakeButton("VcabManAccept", at(1, 0));
  VcabManCancel = MakeButton("VcabManCancel", at(2, 0));
  VcabManDelete = MakeButton("VcabManDelete", at(0, 1));
  SSCommand1 = MakeButton("SSCommand1", at(1, 1));
  VcabManLoad = MakeButton("VcabManLoad", at(0, 2));
  VcabManSave = MakeButton("VcabManSave", at(1, 2));
  VcabManExit = MakeButton("VcabManExit", at(2, 2));
  VcabManImport = MakeButton("VcabManImport", at(0, 3));
  VcabManExport = MakeButton("VcabManExport", at(1, 3));
  SSCommand1->setAccessibleName("new list");
  for (QPushButton* button :
       {VcabManAdd, VcabManAccept, VcabManCancel, VcabManDelete, SSCommand1, VcabManLoad,
        VcabManSave, VcabManExit, VcabManImport, VcabManExport}) {
    button->setAutoDefault(false);
  }

  VcabManStatus =
      MakeLabel(panel, "VcabManStatus", QRect(12, size.height() - 52, size.width() - 24, 46));
  VcabManStatus->setWordWrap(true);
  drills::ColourText(*VcabManStatus, drills::Yellow());

  connect(VcabManMainForm, &QListWidget::currentRowChanged, this, &VcabManager::ClickRow);
  connect(VcabManAdd, &QPushButton::clicked, this, &VcabManager::Add);
  connect(VcabManAccept, &QPushButton::clicked, this, &VcabManager::Accept);
  connect(VcabManCancel, &QPushButton::clicked, this, &VcabManager::CancelEdit);
  connect(VcabManDelete, &QPushButton::clicked, this, &VcabManager::Delete);
  connect(SSCommand1, &QPushButton::clicked, this, &VcabManager::NewList);
  connect(VcabManLoad, &QPushButton::clicked, this, &VcabManager::Load);
  connect(VcabManSave, &QPushButton::clicked, this, &VcabManager::Save);
  connect(VcabManExit, &QPushButton::clicked, this, &VcabManager::Exit);
  connect(VcabManImport, &QPushButton::clicked, this, &VcabManager::Import);
  connect(VcabManExport, &QPushButton::clicked, this, &VcabManager::Export);
}

void VcabManager::ShowList() {
  showing_list_ = true;
  VcabManMainForm->clear();
  for (const std::string& row : model().Rows()) VcabManMainForm->addItem(ui::ToQt(row));
  VcabManMainForm->setCurrentRow(model().selected());
  showing_list_ = false;
  ShowBoxes();
  EnableButtons();
}

void VcabManager::ShowBoxes() {
  const VocabRecord card = model().Boxes();
  VcabManWord->setText(ui::ToQt(card.Word));
  VcabManTrans->setText(ui::ToQt(card.Translation));
  VcabManHint->setText(ui::ToQt(card.Hint));
}

// While a card is inserted only Accept and Cancel finish it.
void VcabManager::EnableButtons() {
  const bool inserting = model().inserting();
  for (QPushButton* button : {VcabManDelete, VcabManSave, VcabManAdd, VcabManExit, VcabManLoad,
                              SSCommand1, VcabManImport, VcabManExport}) {
    button->setEnabled(!inserting);
  }
  if (!inserting) VcabManDelete->setEnabled(model().selected() >= 0);
}

void VcabManager::ClickRow(int row) {
  if (showing_list_) return;
  if (model().inserting()) {
    // The placeholder stays selected until Accept or Cancel.
    showing_list_ = true;
    VcabManMainForm->setCurrentRow(model().InsertPosition());
    showing_list_ = false;
    return;
  }
  model().Select(row);
  ShowBoxes();
  EnableButtons();
}

void VcabManager::Add() {
  if (!model().BeginInsert()) return;
  VcabManStatus->clear();
  ShowList();
  VcabManWord->setFocus(Qt::OtherFocusReason);
}

void VcabManager::Accept() {
  const VocabRecord boxes = {ui::FromQt(VcabManWord->text()), ui::FromQt(VcabManTrans->text()),
                             ui::FromQt(VcabManHint->text())};
  VcabManStatus->clear();
  model().Accept(boxes);
  // The stored card stays in the boxes: emptied boxes and a second Accept would blank it.
  ShowList();
  VcabManMainForm->setFocus(Qt::OtherFocusReason);
}

void VcabManager::Delete() {
  if (!model().Delete()) return;
  VcabManStatus->clear();
  ShowList();
  VcabManMainForm->setFocus(Qt::OtherFocusReason);
}

void VcabManager::CancelEdit() {
  model().Cancel();
  VcabManStatus->clear();
  ShowList();
}

void VcabManager::NewList() {
  LeaveChanges([this] {
    model().New();
    VcabManStatus->clear();
    ShowList();
    VcabManWord->setFocus(Qt::OtherFocusReason);
  });
}

void VcabManager::Load() {
  LeaveChanges([this] { OpenFileHandler(true, {}); });
}

void VcabManager::Save() { OpenFileHandler(false, {}); }

void VcabManager::Exit() {
  if (model().inserting()) return;
  LeaveChanges([this] { exercise_.ExitEditor(); });
}

void VcabManager::LeaveChanges(std::function<void()> then) {
  if (model().inserting()) model().Cancel();
  if (!model().dirty()) {
    then();
    return;
  }
  if (warning_) {
    warning_->raise();
    return;
  }
  warning_ =
      new VcabWarning(exercise_.session().state(), *this, [this, then](VcabWarning::Choice choice) {
        if (choice == VcabWarning::Choice::kDiscard) {
          model().Discard();
          ShowList();
          then();
        } else if (!model().path().empty()) {
          if (SaveTo(model().path())) then();
        } else {
          OpenFileHandler(false, then);
        }
      });
  warning_->open();
}

void VcabManager::OpenFileHandler(bool load, std::function<void()> then) {
  if (file_handler_) {
    file_handler_->raise();
    return;
  }
  const std::filesystem::path current = model().path();
  const std::filesystem::path folder =
      current.empty() ? exercise_.session().state().folder : current.parent_path();
  file_handler_ = new QFileDialog(this, ui::ToQt(kFileHandlerTitle), ui::ToQt(folder.string()),
                                  ui::ToQt(kListFilter));
  file_handler_->setObjectName("FileHandler");
  file_handler_->setAttribute(Qt::WA_DeleteOnClose);
  file_handler_->setAcceptMode(load ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  file_handler_->setFileMode(load ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  file_handler_->setLabelText(QFileDialog::Accept,
                              ui::ToQt(load ? kFileHandlerLoad : kFileHandlerSave));
  file_handler_->setLabelText(QFileDialog::Reject, ui::ToQt(kFileCancel));
  if (!load) {
    file_handler_->setDefaultSuffix("lst");
    if (!current.empty()) file_handler_->selectFile(ui::ToQt(current.filename().string()));
  }
  // Cancel only closes the file window: the editor and its changes stay.
  connect(file_handler_, &QFileDialog::fileSelected, this, [this, load, then](const QString& file) {
    const std::filesystem::path path(ui::FromQt(file));
    if (load) {
      model().Load(ReadVocabList(path), path);
      VcabManStatus->clear();
      ShowList();
      VcabManMainForm->setFocus(Qt::OtherFocusReason);
    } else if (SaveTo(path) && then) {
      then();
    }
  });
  file_handler_->open();
}

bool VcabManager::SaveTo(const std::filesystem::path& path) {
  const VocabEditor::SaveOutcome saved =
      model().Save(path, base::LanguageOf(exercise_.session().state().settings));
  if (!saved.ok) {
    VcabManStatus->setText(ui::ToQt(saved.message));
    ShowList();
    return false;
  }
  VcabManStatus->setText(ui::ToQt(
      saved.message.empty() ? "Saved to " + saved.path.filename().string() + "." : saved.message));
  return true;
}

void VcabManager::Import() {
  LeaveChanges([this] { OpenFormatWindow(true); });
}

void VcabManager::Export() {
  if (!model().inserting()) OpenFormatWindow(false);
}

void VcabManager::OpenFormatWindow(bool import) {
  if (file_handler_) {
    file_handler_->raise();
    return;
  }
  const base::Language language = base::LanguageOf(exercise_.session().state().settings);
  const std::filesystem::path current = model().path();
  const std::filesystem::path folder =
      current.empty() ? exercise_.session().state().folder : current.parent_path();
  file_handler_ = new QFileDialog(
      this, ui::ToQt(ListFormatText(import ? "ImportTitle" : "ExportTitle", language)),
      ui::ToQt(folder.string()), ListFilters(language));
  file_handler_->setObjectName(import ? "VcabImport" : "VcabExport");
  file_handler_->setAttribute(Qt::WA_DeleteOnClose);
  file_handler_->setAcceptMode(import ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  file_handler_->setFileMode(import ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  file_handler_->setLabelText(QFileDialog::Reject, ui::ToQt(kFileCancel));
  connect(file_handler_, &QFileDialog::fileSelected, this,
          [this, import, language](const QString& file) {
            std::filesystem::path path(ui::FromQt(file));
            if (import) {
              ImportList(*this, language, path, [this](ImportedList list, std::string note) {
                if (list.refusal == ImportRefusal::kNone && !model().inserting()) {
                  // The file stays where it is: a later Save asks for a list file's name.
                  model().Load(std::move(list.cards), {});
                  ShowList();
                }
                VcabManStatus->setText(ui::ToQt(note));
              });
              return;
            }
            // A name without a format of its own takes the format of the filter chosen.
            if (FormatOf(path) == ListFormat::kUnknown) {
              const std::string extension = FilterExtension(
                  file_handler_ ? file_handler_->selectedNameFilter() : QString(), language);
              path += extension.empty() ? ".lst" : extension;
            }
            const ListFileWritten written = WriteListFile(path, model().EditList(), language);
            if (!written.ok && written.bad_record >= 1) {
              model().Select(static_cast<int>(written.bad_record) - 1);
              ShowList();
            }
            VcabManStatus->setText(ui::ToQt(written.message));
          });
  file_handler_->open();
}

// The title bar's close leaves the editor as Exit does, after the warning; when another
// window of the program is on the screen it only hides the editor.
void VcabManager::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!event->spontaneous()) {
    event->accept();
    return;
  }
  LeaveChanges([this] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != this && window->isVisible() && window->isWindow() &&
          qobject_cast<QFileDialog*>(window) == nullptr && window->objectName() != "Bravo" &&
          window->objectName() != "Wrong") {
        hide();
        return;
      }
    }
    exercise_.ExitEditor();
  });
}

// Escape leaves an entry being added, else the editor as Exit does: asking first what
// becomes of unsaved changes.
void VcabManager::reject() {
  if (model().inserting()) {
    CancelEdit();
  } else {
    Exit();
  }
}

void VcabManager::CaptionsSet() {
  setWindowTitle(ui::ToQt(*ui::CaptionText(kVcabManagerTitles, "VcabManager",
                                           base::LanguageOf(app_state().settings))));
}

}  // namespace verbarium::vocab
