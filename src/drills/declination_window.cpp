#include "drills/declination_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "base/app_state.h"
#include "drills/declension_captions.h"
#include "drills/declination_choose.h"
#include "drills/drill_look.h"
#include "drills/drill_resources.h"
#include "drills/score.h"
#include "drills/session.h"
#include "paradigm/declension.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "ui/window_layout.h"

namespace verbarium::drills {

namespace {

constexpr const char* kWindowName = "Declination";
constexpr const char* kExerciseKind = "Declination";

// Designed size, 6210 × 6480 twips.
constexpr int kWidth = 6210 / ui::kTwipsPerPixel;
constexpr int kHeight = 6480 / ui::kTwipsPerPixel;

// Geometry of the two frames and their rows.
constexpr int kFramesTop = 150;
constexpr int kFrameWidth = 182;
constexpr int kFrameHeight = 196;
constexpr int kFirstBoxTop = 22;
constexpr int kRowPitch = 34;
constexpr int kBoxHeight = 28;

constexpr std::array<const char*, 5> kCaseLabelNames = {"DeclNom", "DeclGen", "DeclDat", "DeclAcc",
                                                        "DeclAbl"};

}  // namespace

Declination::Declination(Session& session)
    : DrillWindow(session, {kWindowName, "DBigFrame", QSize(kWidth, kHeight), true}, kExerciseKind,
                  Qt::black) {
  const Controls controls = BuildControls();

  base::AppState& state = session.state();
  // Loading: the rows of the case order, the score so far, the captions, a fresh noun
  // of every class.
  ArrangeRows();
  score_->setText(ui::ToQt(ScoreText(session.score().ScorePercent)));
  SetCaptions();
  if (base::IsOn(state.settings.ShowVowelLength)) state.VowelMark = ":";
  paradigm::BuildDeclensionTable(state);

  const int noun_class = std::clamp(state.CurrentDeclension, 1, 9);
  std::array<std::string, kCaseSlots> forms;
  for (int slot = 0; slot < kCaseSlots; ++slot) {
    forms[slot] = state.declension.NounForms[noun_class][slot];
  }
  drill_ = std::make_unique<DeclensionDrill>(
      session.declension_progress(), std::move(forms), base::CaseOrderOf(state.settings),
      base::DrillOrderOf(state.settings), *state.random);
  name_->setText(ui::ToQt(state.declension.DeclensionTitles[noun_class]));
  trans_gend_->setText(ui::ToQt(state.declension.NounTransGend[noun_class]));

  Attach(*drill_, controls);
}

DrillWindow::Controls Declination::BuildControls() {
  QFrame* panel = &this->panel();
  QLabel* banner = MakePicture(DeclensionBannerPath(), QRect(6, 6, kWidth - 12, 60), panel);
  banner->setObjectName("DeclBanner");

  help_label_ = new QLabel(panel);
  help_label_->setObjectName("HelpLabel");
  help_label_->setGeometry(6, 70, 130, 18);
  help_label_->setAlignment(Qt::AlignCenter);
  ColourText(*help_label_, LightGrey());

  score_ = new QLabel(panel);
  score_->setObjectName("NScore");
  score_->setGeometry(kWidth - 136, 70, 130, 18);
  score_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ColourText(*score_, QColor(255, 255, 0));
  QFont score_font = score_->font();
  score_font.setBold(true);
  score_->setFont(score_font);

  name_ = new QLabel(panel);
  name_->setObjectName("DeclName");
  name_->setGeometry(6, 92, kWidth - 12, 26);
  name_->setAlignment(Qt::AlignCenter);
  name_->setFont(SerifFont(14, true, true));
  Colour(*name_, DarkGrey(), Qt::white);

  trans_gend_ = new QLabel("Translat/Gender", panel);
  trans_gend_->setObjectName("DTransGend");
  trans_gend_->setGeometry(6, 122, kWidth - 12, 22);
  trans_gend_->setAlignment(Qt::AlignCenter);
  QFont gloss_font = trans_gend_->font();
  gloss_font.setBold(true);
  trans_gend_->setFont(gloss_font);
  Colour(*trans_gend_, LightGrey(), QColor(0, 0, 255));

  singular_ = new QGroupBox(panel);
  singular_->setObjectName("Frame1");
  singular_->setGeometry(36, kFramesTop, kFrameWidth, kFrameHeight);
  plural_ = new QGroupBox(panel);
  plural_->setObjectName("Frame2");
  plural_->setGeometry(36 + kFrameWidth + 8, kFramesTop, kFrameWidth, kFrameHeight);
  for (QGroupBox* frame : {singular_, plural_}) Colour(*frame, MidGrey(), Qt::white);

  for (int slot = 0; slot < kCaseSlots; ++slot) {
    boxes_[slot] = MakeBox(slot < 5 ? singular_ : plural_, QString("DeclText(%1)").arg(slot));
  }
  for (int c = 0; c < 5; ++c) {
    auto* label = new QLabel(ui::ToQt(kDeclCaseLabels[c]), panel);
    label->setObjectName(kCaseLabelNames[c]);
    label->setFont(SerifFont(11, true, false));
    label->setAlignment(Qt::AlignCenter);
    Colour(*label, LightGrey(), Qt::black);
    case_labels_[c] = label;
  }

  Controls controls;
  controls.boxes.assign(boxes_.begin(), boxes_.end());
  controls.score = score_;
  controls.question = MakeQuestion(" &?", "DeclQuestion", QRect(6, kHeight - 76, 44, 44));
  controls.dummy = MakeDummy("DDummy", QRect(58, kHeight - 62, 16, 16), DarkGrey());
  continue_ = MakeButton("Continue", QRect(kWidth - 212, kHeight - 70, 100, 34));
  quit_ = MakeButton("DeclQuitButton", QRect(kWidth - 106, kHeight - 70, 100, 34));
  controls.ok = continue_;
  controls.quit = quit_;
  return controls;
}

void Declination::ArrangeRows() {
  const CaseOrder order = base::CaseOrderOf(session().state().settings);
  for (int slot = 0; slot < kCaseSlots; ++slot) {
    const int row = CaseRow(slot % 5, order);
    boxes_[slot]->setGeometry(10, kFirstBoxTop + row * kRowPitch, kFrameWidth - 20, kBoxHeight);
  }
  for (int c = 0; c < 5; ++c) {
    const int row = CaseRow(c, order);
    case_labels_[c]->setGeometry(6, kFramesTop + kFirstBoxTop + row * kRowPitch, 26, kBoxHeight);
  }
}

void Declination::SetCaptions() {
  const DeclinationCaptions& captions =
      DeclinationCaptionsFor(base::LanguageOf(session().state().settings));
  setWindowTitle(ui::ToQt(captions.window));
  help_label_->setText(ui::ToQt(captions.help));
  continue_->setText(ui::ToQt(captions.ok));
  quit_->setText(ui::ToQt(captions.quit));
  singular_->setTitle(ui::ToQt(captions.singular));
  plural_->setTitle(ui::ToQt(captions.plural));
}

// Entering the asked box clears VerdictGiven: its next answer may get a verdict.
void Declination::AskedBoxEntered(QLineEdit& /*box*/) { drill_->EnterBox(); }

void Declination::Leaving() {
  session().state().CurrentDeclension = 0;
  ui::ShowArrow();
}

QWidget& Declination::Chooser() { return session().LoadDeclinationChoose(); }

void Declination::AfterRightPause() {
  MarkAnswered();
  if (drill_->AfterRight() == DeclensionDrill::Next::kNextBox) {
    AskCurrentBox();
    return;
  }
  // The pass is complete; a random pass leaves no box filled.
  if (drill_->drill_order() == DrillOrder::kRandom) EmptyBoxes();
  EndDrill();
}

}  // namespace verbarium::drills
