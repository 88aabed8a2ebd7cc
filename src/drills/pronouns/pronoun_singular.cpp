#include "drills/pronouns/pronoun_singular.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "base/app_state.h"
#include "drills/accessible_names.h"
#include "drills/drill_look.h"
#include "drills/drill_resources.h"
#include "drills/pronouns/pronoun_captions.h"
#include "drills/pronouns/pronoun_cells.h"
#include "drills/pronouns/pronoun_chooser.h"
#include "drills/pronouns/pronoun_exercise.h"
#include "drills/session.h"
#include "paradigm/pronouns.h"
#include "ui/beep.h"
#include "ui/text.h"

namespace verbarium::drills {

namespace {

constexpr int kWidth = PronounSingular::kDesign.size().width();
constexpr int kHeight = PronounSingular::kDesign.size().height();

// Three frames, each with its own case labels.
const CaseGridDesign kGrid = {
    .frames = 3,
    .rows = 5,
    .first_frame = QRect(34, 118, 125, 196),
    .frame_pitch = 155,
    .box_left = 8,
    .first_box_top = 22,
    .row_pitch = 34,
    .box_height = 28,
    .label_width = 24,
    .label_offset = 26,
    .labels_beside_every_frame = true,
};

constexpr std::array<const char*, 5> kCaseLabelStems = {"PronNom", "PronGen", "PronDat", "PronAcc",
                                                        "PronAbl"};

const QColor kBoxText(0, 0, 255);

}  // namespace

PronounSingular::PronounSingular(PronounExercise& exercise, int group_base)
    : DrillWindow(exercise.session(), kDesign, ExerciseKind::Pronouns, kBoxText),
      exercise_(exercise) {
  const Controls controls = BuildControls();

  base::AppState& state = session().state();
  paradigm::BuildPronounTable(exercise_.tables(), state.VowelMark());
  drill_ = std::make_unique<PronounDrill>(
      exercise_.pronoun_done(), group_base, PronounGroupCellsOf(exercise_.tables(), group_base),
      base::CaseOrderOf(state.settings), base::DrillOrderOf(state.settings), *state.random);

  // Choosing the group: its title, the singular frames and picture.
  const base::Language language = base::LanguageOf(state.settings);
  title_->setText(ui::ToQt(PronounGroupTitle(drill_->PronounGroupBase(), language)));
  SetFrameCaptions();
  ShowPage();

  // Loading: the captions, the rows of the case order.
  SetCaptions(kPronounSingularCaptions);
  ArrangeRows();
  // The other drills quit by Alt+Q; here the designed caption ("&Cancel") fixes another
  // letter, which stays. Alt+Q quits as well, where no caption of the window takes Q
  // (else it would type a "q" into the asked box).
  if (!quit_->text().contains("&q", Qt::CaseInsensitive) &&
      !continue_->text().contains("&q", Qt::CaseInsensitive)) {
    auto* quit_key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Q), this);
    connect(quit_key, &QShortcut::activated, quit_, &QPushButton::click);
  }

  Attach(*drill_, controls);
}

