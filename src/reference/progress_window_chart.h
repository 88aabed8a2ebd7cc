#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "base/language.h"
#include "progress/figures.h"

namespace verbarium::reference {

// Answers per day as bars and the share right as a line over the last 60 days, painted
// with QPainter: a chart library would be one more to load for two series.
class ProgressChart : public QWidget {
  Q_OBJECT
 public:
  explicit ProgressChart(QWidget* parent = nullptr);

  void SetFigures(const progress::DayFigures& figures, std::optional<progress::Exercise> exercise,
                  base::Language language);
  const std::vector<progress::DayFigure>& days() const { return days_; }
  // "1,234 answers in 60 days, 78% right": the accessible description too.
  QString Summary() const;

  // Paints the chart into `area` of any device: the screen, a printer, a PDF.
  void Paint(QPainter& painter, const QRect& area) const;

  QSize sizeHint() const override { return {640, 320}; }

  // The day the keyboard is on (Left, Right, Home, End), none before the first key.
  std::optional<std::size_t> current_day() const { return current_; }
  // "12 December: 40 answers, 55% right": a day's tooltip, and what a screen reader says
  // as the keyboard reaches it.
  QString DaySentence(std::size_t index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The day under `x` in `area`; none outside the bars.
  std::optional<std::size_t> DayAt(int x, const QRect& area) const;
  QRect PlotArea(const QRect& area) const;

  void GoToDay(std::size_t index);

  std::vector<progress::DayFigure> days_;
  base::Language language_ = base::Language::English;
  std::optional<std::size_t> current_;
  QWidget* announcer_ = nullptr;
};

}  // namespace verbarium::reference
