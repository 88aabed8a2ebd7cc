#include "drills/case_grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "drills/drill_look.h"

namespace verbarium::drills {

CaseRowGrid::CaseRowGrid(QWidget& panel, const CaseGridDesign& design, const Namer& box_name,
                         const Namer& label_name, const std::vector<QString>& label_texts)
    : design_(design) {
  for (int k = 0; k < design_.frames; ++k) {
    auto* frame = new QGroupBox(&panel);
    frame->setObjectName(QString("Frame%1").arg(k + 1));
    frame->setGeometry(design_.first_frame.translated(k * design_.frame_pitch, 0));
    Colour(*frame, MidGrey(), Qt::white);
    frames_.push_back(frame);
  }
  boxes_.resize(design_.frames);
  for (int k = 0; k < design_.frames; ++k) {
    for (int row = 0; row < design_.rows; ++row) {
      boxes_[k].push_back(MakeDrillBox(frames_[k], box_name(k, row)));
    }
  }
  labels_.resize(LabelColumns());
  for (int k = 0; k < LabelColumns(); ++k) {
    for (int row = 0; row < design_.rows; ++row) {
      const QString text =
          row < static_cast<int>(label_texts.size()) ? label_texts[row] : QString();
      auto* label = new QLabel(text, &panel);
      if (label_name) label->setObjectName(label_name(k, row));
      label->setAlignment(Qt::AlignCenter);
      labels_[k].push_back(label);
    }
  }
  Arrange();
}

int CaseRowGrid::LabelColumns() const {
  if (design_.label_width <= 0) return 0;
  return design_.labels_beside_every_frame ? design_.frames : 1;
}

QLabel* CaseRowGrid::label(int frame, int row) const {
  if (frame >= static_cast<int>(labels_.size())) return nullptr;
  return labels_[frame][row];
}

void CaseRowGrid::Arrange(const std::vector<int>& place_of_row) {
  const auto place = [&](int row) {
    return row < static_cast<int>(place_of_row.size()) ? place_of_row[row] : row;
  };
  const int box_width = design_.first_frame.width() - 2 * design_.box_left;
  for (int k = 0; k < design_.frames; ++k) {
    for (int row = 0; row < design_.rows; ++row) {
      boxes_[k][row]->setGeometry(design_.box_left,
                                  design_.first_box_top + place(row) * design_.row_pitch, box_width,
                                  design_.box_height);
    }
  }
  for (int k = 0; k < static_cast<int>(labels_.size()); ++k) {
    const int left = design_.first_frame.left() + k * design_.frame_pitch - design_.label_offset;
    for (int row = 0; row < design_.rows; ++row) {
      labels_[k][row]->setGeometry(
          left, design_.first_frame.top() + design_.first_box_top + place(row) * design_.row_pitch,
          design_.label_width, design_.box_height);
    }
  }
}

std::vector<int> CaseRowPlaces(CaseOrder order) {
  std::vector<int> places;
  for (int c = 0; c < 5; ++c) places.push_back(CaseRow(c, order));
  return places;
}

}  // namespace verbarium::drills
