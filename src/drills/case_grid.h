#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "drills/drill_common.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace verbarium::drills {

// Where the frames, boxes and row labels of a grid stand on the panel, in pixels.
struct CaseGridDesign {
  int frames;         // columns of boxes, each in a frame of its own
  int rows;           // boxes per frame: 5 cases, or 3 persons
  QRect first_frame;  // the first frame on the panel
  int frame_pitch;    // from one frame's left edge to the next one's
  int box_left;       // inside a frame; a box is as wide as the frame less twice this
  int first_box_top;  // inside a frame
  int row_pitch;
  int box_height;
  // Row labels stand left of a frame, this far from its left edge, and as high as a box;
  // none when label_width is 0.
  int label_width = 0;
  int label_offset = 0;
  bool labels_beside_every_frame = false;  // or beside the first frame only
};

// The grid of rows of drill boxes that the declension, pronoun and conjugation windows
// share: frames side by side, the same number of boxes in each, and a label for each row
// beside the first frame or beside every frame. Rows can be put in another order
// (Arrange), as the case order wants; the boxes never change their names.
class CaseRowGrid {
 public:
  using Namer = std::function<QString(int frame, int row)>;

  // Builds the frames, then the boxes (named by `box_name`), then the labels (named by
  // `label_name`, showing `label_texts[row]`) on `panel`.
  CaseRowGrid(QWidget& panel, const CaseGridDesign& design, const Namer& box_name,
              const Namer& label_name = {}, const std::vector<QString>& label_texts = {});

  const CaseGridDesign& design() const { return design_; }
  QGroupBox& frame(int frame) const { return *frames_[frame]; }
  QLineEdit& box(int frame, int row) const { return *boxes_[frame][row]; }
  // nullptr where the grid has no label.
  QLabel* label(int frame, int row) const;

  // Puts row r of every frame (its boxes and labels) at place `place_of_row[r]` from the
  // top; without an entry a row stays at its own place.
  void Arrange(const std::vector<int>& place_of_row = {});

 private:
  int LabelColumns() const;

  CaseGridDesign design_;
  std::vector<QGroupBox*> frames_;
  std::vector<std::vector<QLineEdit*>> boxes_;
  std::vector<std::vector<QLabel*>> labels_;  // [label column][row]
};

// The places of the five case rows for a case order, as Arrange takes them.
std::vector<int> CaseRowPlaces(CaseOrder order);

}  // namespace verbarium::drills
