#include "reference/tables_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "reference/pdf_file.h"
#include "reference/table_format.h"
#include "reference/tables_captions.h"
#include "ui/accessibility.h"
#include "ui/text.h"
#include "words/word_file.h"

namespace verbarium::reference {
namespace {

using ui::ToQt;

// The role of a hit's place in TablesHits: word, block, row, column.
constexpr int kHitRole = Qt::UserRole + 1;

const char* LanguageCode(base::Language language) {
  switch (language) {
    case base::Language::Spanish:
      return "es";
    case base::Language::German:
      return "de";
    case base::Language::French:
      return "fr";
    case base::Language::Latin:
      return "la";
    case base::Language::Italian:
      return "it";
    case base::Language::English:
    case base::Language::Unknown:
      break;
  }
  return "en";
}

std::unique_ptr<base::Lexicon> ReadLexicon(const base::AppState& state, bool marked) {
  auto lexicon = std::make_unique<base::Lexicon>();
  base::ReadVerbLexicon(state.File("verbs.cfg"), marked, *lexicon);
  base::ReadNounLexicon(state.File("nouns.cfg"), marked, *lexicon);
  return lexicon;
}

// The model row of a table's cell row: each block with a heading takes a row first.
int ModelRow(const ParadigmTable& table, int block, int row) {
  int model_row = 0;
  for (int b = 0; b < block && b < static_cast<int>(table.blocks.size()); ++b) {
    model_row +=
        static_cast<int>(table.blocks[b].rows.size()) + (table.blocks[b].heading.empty() ? 0 : 1);
  }
  if (block < static_cast<int>(table.blocks.size()) && !table.blocks[block].heading.empty()) {
    ++model_row;
  }
  return model_row + row;
}

// A box reached by Tab selects its text as it takes the focus, and Qt tells assistive
// technology of that selection and caret before it tells of the focus: Orca then takes
// the box as focused already and says nothing of it. The box takes the focus as if
// given otherwise, and selects its text once the focus is told.
class QuietFocusIn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || passing_) return QObject::eventFilter(watched, event);
    auto* focus = static_cast<QFocusEvent*>(event);
    if (focus->reason() != Qt::TabFocusReason && focus->reason() != Qt::BacktabFocusReason &&
        focus->reason() != Qt::ShortcutFocusReason) {
      return QObject::eventFilter(watched, event);
    }
    auto* box = static_cast<QLineEdit*>(watched);
    QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
    passing_ = true;
    QCoreApplication::sendEvent(box, &other);
    passing_ = false;
    QTimer::singleShot(0, box, [box] {
      if (box->hasFocus()) box->selectAll();
    });
    return true;
  }

 private:
  bool passing_ = false;
};

}  // namespace

TablesWindow::TablesWindow(base::AppState& state, QWidget* parent)
    : DesignedWindow(kDesign, state, parent,
                     Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint),
      marked_(ReadLexicon(state, true)),
      bare_(ReadLexicon(state, false)),
      marked_setting_(base::VowelMarkFor(state.settings) == ":"),
      marked_view_(marked_setting_) {
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  Refresh(true);
}

TablesWindow::~TablesWindow() = default;

base::Language TablesWindow::language() const { return base::LanguageOf(app_state().settings); }

QString TablesWindow::Caption(const char* name) const {
  return ToQt(ui::CaptionText(kTablesCaptions, name, language()).value_or(""));
}

