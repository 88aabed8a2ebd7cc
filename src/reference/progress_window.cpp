#include "reference/progress_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QBrush>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>

#include "base/app_state.h"
#include "progress/store.h"
#include "reference/pdf_file.h"
#include "reference/progress_captions.h"
#include "reference/progress_window_chart.h"
#include "ui/accessibility.h"
#include "ui/text.h"

namespace verbarium::reference {
namespace {

using ui::ToQt;

constexpr const char* kMapTabs[] = {"ProgressNouns", "ProgressVerbs", "ProgressPronouns",
                                    "ProgressVerbQuiz", "ProgressNounQuiz"};
constexpr const char* kMapNames[] = {"Nouns", "Verbs", "Pronouns", "VerbQuiz", "NounQuiz"};

QColor ToColor(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QBrush CellBrush(const progress::CellFigure* figure) {
  if (figure == nullptr || figure->asked == 0)
    return QBrush(QColor(190, 190, 190), Qt::BDiagPattern);
  return QBrush(ToColor(ShareColour(static_cast<double>(figure->right) / figure->asked)));
}

QColor CellTextColor(const progress::CellFigure* figure) {
  if (figure == nullptr || figure->asked == 0) return QColor(60, 60, 60);
  return ToColor(TextColourOn(ShareColour(static_cast<double>(figure->right) / figure->asked)));
}

// The right and asked answers of a whole grid, for its line in the list.
progress::CellFigure Total(const progress::GridFigures& figures) {
  progress::CellFigure total;
  for (const auto& [key, figure] : figures) {
    total.asked += figure.asked;
    total.right += figure.right;
  }
  return total;
}

// Makes `row` the list's current row. Qt tells assistive technology that a list's new
// current item has the focus even while the list has none, and a screen reader then
// leaves the control the student is on (a tab) for the list: a list without the focus
// changes its row without a word.
void SetCurrentRowQuietly(QListWidget& list, int row) {
  if (list.hasFocus()) {
    list.setCurrentRow(row);
    return;
  }
  {
    const QSignalBlocker blocker(list.selectionModel());
    list.setCurrentRow(row);
  }
  list.viewport()->update();
}

// Tells assistive technology which item of a list has the focus as the list gets it: Qt
// says only that the list has it, and a screen reader then names no item.
class CurrentItemOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* list = static_cast<QListWidget*>(watched);
      QTimer::singleShot(0, list, [list] {
        if (!list->hasFocus() || list->currentRow() < 0) return;
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(list->currentRow());
        QAccessible::updateAccessibility(&focus);
      });
    }
    return QObject::eventFilter(watched, event);
  }
};

void SpeakCurrentItemOnFocus(QListWidget& list) {
  list.installEventFilter(new CurrentItemOnFocus(&list));
}

// East of UTC, in seconds, now.
std::int32_t LocalOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace

void ProgressMapModel::Set(MapGrid grid, progress::GridFigures figures, base::Language language) {
  beginResetModel();
  grid_ = std::move(grid);
  figures_ = std::move(figures);
  language_ = language;
  endResetModel();
}

const progress::CellFigure* ProgressMapModel::Figure(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  const auto found =
      figures_.find(grid_.keys[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
  return found == figures_.end() ? nullptr : &found->second;
}

int ProgressMapModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.rows.size());
}

int ProgressMapModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.columns.size());
}

QVariant ProgressMapModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const progress::CellFigure* figure = Figure(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(CellText(figure));
    case Qt::BackgroundRole:
      return CellBrush(figure);
    case Qt::ForegroundRole:
      return QBrush(CellTextColor(figure));
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
      return ToQt(CellTooltip(grid_, index.row(), index.column(), figure, language_));
    case Qt::AccessibleTextRole:
      return ToQt(CellSpoken(grid_, index.row(), index.column(), figure, language_));
    default:
      return {};
  }
}

QVariant ProgressMapModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const std::vector<std::string>& names =
      orientation == Qt::Horizontal ? grid_.columns : grid_.rows;
  if (section < 0 || section >= static_cast<int>(names.size())) return {};
  QString text = ToQt(names[static_cast<std::size_t>(section)]);
  if (role == Qt::AccessibleTextRole) text.replace('\n', ' ');
  return text;
}