DrillWindow::Controls PronounSingular::BuildControls() {
  QFrame* panel = &this->panel();
  singular_picture_ = MakePicture(PronounBannerPath(), QRect(8, 8, kWidth - 16, 64), panel);
  singular_picture_->setObjectName("SingularPicture");
  plural_picture_ = MakePicture(PronounBannerPath(), QRect(8, 8, 200, 64), panel);
  plural_picture_->setObjectName("PluralPicture");
  plural_label_ = new QLabel(ui::ToQt(kPluralLabelCaption), panel);
  plural_label_->setObjectName("PluralLabel");
  plural_label_->setGeometry(224, 18, 130, 44);
  plural_label_->setAlignment(Qt::AlignCenter);
  plural_label_->setFont(SerifFont(20, true, true));
  plural_label_->setFrameStyle(QFrame::Box | QFrame::Plain);
  Colour(*plural_label_, LightGrey(), Blue());

  title_ = new QLabel(panel);
  title_->setObjectName("PronounSingLabel");
  title_->setGeometry(8, 80, 360, 30);
  title_->setAlignment(Qt::AlignCenter);
  title_->setFont(SerifFont(12, true, true));
  title_->setFrameStyle(QFrame::Box | QFrame::Plain);
  Colour(*title_, DarkBlue(), Cyan());

  // Yellow on light grey as designed.
  const QColor score_background = LightGrey();
  score_ = MakeScore("PScore", QRect(kWidth - 107, 80, 99, 30), Qt::AlignRight, &score_background);

  // Box k of a frame is the frame's case k; Pronoun(box) counts row by row, 1..15.
  std::vector<QString> case_labels;
  for (const char* text : kPronounCaseLabels) case_labels.push_back(ui::ToQt(text));
  grid_ = std::make_unique<CaseRowGrid>(
      *panel, kGrid,
      [](int frame, int row) { return QString("Pronoun(%1)").arg(row * 3 + frame + 1); },
      [](int frame, int row) { return QString("%1%2").arg(kCaseLabelStems[row]).arg(frame + 1); },
      case_labels);
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 5; ++c) {
      QLabel& label = *grid_->label(k, c);
      QFont label_font = label.font();
      label_font.setBold(true);
      label.setFont(label_font);
      Colour(label, LightGrey(), DarkBlue());
    }
  }

  Controls controls;
  for (int box = 1; box <= kPronounBoxes; ++box) controls.boxes.push_back(&Pronoun(box));
  MakeDiagnosisLine("PDiagnosis", QRect(8, 322, kWidth - 16, 22));
  controls.question = MakeQuestion("&?", "PQuestion", QRect(8, kHeight - 80, 44, 44));

  help_label_ = new QLabel(panel);
  help_label_->setObjectName("Label16");
  help_label_->setGeometry(60, kHeight - 66, 90, 20);
  ColourText(*help_label_, LightGrey());

  controls.dummy = MakeDummy("Pdummy", QRect(156, kHeight - 64, 14, 14), MidGrey());
  continue_ = MakeButton("Pcontinue", QRect(kWidth - 217, kHeight - 74, 100, 34));
  quit_ = MakeButton("PronounQuit", QRect(kWidth - 108, kHeight - 74, 100, 34));
  controls.ok = continue_;
  controls.quit = quit_;
  return controls;
}

void PronounSingular::ArrangeRows() {
  grid_->Arrange(CaseRowPlaces(base::CaseOrderOf(session().state().settings)));
}

void PronounSingular::ShowPage() {
  const bool plural = drill_->PronounPage() == 1;
  singular_picture_->setVisible(!plural);
  plural_picture_->setVisible(plural);
  plural_label_->setVisible(plural);
}

void PronounSingular::SetFrameCaptions() {
  const auto captions = PronounFrameCaptions(drill_->PronounGroupBase(), drill_->PronounPage());
  for (int k = 0; k < 3; ++k) grid_->frame(k).setTitle(ui::ToQt(captions[k]));
}

// The short beep of the normal window belongs to laying the window out (shown or
// resized), not to every repaint: Qt repaints on every keystroke.
void PronounSingular::LaidOut() {
  if (session().state().settings.WindowMode == 0) ui::Beep();
  ArrangeRows();
  ShowPage();
}

// A cell without a form is asked with an empty box.
void PronounSingular::AskedBoxEntered(QLineEdit& box) {
  if (drill_->CurrentCellBlank()) box.clear();
}

std::optional<AnswerWindow::AnswerRecord> PronounSingular::JudgedAnswer() const {
  return BoxAnswer(progress::PronounItem(drill_->PronounGroupBase(), drill_->CurrentColumn(),
                                         drill_->CurrentRow()));
}

QWidget& PronounSingular::Chooser() { return exercise_.LoadChooser(); }

std::vector<Diagnosis> PronounSingular::DiagnoseAnswer(std::string_view typed) const {
  const base::Settings& settings = session().state().settings;
  return Diagnose(PronounCell(drill_->CurrentColumn(), drill_->CurrentRow()),
                  drill_->AskedAnswer(), typed,
                  PronounParadigm(exercise_.tables(), drill_->PronounGroupBase()),
                  base::IsOn(settings.ShowVowelLength));
}

QString PronounSingular::BoxAccessibleName(int index) const {
  if (!drill_) return {};
  return ui::ToQt(PronounBoxName(drill_->PronounGroupBase(), index % 3, index / 3,
                                 drill_->PronounPage(), accessible_column()));
}

void PronounSingular::BeforeRightPause() { MarkAnswered(); }

void PronounSingular::AfterRightPause() {
  switch (drill_->AfterRight()) {
    case PronounDrill::Next::kDrillComplete:
      EndDrill();
      return;
    case PronounDrill::Next::kPluralPage:
      EmptyBoxes();
      ResetBoxes();
      ShowPage();
      NameControls();
      break;
    case PronounDrill::Next::kNextBox:
      break;
  }
  SetFrameCaptions();
  AskCurrentBox();
}

}  // namespace verbarium::drills