void TablesWindow::BuildControls() {
  QFrame& frame = panel();
  auto* grid = new QGridLayout(&frame);

  TablesSearchLabel = new QLabel(&frame);
  TablesSearchLabel->setObjectName("TablesSearchLabel");
  TablesSearch = new QLineEdit(&frame);
  TablesSearch->setObjectName("TablesSearch");
  TablesSearch->setClearButtonEnabled(true);
  TablesSearchLabel->setBuddy(TablesSearch);
  TablesWordList = new QListWidget(&frame);
  TablesWordList->setObjectName("TablesWordList");
  // The list leaves the width to a verb's six columns.
  TablesWordList->setMaximumWidth(TablesWordList->fontMetrics().averageCharWidth() * 28);
  TablesSearch->setMaximumWidth(TablesWordList->maximumWidth());
  auto* left = new QVBoxLayout;
  left->addWidget(TablesSearchLabel);
  left->addWidget(TablesSearch);
  left->addWidget(TablesWordList, 1);
  grid->addLayout(left, 0, 0, 2, 1);

  TablesHeadword = new QLabel(&frame);
  TablesHeadword->setObjectName("TablesHeadword");
  QFont big = TablesHeadword->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  TablesHeadword->setFont(big);
  TablesHeadword->setTextInteractionFlags(Qt::TextSelectableByMouse);
  TablesGloss = new QLabel(&frame);
  TablesGloss->setObjectName("TablesGloss");
  TablesGloss->setTextInteractionFlags(Qt::TextSelectableByMouse);
  TablesView = new QTableView(&frame);
  TablesView->setObjectName("TablesView");
  model_ = new QStandardItemModel(this);
  TablesView->setModel(model_);
  TablesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One stop in the Tab order: the arrows move inside the table, Tab leaves it.
  TablesView->setTabKeyNavigation(false);
  TablesView->setSelectionMode(QAbstractItemView::SingleSelection);
  // Columns as wide as their longest form, so that a noun's two columns stay together.
  TablesView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TablesView->horizontalHeader()->setMinimumSectionSize(
      TablesView->fontMetrics().averageCharWidth() * 14);
  TablesView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* right = new QVBoxLayout;
  right->addWidget(TablesHeadword);
  right->addWidget(TablesGloss);
  right->addWidget(TablesView, 1);
  grid->addLayout(right, 0, 1);

  TablesVowelLength = new QCheckBox(&frame);
  TablesVowelLength->setObjectName("TablesVowelLength");
  TablesVowelLength->setChecked(marked_view_);
  TablesPrint = MakeButton("TablesPrint", {});
  TablesPdf = MakeButton("TablesPdf", {});
  TablesHtml = MakeButton("TablesHtml", {});
  TablesClose = MakeButton("TablesClose", {});
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(TablesVowelLength);
  buttons->addStretch(1);
  for (QPushButton* button : {TablesPrint, TablesPdf, TablesHtml, TablesClose}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  grid->addLayout(buttons, 1, 1);

  TablesFindLabel = new QLabel(&frame);
  TablesFindLabel->setObjectName("TablesFindLabel");
  TablesFind = new QLineEdit(&frame);
  TablesFind->setObjectName("TablesFind");
  TablesFind->setClearButtonEnabled(true);
  TablesFindLabel->setBuddy(TablesFind);
  for (QLineEdit* box : {TablesSearch, TablesFind}) box->installEventFilter(new QuietFocusIn(box));
  TablesHits = new QListWidget(&frame);
  TablesHits->setObjectName("TablesHits");
  TablesHits->setMaximumHeight(TablesHits->fontMetrics().height() * 5);
  auto* finder = new QGridLayout;
  finder->addWidget(TablesFindLabel, 0, 0);
  finder->addWidget(TablesFind, 0, 1);
  finder->addWidget(TablesHits, 1, 0, 1, 2);
  grid->addLayout(finder, 2, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);

  // What the finder found is said once typing pauses, not at every letter.
  announcer_ = ui::MakeAnnouncer(*this);
  found_timer_ = new QTimer(this);
  found_timer_->setSingleShot(true);
  found_timer_->setInterval(kFoundPauseMs);
  connect(found_timer_, &QTimer::timeout, this, &TablesWindow::AnnounceFound);

  connect(TablesSearch, &QLineEdit::textChanged, this, &TablesWindow::Filter);
  connect(TablesSearch, &QLineEdit::returnPressed, this, [this] {
    for (int row = 0; row < TablesWordList->count(); ++row) {
      if (!TablesWordList->item(row)->isHidden() && WordAt(row) >= 0) {
        TablesWordList->setCurrentRow(row);
        return;
      }
    }
  });
  connect(TablesWordList, &QListWidget::currentRowChanged, this, &TablesWindow::ShowRow);
  connect(TablesVowelLength, &QCheckBox::toggled, this, &TablesWindow::SetVowelView);
  connect(TablesFind, &QLineEdit::textChanged, this, &TablesWindow::FindForm);
  connect(TablesHits, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ChooseHit(TablesHits->row(item)); });
  connect(TablesHits, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseHit(TablesHits->row(item)); });
  connect(TablesPrint, &QPushButton::clicked, this, &TablesWindow::Print);
  connect(TablesPdf, &QPushButton::clicked, this, &TablesWindow::AskSavePdf);
  connect(TablesHtml, &QPushButton::clicked, this, &TablesWindow::AskSaveHtml);
  connect(TablesClose, &QPushButton::clicked, this, &QWidget::close);
  SetCaptions(kTablesCaptions);
}