ProgressWindow::ProgressWindow(base::AppState& state, QWidget* parent)
    : DesignedWindow(kDesign, state, parent,
                     Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  SetCaptions(kProgressCaptions);
  Refresh();
}

ProgressWindow::~ProgressWindow() = default;

base::Language ProgressWindow::language() const { return base::LanguageOf(app_state().settings); }

QString ProgressWindow::Caption(const char* name) const {
  return ToQt(ProgressText(name, language()));
}

ProgressMapModel* ProgressWindow::map_model(MapKind kind) const {
  return pages_[static_cast<std::size_t>(kind)].model;
}
QTableView* ProgressWindow::map_view(MapKind kind) const {
  return pages_[static_cast<std::size_t>(kind)].view;
}
QListWidget* ProgressWindow::grid_list(MapKind kind) const {
  return pages_[static_cast<std::size_t>(kind)].grids;
}
QListWidget* ProgressWindow::word_list(MapKind kind) const {
  return pages_[static_cast<std::size_t>(kind)].words;
}
QLabel* ProgressWindow::confusions(MapKind kind) const {
  return pages_[static_cast<std::size_t>(kind)].confusions;
}

void ProgressWindow::BuildControls() {
  QFrame& frame = panel();
  auto* column = new QVBoxLayout(&frame);

  ProgressNoStore = new QLabel(&frame);
  ProgressNoStore->setObjectName("ProgressNoStore");
  column->addWidget(ProgressNoStore);

  ProgressTabs = new QTabWidget(&frame);
  ProgressTabs->setObjectName("ProgressTabs");
  for (MapKind kind : kMapKinds) ProgressTabs->addTab(BuildMapPage(kind), {});
  ProgressTabs->addTab(BuildVocabularyPage(), {});
  ProgressTabs->addTab(BuildDaysPage(), {});
  column->addWidget(ProgressTabs, 1);

  ProgressLegend = new QLabel(&frame);
  ProgressLegend->setObjectName("ProgressLegend");
  ProgressLegend->setWordWrap(true);
  // Read from the keyboard like the confusions: a stop in the Tab order.
  ProgressLegend->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  ProgressLegend->setFocusPolicy(Qt::StrongFocus);
  // A label with a relation is not read out with the window's title as it opens: the
  // title, then the focus, is what the student hears first.
  ProgressLegend->setBuddy(ProgressLegend);
  column->addWidget(ProgressLegend);

  auto* buttons = new QHBoxLayout;
  ProgressPrint = MakeButton("ProgressPrint", {});
  ProgressPdf = MakeButton("ProgressPdf", {});
  ProgressClose = MakeButton("ProgressClose", {});
  buttons->addStretch(1);
  for (QPushButton* button : {ProgressPrint, ProgressPdf, ProgressClose})
    buttons->addWidget(button);
  column->addLayout(buttons);

  connect(ProgressTabs, &QTabWidget::currentChanged, this, &ProgressWindow::TabShown);
  connect(ProgressPrint, &QPushButton::clicked, this, &ProgressWindow::Print);
  connect(ProgressPdf, &QPushButton::clicked, this, &ProgressWindow::AskSavePdf);
  connect(ProgressClose, &QPushButton::clicked, this, &QWidget::close);
}

