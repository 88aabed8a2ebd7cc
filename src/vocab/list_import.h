#pragma once

// The windows' side of the list formats: the file windows' filters, the column window
// for a table of more than three columns, and Open in the vocabulary test.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <filesystem>
#include <functional>

#include "base/language.h"
#include "vocab/csv_list.h"

namespace verbarium::vocab {

class Vcabtester;

// One filter for all the formats, then one per format, then all files (a file in a format
// not read is then refused with a sentence that names those read).
QString ListFilters(base::Language language);
// The extension (".kvtml", ...) of the filter `filter` of ListFilters; "" for all.
std::string FilterExtension(const QString& filter, base::Language language);

// "Choose the Columns": which column of the table gives the word, the translation and the
// hint (or none), starting from DefaultColumns; above them the separators between word and
// translation and between cards, which Split cuts the file at again (SplitAtSeparators).
class VcabColumns : public QDialog {
  Q_OBJECT
 public:
  VcabColumns(QWidget& parent, CsvTable table, base::Language language);
  CsvColumns Chosen() const;
  const CsvTable& Table() const { return table_; }
  // Cuts the file at the separators in the two boxes and offers its columns afresh.
  void Split();

  QLineEdit* VcabColumnsFieldSep = nullptr;
  QLineEdit* VcabColumnsCardSep = nullptr;
  QComboBox* VcabColumnsWord = nullptr;
  QComboBox* VcabColumnsTrans = nullptr;
  QComboBox* VcabColumnsHint = nullptr;

 private:
  void FillColumns();

  CsvTable table_;
  base::Language language_;
  QLabel* text_ = nullptr;
};

// Reads `path` in any format; a table of more than three columns first asks the column
// window over `parent`. `done` gets the cards (or the refusal) and the note for the
// student; it is not called when the column window is cancelled.
void ImportList(QWidget& parent, base::Language language, const std::filesystem::path& path,
                std::function<void(ImportedList, std::string note)> done);

// The test's File → Open...: the chosen file's cards go into the test, which says which
// languages were taken and what was skipped; a refused file leaves the cards as they were.
void OpenListInTest(Vcabtester& tester, base::Language language, const std::filesystem::path& path);

}  // namespace verbarium::vocab