void TablesWindow::CaptionsSet() {
  TablesWordList->setAccessibleName(Caption("TablesWordList.name"));
  TablesHits->setAccessibleName(Caption("TablesHits.name"));
  TablesView->setAccessibleName(Caption("TablesView.name") +
                                (current_ >= 0 ? ": " + ToQt(tables_[current_].headword) : ""));
}

void TablesWindow::showEvent(QShowEvent* event) {
  SetCaptions(kTablesCaptions);
  Refresh();
  DesignedWindow::showEvent(event);
}

void TablesWindow::changeEvent(QEvent* event) {
  // The student may change the language, the case order or the vowel length in the main
  // window meanwhile.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    SetCaptions(kTablesCaptions);
    Refresh();
  }
  DesignedWindow::changeEvent(event);
}

void TablesWindow::Refresh(bool force) {
  const base::Language now = language();
  const base::CaseOrder order = base::CaseOrderOf(app_state().settings);
  // A change of the setting meanwhile brings the view back to it.
  const bool marked_setting = base::VowelMarkFor(app_state().settings) == ":";
  if (marked_setting != marked_setting_) {
    marked_setting_ = marked_setting;
    marked_view_ = marked_setting;
    const QSignalBlocker blocker(TablesVowelLength);
    TablesVowelLength->setChecked(marked_view_);
    force = true;
  }
  if (!force && built_language_ == now && built_order_ == order) return;
  const bool order_changed = !built_language_ || built_order_ != order;
  built_language_ = now;
  built_order_ = order;
  if (order_changed || !index_) {
    // The words of the folder's word files beside the lexicon's.
    index_ = std::make_unique<FormIndex>(
        *marked_, ReferenceWords(*marked_, ":", words::InflectedWordsIn(app_state().folder, true)),
        order, ":");
  }
  const base::Lexicon& lexicon = marked_view_ ? *marked_ : *bare_;
  const std::string mark = marked_view_ ? ":" : "";
  words_ = ReferenceWords(lexicon, mark, words::InflectedWordsIn(app_state().folder, marked_view_));
  tables_.clear();
  for (const ReferenceWord& word : words_) {
    tables_.push_back(BuildWordTable(lexicon, word, now, order, mark));
  }
  // A word file may have lost words since the last build.
  if (current_ >= static_cast<int>(tables_.size())) current_ = -1;
  const int chosen = current_;
  FillList();
  Filter();
  if (chosen >= 0) TablesWordList->setCurrentRow(RowOf(chosen));
  ShowTable();
  FindForm();
}

void TablesWindow::FillList() {
  const QSignalBlocker blocker(TablesWordList);
  TablesWordList->clear();
  row_word_.clear();
  word_row_.assign(words_.size(), -1);
  QFont bold = TablesWordList->font();
  bold.setBold(true);
  std::string last_heading;
  bool headed = false;
  for (std::size_t w = 0; w < words_.size(); ++w) {
    // A word file's words come under a heading of their file and lesson: a row that is
    // read and passed over but not chosen.
    if (words_[w].ref.kind == WordKind::Given && words_[w].paradigm) {
      const paradigm::WordOrigin& origin = words_[w].paradigm->word.origin;
      const std::string heading = origin.lesson.empty() || origin.lesson == origin.file
                                      ? origin.file
                                      : origin.file + ": " + origin.lesson;
      if (!headed || heading != last_heading) {
        auto* item = new QListWidgetItem(ToQt(heading), TablesWordList);
        item->setFlags(Qt::ItemIsEnabled);
        item->setFont(bold);
        item->setData(Qt::AccessibleDescriptionRole, Caption("TablesLesson"));
        row_word_.push_back(-1);
        last_heading = heading;
        headed = true;
      }
    }
    auto* item = new QListWidgetItem(ToQt(words_[w].headword), TablesWordList);
    item->setToolTip(ToQt(tables_[w].title));
    word_row_[w] = static_cast<int>(row_word_.size());
    row_word_.push_back(static_cast<int>(w));
  }
}

