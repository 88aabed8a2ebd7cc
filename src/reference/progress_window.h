#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "progress/figures.h"
#include "reference/progress_window_maps.h"
#include "ui/designed_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPainter;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace verbarium::reference {

class ProgressChart;

// One grid of a map over its figures: a cell's text is "7/9", its colour the share right,
// its tooltip the figures and the last wrong answers, and what a screen reader says of it
// its full name with the figures.
class ProgressMapModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ProgressMapModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void Set(MapGrid grid, progress::GridFigures figures, base::Language language);
  const MapGrid& grid() const { return grid_; }
  const progress::CellFigure* Figure(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  MapGrid grid_;
  progress::GridFigures figures_;
  base::Language language_ = base::Language::English;
};

// Where the student stands: a map of each exercise's paradigm cells coloured by the
// recent answers, the vocabulary lists' cards, the last 60 days as a chart, the most
// frequent confusions; printed or saved as PDF. Reads the store of the working folder
// when it opens; each map's figures are read when its tab is first shown.
class ProgressWindow : public ui::DesignedWindow {
  Q_OBJECT
 public:
  static constexpr ui::WindowDesign kDesign = {
      .window_name = "ProgressWindow",
      .panel_name = "ProgressFrame",
      .width_twips = 15000,
      .height_twips = 10500,
      .divisor = 1.75,
      .help_topic = 23,
  };
  static constexpr int kMapCount = 5;
  static constexpr int kVocabularyTab = kMapCount;
  static constexpr int kDaysTab = kMapCount + 1;

  explicit ProgressWindow(base::AppState& state, QWidget* parent = nullptr);
  ~ProgressWindow() override;

  // Reads the store again and shows the figures.
  void Refresh();

  // What the tests and the print-out read.
  bool has_store() const { return reader_ != nullptr; }
  ProgressMapModel* map_model(MapKind kind) const;
  QTableView* map_view(MapKind kind) const;
  QListWidget* grid_list(MapKind kind) const;
  QListWidget* word_list(MapKind kind) const;
  QLabel* confusions(MapKind kind) const;
  QTabWidget* tabs() const { return ProgressTabs; }
  ProgressChart* chart() const { return ProgressChartView; }
  QLabel* cards() const { return ProgressCardsLabel; }
  QStandardItemModel* missed_model() const { return missed_model_; }
  // Shows grid `index` of `kind`'s map.
  void ShowGrid(MapKind kind, int index);

  // Every map with answers and the chart, page after page.
  bool PrintTo(QPagedPaintDevice& device);
  bool SavePdf(const QString& path);

 protected:
  void CaptionsSet() override;

 private:
  struct MapPage {
    QListWidget* grids = nullptr;
    QTableView* view = nullptr;
    ProgressMapModel* model = nullptr;
    QLabel* words_heading = nullptr;
    QListWidget* words = nullptr;
    QLabel* confusions = nullptr;
    std::vector<MapGrid> layout;
    std::vector<progress::GridFigures> figures;
    bool read = false;
    bool sides_read = false;  // the confusions and the words
  };

  void BuildControls();
  QWidget* BuildMapPage(MapKind kind);
  QWidget* BuildVocabularyPage();
  QWidget* BuildDaysPage();
  void TabShown(int index);
  // Reads the figures of `kind`'s grids once.
  void ReadMap(MapKind kind);
  void ShowSidePanes(MapKind kind);
  void ShowWords(MapKind kind);
  void ReadVocabulary();
  void ShowList(int row);
  void ReadDays();
  void ShowDays();
  void Print();
  void AskSavePdf();
  base::Language language() const;
  QString Caption(const char* name) const;
  // Paints one grid at `top`; returns its height.
  int PaintGrid(QPainter& painter, const MapGrid& grid, const progress::GridFigures& figures,
                int top, int width, bool measure_only) const;

  QTabWidget* ProgressTabs = nullptr;
  QLabel* ProgressLegend = nullptr;
  QLabel* ProgressNoStore = nullptr;
  QPushButton* ProgressPrint = nullptr;
  QPushButton* ProgressPdf = nullptr;
  QPushButton* ProgressClose = nullptr;
  QListWidget* ProgressLists = nullptr;
  QLabel* ProgressCardsLabel = nullptr;
  QTableView* ProgressMissed = nullptr;
  QComboBox* ProgressExercise = nullptr;
  ProgressChart* ProgressChartView = nullptr;
  QStandardItemModel* missed_model_ = nullptr;

  std::array<MapPage, kMapCount> pages_;
  std::unique_ptr<progress::FigureReader> reader_;
  std::vector<std::string> lists_;
  std::optional<progress::DayFigures> days_;
  bool vocabulary_read_ = false;
};

}  // namespace verbarium::reference