QWidget* ProgressWindow::BuildMapPage(MapKind kind) {
  MapPage& page = pages_[static_cast<std::size_t>(kind)];
  const QString name = kMapNames[static_cast<int>(kind)];
  auto* widget = new QWidget;
  auto* row = new QHBoxLayout(widget);
  auto* left = new QVBoxLayout;
  page.grids = new QListWidget(widget);
  page.grids->setObjectName("ProgressGrids" + name);
  const int list_width = page.grids->fontMetrics().averageCharWidth() * 40;
  page.grids->setMaximumWidth(list_width);
  left->addWidget(page.grids, 1);
  // The words' heading is a label of the list, not its first item.
  page.words_heading = new QLabel(widget);
  page.words_heading->setObjectName("ProgressWordsHeading" + name);
  page.words_heading->setMaximumWidth(list_width);
  left->addWidget(page.words_heading);
  page.words = new QListWidget(widget);
  page.words->setObjectName("ProgressWords" + name);
  page.words->setMaximumWidth(list_width);
  page.words_heading->setBuddy(page.words);
  left->addWidget(page.words, 1);
  row->addLayout(left);

  page.view = new QTableView(widget);
  page.view->setObjectName("ProgressMap" + name);
  page.model = new ProgressMapModel(this);
  page.view->setModel(page.model);
  page.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One stop in the Tab order: the arrows move inside the map, Tab leaves it.
  page.view->setTabKeyNavigation(false);
  page.view->setSelectionMode(QAbstractItemView::SingleSelection);
  page.view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  page.view->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  page.view->setWordWrap(true);
  page.view->setTextElideMode(Qt::ElideNone);
  row->addWidget(page.view, 3);

  page.confusions = new QLabel(widget);
  page.confusions->setObjectName("ProgressConfusions" + name);
  page.confusions->setWordWrap(true);
  page.confusions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  page.confusions->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
  page.confusions->setFocusPolicy(Qt::StrongFocus);
  page.confusions->setMaximumWidth(list_width);
  row->addWidget(page.confusions, 1);

  for (QListWidget* list : {page.grids, page.words}) SpeakCurrentItemOnFocus(*list);
  // Labels with a relation are not read out with the window's title as it opens.
  page.confusions->setBuddy(page.confusions);
  connect(page.grids, &QListWidget::currentRowChanged, this,
          [this, kind](int index) { ShowGrid(kind, index); });
  return widget;
}

QWidget* ProgressWindow::BuildVocabularyPage() {
  auto* widget = new QWidget;
  auto* row = new QHBoxLayout(widget);
  ProgressLists = new QListWidget(widget);
  ProgressLists->setObjectName("ProgressLists");
  ProgressLists->setMaximumWidth(ProgressLists->fontMetrics().averageCharWidth() * 36);
  row->addWidget(ProgressLists);
  auto* side = new QVBoxLayout;
  ProgressCardsLabel = new QLabel(widget);
  ProgressCardsLabel->setObjectName("ProgressCardsLabel");
  ProgressCardsLabel->setWordWrap(true);
  side->addWidget(ProgressCardsLabel);
  ProgressMissed = new QTableView(widget);
  ProgressMissed->setObjectName("ProgressMissed");
  missed_model_ = new QStandardItemModel(this);
  ProgressMissed->setModel(missed_model_);
  ProgressMissed->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ProgressMissed->setTabKeyNavigation(false);
  ProgressMissed->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  side->addWidget(ProgressMissed, 1);
  row->addLayout(side, 1);
  SpeakCurrentItemOnFocus(*ProgressLists);
  connect(ProgressLists, &QListWidget::currentRowChanged, this, &ProgressWindow::ShowList);
  return widget;
}

QWidget* ProgressWindow::BuildDaysPage() {
  auto* widget = new QWidget;
  auto* column = new QVBoxLayout(widget);
  ProgressExercise = new QComboBox(widget);
  ProgressExercise->setObjectName("ProgressExercise");
  column->addWidget(ProgressExercise, 0, Qt::AlignLeft);
  ProgressChartView = new ProgressChart(widget);
  column->addWidget(ProgressChartView, 1);
  ui::DescribeByCurrentEntry(*ProgressExercise);
  connect(ProgressExercise, &QComboBox::currentIndexChanged, this, [this] { ShowDays(); });
  return widget;
}

void ProgressWindow::CaptionsSet() {
  for (int i = 0; i < kMapCount; ++i) ProgressTabs->setTabText(i, Caption(kMapTabs[i]));
  ProgressTabs->setTabText(kVocabularyTab, Caption("ProgressVocabulary"));
  ProgressTabs->setTabText(kDaysTab, Caption("ProgressDays"));
  ProgressMissed->setAccessibleName(Caption("ProgressMissed"));
  ProgressLists->setAccessibleName(Caption("ProgressVocabulary"));
  for (int i = 0; i < kMapCount; ++i) {
    const MapPage& page = pages_[static_cast<std::size_t>(i)];
    page.grids->setAccessibleName(Caption("ProgressGrids.name"));
    page.words->setAccessibleName(Caption("ProgressWords"));
    page.words_heading->setText(Caption("ProgressWords"));
  }
  const int chosen = std::max(ProgressExercise->currentIndex(), 0);
  {
    const QSignalBlocker blocker(ProgressExercise);
    ProgressExercise->clear();
    ProgressExercise->addItem(Caption("ProgressAll"));
    for (const char* tab : kMapTabs) ProgressExercise->addItem(Caption(tab));
    ProgressExercise->addItem(Caption("ProgressVocabulary"));
    ProgressExercise->setCurrentIndex(chosen);
  }
  // A combo box's own name is its entry: it is labelled, and says its entry as it changes.
  ui::LabelForAccessibility(*ProgressExercise, Caption("ProgressChartName"));
}