void TablesWindow::Filter() {
  const std::string wanted = NormalizedForm(ui::FromQt(TablesSearch->text()));
  // Rows back to front: a heading is shown while a word under it is.
  bool under_shown = false;
  for (int row = TablesWordList->count() - 1; row >= 0; --row) {
    const int word = row_word_[row];
    if (word < 0) {
      TablesWordList->item(row)->setHidden(!under_shown);
      under_shown = false;
      continue;
    }
    const bool shown = NormalizedForm(words_[word].headword).find(wanted) != std::string::npos;
    TablesWordList->item(row)->setHidden(!shown);
    under_shown = under_shown || shown;
  }
}

int TablesWindow::WordAt(int row) const {
  return row >= 0 && row < static_cast<int>(row_word_.size()) ? row_word_[row] : -1;
}

int TablesWindow::RowOf(int word) const {
  return word >= 0 && word < static_cast<int>(word_row_.size()) ? word_row_[word] : -1;
}

void TablesWindow::ShowRow(int row) {
  // A heading keeps the table shown.
  if (row >= 0 && WordAt(row) < 0) return;
  ShowWord(WordAt(row));
}

void TablesWindow::ShowWord(int word) {
  current_ = word >= 0 && word < static_cast<int>(tables_.size()) ? word : -1;
  ShowTable();
}

void TablesWindow::ShowTable() {
  model_->clear();
  const bool chosen = current_ >= 0;
  for (QPushButton* button : {TablesPrint, TablesPdf, TablesHtml}) button->setEnabled(chosen);
  if (!chosen) {
    TablesHeadword->clear();
    TablesGloss->clear();
    CaptionsSet();
    return;
  }
  const ParadigmTable& table = tables_[current_];
  TablesHeadword->setText(ToQt(table.headword));
  QStringList lines;
  if (!table.title.empty()) lines << ToQt(table.title);
  for (const std::string& line : table.gloss_lines) lines << ToQt(line);
  TablesGloss->setText(lines.join('\n'));

  const int columns = static_cast<int>(table.column_headers.size());
  model_->setColumnCount(columns);
  for (int c = 0; c < columns; ++c) {
    auto* header = new QStandardItem(ToQt(table.column_headers[c]));
    model_->setHorizontalHeaderItem(c, header);
  }
  QFont bold = TablesView->font();
  bold.setBold(true);
  std::vector<int> heading_rows;
  for (int b = 0; b < static_cast<int>(table.blocks.size()); ++b) {
    const ParadigmBlock& block = table.blocks[b];
    if (!block.heading.empty()) {
      auto* heading = new QStandardItem(ToQt(block.heading));
      heading->setFont(bold);
      if (block.column_headers.empty()) heading_rows.push_back(model_->rowCount());
      // A block with columns of its own (a verb's participles) names them in its heading row.
      QList<QStandardItem*> empty;
      for (int c = 0; c < columns; ++c) {
        const bool named = c < static_cast<int>(block.column_headers.size());
        auto* item = new QStandardItem(named ? ToQt(block.column_headers[c]) : QString());
        if (named) item->setFont(bold);
        empty << item;
      }
      model_->appendRow(empty);
      model_->setVerticalHeaderItem(model_->rowCount() - 1, heading);
    }
    for (int r = 0; r < static_cast<int>(block.rows.size()); ++r) {
      const ParadigmRow& row = block.rows[r];
      QList<QStandardItem*> cells;
      for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) {
        auto* cell = new QStandardItem(ToQt(row.cells[c]));
        // Screen readers read a header's display text only; the cell says in full what it is.
        cell->setData(ToQt(CellName(table, b, r, c, language())), Qt::AccessibleDescriptionRole);
        cells << cell;
      }
      model_->appendRow(cells);
      model_->setVerticalHeaderItem(model_->rowCount() - 1, new QStandardItem(ToQt(row.header)));
    }
  }
  TablesView->clearSpans();
  for (int row : heading_rows) TablesView->setSpan(row, 0, 1, columns);
  CaptionsSet();
}

