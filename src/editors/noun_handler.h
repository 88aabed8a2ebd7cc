#pragma once

#include <array>

#include "editors/manager_window.h"
#include "editors/noun_file.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace verbarium::editors {

// The noun manager: nouns.cfg class by class, every class the file holds and the built-in
// fourth-declension nouns (read-only); the selected noun's stems, gender and translations,
// edited, added, deleted and saved as the file's own text. The positions that carry a
// meaning of their own are marked in the list, and no Add or Delete moves a noun into or
// out of one.
class NounHandler : public ManagerWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "NounHandler",
      .panel_name = "NHBigFrame",
      .width_twips = 6570,
      .height_twips = 7380,
      .divisor = 1.9,
      .maximized_frame = {5, 3},
      .fixed_size = true,
  };

  NounHandler(base::AppState& state, QWidget* parent = nullptr);

  QListWidget* NHDeclList = nullptr;
  QListWidget* NHNounList = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* NHSelectedNoun = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* NHSecondaryStem = nullptr;
  QLabel* NHGenitive = nullptr;  // the secondary stem's genitive singular
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 3> NHGender{};
  QGroupBox* Frame2 = nullptr;
  std::array<QLineEdit*, 4> NHTranslations{};  // English, Spanish, French, German
  QLabel* NHNote = nullptr;                    // what the class or the position means
  QPushButton* NHAdd = nullptr;
  QPushButton* NHDelete = nullptr;
  QPushButton* NHSave = nullptr;
  QPushButton* NHCancel = nullptr;

  const NounFile& nouns() const { return nouns_; }
  // The class NHDeclList's selected entry shows.
  int SelectedClass() const;

  void AddNoun();
  void DeleteNoun();

 protected:
  LexiconFile& file() override { return nouns_.file(); }
  const LexiconFile& file() const override { return nouns_.file(); }
  void ReloadLexicon() override;
  void GoTo(const Refusal& refusal) override;
  void SetEditable(bool editable) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int SelectedPosition() const;
  bool BuiltIn() const { return SelectedClass() == 5; }
  QString RowText(int position) const;
  void FillNounList(int select_row);
  void ShowNoun();
  void ShowGender(Gender gender);
  void UpdateRow();
  void UpdateGenitive();
  void UpdateButtons();
  void Edited(NounField field, const QString& text);

  NounFile nouns_;
  QButtonGroup* gender_group_ = nullptr;
  bool showing_ = false;
  bool class_list_has_focus_ = false;
};

}  // namespace verbarium::editors