void ProgressWindow::Refresh() {
  std::string why;
  reader_ = progress::FigureReader::Open(app_state().folder, &why);
  ProgressNoStore->setVisible(reader_ == nullptr);
  for (MapPage& page : pages_) {
    page.read = false;
    page.sides_read = false;
    page.figures.clear();
  }
  vocabulary_read_ = false;
  days_.reset();
  TabShown(ProgressTabs->currentIndex());
}

void ProgressWindow::TabShown(int index) {
  if (index >= 0 && index < kMapCount) {
    ReadMap(static_cast<MapKind>(index));
  } else if (index == kVocabularyTab) {
    ReadVocabulary();
  } else if (index == kDaysTab) {
    ReadDays();
  }
}

void ProgressWindow::ReadMap(MapKind kind) {
  MapPage& page = pages_[static_cast<std::size_t>(kind)];
  if (page.read) return;
  page.read = true;
  page.layout = MapGrids(kind, language(), base::CaseOrderOf(app_state().settings));
  page.figures.clear();
  for (const MapGrid& grid : page.layout) {
    page.figures.push_back(reader_ ? reader_->Grid(grid.query) : progress::GridFigures{});
  }
  {
    const QSignalBlocker blocker(page.grids);
    page.grids->clear();
    for (std::size_t g = 0; g < page.layout.size(); ++g) {
      const progress::CellFigure total = Total(page.figures[g]);
      auto* item =
          new QListWidgetItem(ToQt(page.layout[g].title + "  " + CellText(&total)), page.grids);
      // A swatch of the grid's colour beside its figure; the selection keeps its own.
      QPixmap swatch(14, 14);
      swatch.fill(Qt::transparent);
      QPainter painter(&swatch);
      painter.fillRect(swatch.rect(), Qt::white);
      painter.fillRect(swatch.rect(), CellBrush(&total));
      painter.setPen(Qt::gray);
      painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
      painter.end();
      item->setIcon(QIcon(swatch));
    }
  }
  // One grid alone needs no list.
  page.grids->setVisible(page.layout.size() > 1);

  page.confusions->setText("<b>" + Caption("ProgressConfusions").toHtmlEscaped() + "</b>");
  page.words->clear();
  SetCurrentRowQuietly(*page.grids, 0);
  ShowGrid(kind, 0);
  // The map first: the confusions and the words read every wrong answer's row and every
  // word's, and follow once the map is on screen.
  QTimer::singleShot(0, this, [this, kind] { ShowSidePanes(kind); });
}

void ProgressWindow::ShowSidePanes(MapKind kind) {
  MapPage& page = pages_[static_cast<std::size_t>(kind)];
  if (!page.read || page.sides_read) return;
  page.sides_read = true;
  QString text = "<b>" + Caption("ProgressConfusions").toHtmlEscaped() + "</b>";
  const std::vector<progress::Confusion> found =
      reader_ ? reader_->Confusions(ExerciseOf(kind)) : std::vector<progress::Confusion>{};
  if (found.empty()) text += "<br>" + Caption("ProgressNoConfusions").toHtmlEscaped();
  for (const progress::Confusion& confusion : found) {
    text += "<br>" + ToQt(ConfusionSentence(confusion, language())).toHtmlEscaped();
  }
  page.confusions->setText(text);
  ShowWords(kind);
}