void TablesWindow::FindForm() {
  TablesHits->clear();
  found_.clear();
  const std::string form = ui::FromQt(TablesFind->text().trimmed());
  if (NormalizedForm(form).empty() || !index_) {
    found_timer_->stop();
    return;
  }
  const std::vector<FormHit>& hits = index_->Find(form);
  if (hits.empty()) {
    auto* none = new QListWidgetItem(Caption("TablesNoForm"), TablesHits);
    none->setFlags(Qt::ItemIsEnabled);
    found_ = none->text();
  } else {
    const std::vector<std::string> lines = HitLines(hits, tables_, language());
    for (std::size_t i = 0; i < hits.size() && i < lines.size(); ++i) {
      auto* item = new QListWidgetItem(ToQt(form + ": " + lines[i]), TablesHits);
      item->setData(kHitRole, QList<QVariant>{static_cast<qulonglong>(hits[i].word),
                                              hits[i].block, hits[i].row, hits[i].column});
    }
    if (!lines.empty()) {
      found_ = Caption("TablesFound")
                   .replace("{n}", QString::number(TablesHits->count()))
                   .replace("{first}", ToQt(lines.front()));
    }
  }
  // Only what the student typed is announced, not a rebuild after a setting changed.
  if (TablesFind->hasFocus()) found_timer_->start();
}

void TablesWindow::AnnounceFound() {
  if (!found_.isEmpty() && TablesFind->hasFocus()) ui::Announce(*announcer_, found_);
}

void TablesWindow::ChooseHit(int item) {
  if (item < 0 || item >= TablesHits->count()) return;
  const QList<QVariant> place = TablesHits->item(item)->data(kHitRole).toList();
  if (place.size() != 4) return;
  const int word = static_cast<int>(place[0].toULongLong());
  if (word < 0 || word >= static_cast<int>(words_.size())) return;
  if (TablesWordList->item(RowOf(word))->isHidden()) TablesSearch->clear();
  TablesWordList->setCurrentRow(RowOf(word));
  const int row = ModelRow(tables_[word], place[1].toInt(), place[2].toInt());
  TablesView->setCurrentIndex(model_->index(row, place[3].toInt()));
  TablesView->scrollTo(TablesView->currentIndex());
}

void TablesWindow::SetVowelView(bool marked) {
  if (marked == marked_view_) return;
  marked_view_ = marked;
  Refresh(true);
}

std::optional<WordRef> TablesWindow::shown() const {
  if (current_ < 0) return std::nullopt;
  return tables_[current_].ref;
}

std::string TablesWindow::TableHtml() const {
  if (current_ < 0) return {};
  return TableAsHtml(tables_[current_], LanguageCode(language()));
}

bool TablesWindow::SaveHtml(const QString& path) {
  if (current_ < 0 || !base::WriteFileAtomically(path.toStdString(), TableHtml())) {
    ShowNotSaved();
    return false;
  }
  return true;
}

bool TablesWindow::SavePdf(const QString& path) {
  if (current_ < 0) {
    ShowNotSaved();
    return false;
  }
  const bool saved =
      WritePdfFile(path, ToQt(tables_[current_].headword), [this](QPdfWriter& writer) {
        QTextDocument document;
        document.setHtml(ToQt(TableHtml()));
        document.print(&writer);
        return true;
      });
  if (!saved) {
    ShowNotSaved();
    return false;
  }
  return true;
}

void TablesWindow::ShowNotSaved() {
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), Caption("TablesNotSaved"),
                              QMessageBox::Ok, this);
  box->setObjectName("TablesNotSavedBox");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void TablesWindow::Print() {
  if (current_ < 0) return;
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QTextDocument document;
  document.setHtml(ToQt(TableHtml()));
  document.print(&printer);
}

void TablesWindow::AskSavePdf() {
  if (current_ < 0) return;
  const QString path = QFileDialog::getSaveFileName(
      this, Caption("TablesSavePdf"), ToQt(NormalizedForm(tables_[current_].headword)) + ".pdf",
      "PDF (*.pdf)");
  if (!path.isEmpty()) SavePdf(path);
}

void TablesWindow::AskSaveHtml() {
  if (current_ < 0) return;
  const QString path = QFileDialog::getSaveFileName(
      this, Caption("TablesSaveHtml"), ToQt(NormalizedForm(tables_[current_].headword)) + ".html",
      "HTML (*.html *.htm)");
  if (!path.isEmpty()) SaveHtml(path);
}

}  // namespace verbarium::reference
