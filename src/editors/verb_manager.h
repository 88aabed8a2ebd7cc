#pragma once

#include <array>

#include "editors/manager_window.h"
#include "editors/verb_file.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace verbarium::editors {

// The verb manager: verbs.cfg class by class and verb by verb, its three Latin stems with
// their completed forms and its four English forms, edited, added, deleted and saved as
// the file's own text (vowel-length colons included, whatever the setting).
class VerbManager : public ManagerWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "VerbManager",
      .panel_name = "VMBigFrame",
      .width_twips = 7245,
      .height_twips = 7440,
      .divisor = 1.9,
      .maximized_frame = {5, 3},
      .fixed_size = true,
  };

  VerbManager(base::AppState& state, QWidget* parent = nullptr);

  QListWidget* VMConjList = nullptr;
  QListWidget* VMFormsList = nullptr;
  QGroupBox* VMLatinFrame = nullptr;
  QGroupBox* VMEnglishFrame = nullptr;
  QGroupBox* VMGermanFrame = nullptr;
  // 0 present stem, 1 perfect stem, 2 participle stem.
  std::array<QLineEdit*, 3> VerbManagerLatinForms{};
  QLabel* LatInfinitive = nullptr;
  QLabel* LatPerfect = nullptr;
  QLabel* LatPastParticiple = nullptr;
  std::array<QLineEdit*, 4> VerbManagerEnglishForms{};
  std::array<QLineEdit*, 4> VerbManagerGermanForms{};
  QPushButton* VerbManagerAdd = nullptr;
  QPushButton* VerbManagerDelete = nullptr;
  QPushButton* VerbManagerSave = nullptr;
  QPushButton* VerbMangerCancel = nullptr;
  QPushButton* VMOK = nullptr;

  const VerbFile& verbs() const { return verbs_; }

  // The buttons' actions.
  void AddVerb();
  void DeleteVerb();
  void Confirm();

 protected:
  LexiconFile& file() override { return verbs_.file(); }
  const LexiconFile& file() const override { return verbs_.file(); }
  void ReloadLexicon() override;
  void GoTo(const Refusal& refusal) override;
  void SetEditable(bool editable) override;
  void showEvent(QShowEvent* event) override;

 private:
  base::VerbClass SelectedClass() const;
  // The selected verb's position, 0 for none.
  int SelectedPosition() const;
  void FillVerbList(int select_row);
  void ShowVerb();
  void UpdateLabels();
  QString RowText(int position) const;
  void UpdateRow();
  QLineEdit* BoxOf(VerbField field) const;
  void Edited(VerbField field, const QString& text);

  VerbFile verbs_;
  bool showing_ = false;  // boxes are being filled, not edited
};

}  // namespace verbarium::editors