void ProgressWindow::ShowWords(MapKind kind) {
  MapPage& page = pages_[static_cast<std::size_t>(kind)];
  page.words->clear();
  // The quizzes ask shown forms, not words of the lexicon.
  if (kind != MapKind::kNouns && kind != MapKind::kVerbs) {
    page.words->setVisible(false);
    page.words_heading->setVisible(false);
    return;
  }
  page.words->setVisible(true);
  page.words_heading->setVisible(true);
  if (!reader_) return;
  const std::vector<progress::WordFigure> words = reader_->Words(ExerciseOf(kind));
  const auto lexicon = kind == MapKind::kNouns ? LexiconNouns(app_state().lexicon)
                                               : std::set<std::pair<std::string, std::string>>{};
  for (const progress::WordFigure& word : words) {
    std::string line = word.word + "  " + CellText(&word.figure);
    // A noun edited or removed since keeps its figures under the name it was asked by; a
    // word file's word ("words noun") was never the lexicon's.
    if (kind == MapKind::kNouns && !word.paradigm.starts_with("words ") &&
        !lexicon.contains({word.paradigm, word.word})) {
      line += "  " + ProgressText("ProgressGone", language());
    }
    page.words->addItem(ToQt(line));
  }
  if (page.words->count() > 0) SetCurrentRowQuietly(*page.words, 0);
}

void ProgressWindow::ShowGrid(MapKind kind, int index) {
  MapPage& page = pages_[static_cast<std::size_t>(kind)];
  if (!page.read) ReadMap(kind);
  if (index < 0 || index >= static_cast<int>(page.layout.size())) return;
  const auto at = static_cast<std::size_t>(index);
  page.model->Set(page.layout[at], page.figures[at], language());
  page.view->setAccessibleName(ToQt(page.layout[at].title));
  if (page.grids->currentRow() != index) SetCurrentRowQuietly(*page.grids, index);
}

void ProgressWindow::ReadVocabulary() {
  if (vocabulary_read_) return;
  vocabulary_read_ = true;
  lists_ = reader_ ? reader_->Lists() : std::vector<std::string>{};
  const QSignalBlocker blocker(ProgressLists);
  ProgressLists->clear();
  for (const std::string& list : lists_) ProgressLists->addItem(ToQt(list));
  if (lists_.empty()) {
    ProgressCardsLabel->setText(Caption("ProgressNoLists"));
    missed_model_->clear();
    return;
  }
  SetCurrentRowQuietly(*ProgressLists, 0);
  ShowList(0);
}

void ProgressWindow::ShowList(int row) {
  if (!reader_ || row < 0 || row >= static_cast<int>(lists_.size())) return;
  const progress::ListFigures figures = reader_->List(lists_[static_cast<std::size_t>(row)]);
  QString cards = Caption("ProgressCards");
  cards.replace("{list}", ToQt(figures.list))
      .replace("{new}", QString::number(figures.new_cards))
      .replace("{learning}", QString::number(figures.learning))
      .replace("{known}", QString::number(figures.known));
  ProgressCardsLabel->setText(cards + "\n" + Caption("ProgressMissed"));
  missed_model_->clear();
  missed_model_->setHorizontalHeaderLabels({Caption("ProgressWord"), Caption("ProgressTranslation"),
                                            Caption("ProgressWrong"), Caption("ProgressAsked")});
  for (const progress::CardMiss& miss : figures.missed_most) {
    QList<QStandardItem*> items = {new QStandardItem(ToQt(miss.word)),
                                   new QStandardItem(ToQt(miss.translation)),
                                   new QStandardItem(QString::number(miss.wrong)),
                                   new QStandardItem(QString::number(miss.asked))};
    missed_model_->appendRow(items);
  }
}

void ProgressWindow::ReadDays() {
  if (!days_) {
    days_ = reader_ ? reader_->Days(progress::NowMs(), LocalOffset()) : progress::DayFigures{};
  }
  ShowDays();
}

void ProgressWindow::ShowDays() {
  if (!days_) return;
  const int chosen = ProgressExercise->currentIndex();
  std::optional<progress::Exercise> exercise;
  if (chosen > 0) exercise = progress::ExerciseFromNumber(chosen);
  ProgressChartView->SetFigures(*days_, exercise, language());
}

