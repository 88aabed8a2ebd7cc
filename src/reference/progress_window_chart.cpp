#include "reference/progress_window_chart.h"

#include <QDate>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "reference/progress_window_maps.h"
#include "ui/accessibility.h"
#include "ui/text.h"

namespace verbarium::reference {
namespace {

using ui::ToQt;

// The map's two ends: bars in the blue of "all right", the share in its orange.
const QColor kBars(33, 102, 172);
const QColor kShare(230, 97, 1);

QString DayText(std::int64_t day) { return QDate(1970, 1, 1).addDays(day).toString(Qt::ISODate); }

QLocale LocaleOf(base::Language language) {
  switch (language) {
    case base::Language::Spanish:
      return QLocale(QLocale::Spanish);
    case base::Language::German:
      return QLocale(QLocale::German);
    case base::Language::French:
      return QLocale(QLocale::French);
    case base::Language::Italian:
      return QLocale(QLocale::Italian);
    case base::Language::Latin:
      return QLocale(QLocale::Latin);
    case base::Language::English:
    case base::Language::Unknown:
      break;
  }
  return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QString Filled(QString text, const char* place, const QString& value) {
  return text.replace(QString("{%1}").arg(place), value);
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
  setObjectName("ProgressChart");
  setMinimumHeight(200);
  setFocusPolicy(Qt::StrongFocus);
  announcer_ = ui::MakeAnnouncer(*this);
}

QString ProgressChart::DaySentence(std::size_t index) const {
  if (index >= days_.size()) return {};
  const progress::DayFigure& day = days_[index];
  const QDate date = QDate(1970, 1, 1).addDays(day.day);
  const long share = day.answers > 0 ? std::lround(100.0 * static_cast<double>(day.right) /
                                                   static_cast<double>(day.answers))
                                     : 0;
  QString text = ToQt(ProgressText("ProgressChartDay", language_));
  return Filled(Filled(Filled(text, "day", LocaleOf(language_).toString(date, "d MMMM")), "n",
                       QString::number(day.answers)),
                "right", QString::number(share) + "%");
}

void ProgressChart::GoToDay(std::size_t index) {
  if (days_.empty()) return;
  current_ = std::min(index, days_.size() - 1);
  update();
  ui::Announce(*announcer_, DaySentence(*current_));
}

void ProgressChart::keyPressEvent(QKeyEvent* event) {
  if (days_.empty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  const std::size_t last = days_.size() - 1;
  switch (event->key()) {
    case Qt::Key_Left:
      // From nowhere, the first key lands on the latest day: what the student did last.
      GoToDay(current_ ? (*current_ > 0 ? *current_ - 1 : 0) : last);
      return;
    case Qt::Key_Right:
      GoToDay(current_ ? std::min(*current_ + 1, last) : last);
      return;
    case Qt::Key_Home:
      GoToDay(0);
      return;
    case Qt::Key_End:
      GoToDay(last);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void ProgressChart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void ProgressChart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void ProgressChart::SetFigures(const progress::DayFigures& figures,
                               std::optional<progress::Exercise> exercise,
                               base::Language language) {
  days_ = figures.Of(exercise);
  language_ = language;
  if (current_ && *current_ >= days_.size()) current_.reset();
  setAccessibleName(ToQt(ProgressText("ProgressChartName", language)));
  setAccessibleDescription(Summary());
  update();
}

QString ProgressChart::Summary() const {
  std::int64_t answers = 0;
  std::int64_t right = 0;
  for (const progress::DayFigure& day : days_) {
    answers += day.answers;
    right += day.right;
  }
  const long share =
      answers > 0 ? std::lround(100.0 * static_cast<double>(right) / static_cast<double>(answers))
                  : 0;
  QString text = ToQt(ProgressText("ProgressChartTotal", language_));
  return Filled(Filled(text, "n", QString::number(answers)), "share", QString::number(share));
}

QRect ProgressChart::PlotArea(const QRect& area) const {
  const QFontMetrics metrics(font());
  const int left = metrics.horizontalAdvance("00000") + 8;
  const int right = metrics.horizontalAdvance("100%") + 8;
  const int top = metrics.height() * 2;
  const int bottom = metrics.height() + 8;
  return area.adjusted(left, top, -right, -bottom);
}

std::optional<std::size_t> ProgressChart::DayAt(int x, const QRect& area) const {
  const QRect plot = PlotArea(area);
  if (days_.empty() || x < plot.left() || x > plot.right()) return std::nullopt;
  const double width = static_cast<double>(plot.width()) / static_cast<double>(days_.size());
  const auto at = static_cast<std::size_t>((x - plot.left()) / width);
  return std::min(at, days_.size() - 1);
}

void ProgressChart::Paint(QPainter& painter, const QRect& area) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  const QRect plot = PlotArea(area);
  const QFontMetrics metrics(painter.font());
  std::int64_t most = 1;
  for (const progress::DayFigure& day : days_) most = std::max(most, day.answers);

  // The legend above: a bar and a line, each with its name, so no colour is read alone.
  painter.setPen(Qt::black);
  int x = plot.left();
  const int legend_y = area.top() + metrics.height() / 2;
  painter.fillRect(QRect(x, legend_y, 14, metrics.ascent()), kBars);
  x += 20;
  const QString answers = ToQt(ProgressText("ProgressChartAnswers", language_));
  painter.drawText(QPoint(x, legend_y + metrics.ascent()), answers);
  x += metrics.horizontalAdvance(answers) + 24;
  painter.setPen(QPen(kShare, 2, Qt::DashLine));
  painter.drawLine(x, legend_y + metrics.ascent() / 2, x + 24, legend_y + metrics.ascent() / 2);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(x + 30, legend_y + metrics.ascent()),
                   ToQt(ProgressText("ProgressChartShare", language_)));
  painter.drawText(QRect(plot.left(), legend_y, plot.width(), metrics.height()),
                   Qt::AlignRight | Qt::AlignTop, Summary());

  // Axes: answers on the left, the share on the right, the first and last day below.
  painter.setPen(QColor(120, 120, 120));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawLine(plot.bottomRight(), plot.topRight());
  painter.setPen(Qt::black);
  painter.drawText(QRect(area.left(), plot.top() - metrics.height() / 2,
                         plot.left() - area.left() - 4, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(most));
  painter.drawText(QRect(area.left(), plot.bottom() - metrics.height() / 2,
                         plot.left() - area.left() - 4, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, "0");
  painter.drawText(QRect(plot.right() + 4, plot.top() - metrics.height() / 2, 60, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, "100%");
  painter.drawText(
      QRect(plot.right() + 4, plot.bottom() - metrics.height() / 2, 60, metrics.height()),
      Qt::AlignLeft | Qt::AlignVCenter, "0%");
  if (!days_.empty()) {
    const QRect below(plot.left(), plot.bottom() + 4, plot.width(), metrics.height());
    painter.drawText(below, Qt::AlignLeft | Qt::AlignTop, DayText(days_.front().day));
    painter.drawText(below, Qt::AlignRight | Qt::AlignTop, DayText(days_.back().day));
  }

  const double width =
      days_.empty() ? 0 : static_cast<double>(plot.width()) / static_cast<double>(days_.size());
  QPainterPath share;
  bool drawing = false;
  for (std::size_t i = 0; i < days_.size(); ++i) {
    const progress::DayFigure& day = days_[i];
    const double left = plot.left() + width * static_cast<double>(i);
    if (day.answers > 0) {
      const double height =
          plot.height() * static_cast<double>(day.answers) / static_cast<double>(most);
      painter.fillRect(QRectF(left + width * 0.15, plot.bottom() - height, width * 0.7, height),
                       kBars);
      const double y = plot.bottom() - plot.height() * static_cast<double>(day.right) /
                                           static_cast<double>(day.answers);
      const QPointF point(left + width / 2, y);
      if (drawing) {
        share.lineTo(point);
      } else {
        share.moveTo(point);
      }
      drawing = true;
    } else {
      // A day without answers has no share: the line breaks there.
      drawing = false;
    }
  }
  // The day the keyboard is on, framed, while the chart has the focus.
  if (current_ && *current_ < days_.size() && painter.device() == this && hasFocus()) {
    const double left = plot.left() + width * static_cast<double>(*current_);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(left + 1, plot.top(), std::max(width - 2, 2.0), plot.height()));
  }
  if (hasFocus() && painter.device() == this) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(1, 1, -2, -2));
  }
  painter.setPen(QPen(kShare, 2, Qt::DashLine));
  painter.drawPath(share);
  painter.setPen(QPen(kShare, 1));
  painter.setBrush(kShare);
  for (std::size_t i = 0; i < days_.size(); ++i) {
    const progress::DayFigure& day = days_[i];
    if (day.answers == 0) continue;
    const double y = plot.bottom() - plot.height() * static_cast<double>(day.right) /
                                         static_cast<double>(day.answers);
    painter.drawEllipse(QPointF(plot.left() + width * (static_cast<double>(i) + 0.5), y), 2.5, 2.5);
  }
  painter.restore();
}

void ProgressChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  Paint(painter, rect());
}

bool ProgressChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<std::size_t> at = DayAt(help->pos().x(), rect())) {
      QToolTip::showText(help->globalPos(), DaySentence(*at), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace verbarium::reference
