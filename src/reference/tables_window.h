#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "base/language.h"
#include "base/settings.h"
#include "reference/form_index.h"
#include "reference/paradigm_table.h"
#include "ui/designed_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace verbarium::reference {

// The Tables window: a searchable list of every word the reference offers, the chosen
// word's paradigm as a table with its gloss lines, the form finder, and the table on
// paper, as PDF or as HTML. Vowel length follows the setting; TablesVowelLength shows
// the other view without changing the setting.
class TablesWindow : public ui::DesignedWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "TablesWindow",
      .panel_name = "TablesFrame",
      .width_twips = 18000,
      .height_twips = 11250,
      .divisor = 1.75,
      .help_topic = 22,
  };

  // Loads: reads verbs.cfg and nouns.cfg of the working folder (with and without their
  // colons) and builds the form finder's index.
  explicit TablesWindow(base::AppState& state, QWidget* parent = nullptr);
  ~TablesWindow() override;

  // The word whose table is shown; none before a choice.
  std::optional<WordRef> shown() const;
  // The shown table as a whole HTML page; empty before a choice.
  std::string TableHtml() const;
  // Write the shown table; false, with a message, when nothing is shown or the file
  // cannot be written (an existing file then stays as it was).
  bool SavePdf(const QString& path);
  bool SaveHtml(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void CaptionsSet() override;

 private:
  void BuildControls();
  // Rebuilds the words, tables and index when the language, case order or vowel-length
  // setting has changed since the last build (or `force`), keeping the chosen word.
  void Refresh(bool force = false);
  void FillList();
  void Filter();
  void ShowWord(int word);
  // The word of a list row (-1 for a heading), and the row of a word.
  void ShowRow(int row);
  int WordAt(int row) const;
  int RowOf(int word) const;
  void ShowTable();
  void FindForm();
  // Says how many forms the finder found and the first (or that none was).
  void AnnounceFound();
  void ChooseHit(int item);
  void SetVowelView(bool marked);
  void Print();
  void AskSavePdf();
  void AskSaveHtml();
  void ShowNotSaved();
  QString Caption(const char* name) const;
  base::Language language() const;

  QLabel* TablesSearchLabel = nullptr;
  QLineEdit* TablesSearch = nullptr;
  QListWidget* TablesWordList = nullptr;
  QLabel* TablesHeadword = nullptr;
  QLabel* TablesGloss = nullptr;
  QTableView* TablesView = nullptr;
  QStandardItemModel* model_ = nullptr;
  QCheckBox* TablesVowelLength = nullptr;
  QPushButton* TablesPrint = nullptr;
  QPushButton* TablesPdf = nullptr;
  QPushButton* TablesHtml = nullptr;
  QPushButton* TablesClose = nullptr;
  QLabel* TablesFindLabel = nullptr;
  QLineEdit* TablesFind = nullptr;
  QListWidget* TablesHits = nullptr;

  // The lexicon with its colons (the index and the marked view) and without them.
  std::unique_ptr<base::Lexicon> marked_;
  std::unique_ptr<base::Lexicon> bare_;
  bool marked_setting_ = false;  // the setting as the window last saw it
  bool marked_view_ = false;
  std::optional<base::Language> built_language_;
  base::CaseOrder built_order_ = base::CaseOrder::kNGDAAb;
  std::vector<ReferenceWord> words_;   // of the view shown
  std::vector<ParadigmTable> tables_;  // by word, in the view and language shown
  std::vector<int> row_word_;          // by row of TablesWordList: its word, -1 a heading
  std::vector<int> word_row_;          // by word: its row
  std::unique_ptr<FormIndex> index_;
  int current_ = -1;
  QWidget* announcer_ = nullptr;
  QTimer* found_timer_ = nullptr;
  QString found_;  // what AnnounceFound says
  static constexpr int kFoundPauseMs = 400;
};

}  // namespace verbarium::reference