int ProgressWindow::PaintGrid(QPainter& painter, const MapGrid& grid,
                              const progress::GridFigures& figures, int top, int width,
                              bool measure_only) const {
  const QFontMetrics metrics(painter.font());
  const int line = metrics.height() + 6;
  int header_width = 0;
  for (const std::string& row : grid.rows) {
    header_width = std::max(header_width, metrics.horizontalAdvance(ToQt(row)) + 12);
  }
  const int columns = static_cast<int>(grid.columns.size());
  const int cell_width = columns > 0 ? (width - header_width) / columns : 0;
  const int header_height = line * 2;
  const int height = line + header_height + line * static_cast<int>(grid.rows.size()) + line / 2;
  if (measure_only) return height;

  painter.setPen(Qt::black);
  QFont bold = painter.font();
  bold.setBold(true);
  painter.save();
  painter.setFont(bold);
  painter.drawText(QRect(0, top, width, line), Qt::AlignLeft | Qt::AlignVCenter, ToQt(grid.title));
  painter.restore();
  int y = top + line;
  for (int c = 0; c < columns; ++c) {
    painter.drawText(QRect(header_width + c * cell_width, y, cell_width, header_height),
                     Qt::AlignCenter | Qt::TextWordWrap,
                     ToQt(grid.columns[static_cast<std::size_t>(c)]));
  }
  y += header_height;
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, y, header_width, line), Qt::AlignLeft | Qt::AlignVCenter,
                     ToQt(grid.rows[r]));
    for (int c = 0; c < columns; ++c) {
      const auto found = figures.find(grid.keys[r][static_cast<std::size_t>(c)]);
      const progress::CellFigure* figure = found == figures.end() ? nullptr : &found->second;
      const QRect cell(header_width + c * cell_width, y, cell_width, line);
      painter.fillRect(cell, CellBrush(figure));
      painter.setPen(QColor(255, 255, 255));
      painter.drawRect(cell);
      painter.setPen(CellTextColor(figure));
      painter.drawText(cell, Qt::AlignCenter, ToQt(CellText(figure)));
    }
    y += line;
  }
  return height;
}

bool ProgressWindow::PrintTo(QPagedPaintDevice& device) {
  for (MapKind kind : kMapKinds) ReadMap(kind);
  ReadDays();
  QPainter painter;
  if (!painter.begin(&device)) return false;
  QFont font = painter.font();
  font.setPointSizeF(9);
  painter.setFont(font);
  const QRect page = painter.viewport();
  const QFontMetrics metrics(painter.font());
  int y = 0;
  painter.drawText(QRect(0, y, page.width(), metrics.height() * 2), Qt::AlignLeft | Qt::AlignTop,
                   Caption("ProgressWindow") + "  " + QDate::currentDate().toString(Qt::ISODate));
  y += metrics.height() * 2;
  painter.drawText(QRect(0, y, page.width(), metrics.height() * 3), Qt::TextWordWrap,
                   Caption("ProgressLegend"));
  y += metrics.height() * 3;
  for (MapKind kind : kMapKinds) {
    const MapPage& map = pages_[static_cast<std::size_t>(kind)];
    for (std::size_t g = 0; g < map.layout.size(); ++g) {
      // Grids never asked would fill pages with grey.
      if (map.figures[g].empty()) continue;
      const int height = PaintGrid(painter, map.layout[g], map.figures[g], y, page.width(), true);
      if (y + height > page.height() && y > 0) {
        device.newPage();
        y = 0;
      }
      y += PaintGrid(painter, map.layout[g], map.figures[g], y, page.width(), false);
    }
  }
  const int chart_height = page.height() / 3;
  if (y + chart_height > page.height()) {
    device.newPage();
    y = 0;
  }
  ProgressChart chart;
  chart.SetFigures(*days_, std::nullopt, language());
  chart.setFont(painter.font());
  chart.Paint(painter, QRect(0, y, page.width(), chart_height));
  return painter.end();
}

bool ProgressWindow::SavePdf(const QString& path) {
  return WritePdfFile(path, Caption("ProgressWindow"), [this](QPdfWriter& writer) {
    writer.setResolution(150);
    return PrintTo(writer);
  });
}

void ProgressWindow::Print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void ProgressWindow::AskSavePdf() {
  const QString path =
      QFileDialog::getSaveFileName(this, Caption("ProgressSavePdf"), "progress.pdf", "PDF (*.pdf)");
  if (path.isEmpty()) return;
  if (!SavePdf(path))
    QMessageBox::warning(this, Caption("ProgressWindow"), Caption("ProgressNotSaved"));
}

}  // namespace verbarium::reference
