#include "drills/pronoun_singular.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/app_state.h"
#include "drills/drill_boxes.h"
#include "drills/drill_look.h"
#include "drills/drill_resources.h"
#include "drills/drill_tables.h"
#include "drills/pronoun_captions.h"
#include "drills/pronoun_chooser.h"
#include "drills/session.h"
#include "drills/wait_delay.h"
#include "paradigm/pronouns.h"
#include "ui/beep.h"
#include "ui/drill_box.h"
#include "ui/help.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "ui/window_layout.h"

namespace verbarium::drills {

namespace {

constexpr const char* kWindowName = "PronounSingular";
constexpr const char* kExerciseKind = "Pronouns";

// Designed size, 7185 × 6660 twips.
constexpr int kWidth = 7185 / ui::kTwipsPerPixel;
constexpr int kHeight = 6660 / ui::kTwipsPerPixel;

constexpr int kFramesTop = 118;
constexpr int kColumnPitch = 155;
constexpr int kLabelWidth = 24;
constexpr int kFrameWidth = 125;
constexpr int kFrameHeight = 196;
constexpr int kFirstBoxTop = 22;
constexpr int kRowPitch = 34;
constexpr int kBoxHeight = 28;

constexpr std::array<const char*, 5> kCaseLabelStems = {"PronNom", "PronGen", "PronDat", "PronAcc",
                                                        "PronAbl"};

const QColor kBoxText(0, 0, 255);

}  // namespace

PronounSingular::PronounSingular(Session& session, int group_base)
    : QDialog(nullptr), session_(session) {
  setObjectName(kWindowName);
  resize(kWidth, kHeight);
  Colour(*this, DarkGrey(), Qt::white);
  BuildControls();

  app::AppState& state = session_.state();
  paradigm::BuildPronounTable(state);
  drill_ = std::make_unique<PronounDrill>(
      session_.pronoun_done(), group_base, PronounGroupCellsOf(state.pronouns, group_base),
      ParseCaseOrder(state.settings.CaseOrder), ParseDrillOrder(state.settings.DrillOrder),
      *state.random);

  // Choosing the group: its title, the singular frames and picture.
  title_->setText(ui::ToQt(PronounGroupTitle(
      drill_->PronounGroupBase(), app::ParseLanguage(state.settings.InterfaceLanguage))));
  SetFrameCaptions();
  ShowPage();

  // Loading: grey boxes, the captions, the first box asked.
  for (QLineEdit* box : boxes_) StyleUnaskedBox(*box, kBoxText);
  continue_->setDefault(true);
  const PronounSingularCaptions& captions =
      PronounSingularCaptionsFor(app::ParseLanguage(state.settings.InterfaceLanguage));
  setWindowTitle(ui::ToQt(captions.window));
  continue_->setText(ui::ToQt(captions.ok));
  quit_->setText(ui::ToQt(captions.quit));
  help_label_->setText(ui::ToQt(captions.help));
  ArrangeRows();

  guard_ =
      new BoxGuard(std::vector<QLineEdit*>(boxes_.begin(), boxes_.end()),
                   BoxGuard::Hooks{[this]() -> QLineEdit* {
                                     return drill_->state() == DrillState::kDone
                                                ? nullptr
                                                : boxes_[drill_->CurrentBox() - 1];
                                   },
                                   [this] {
                                     if (drill_->state() != DrillState::kAsking) return;
                                     QLineEdit* box = boxes_[drill_->CurrentBox() - 1];
                                     ui::StyleAskedBox(*box);
                                     // A cell without a form is asked with an empty box.
                                     if (drill_->CurrentCellBlank()) box->clear();
                                   },
                                   [this] {
                                     QMetaObject::invokeMethod(this, &PronounSingular::ShowAnswer,
                                                               Qt::QueuedConnection);
                                   }},
                   this);

  connect(continue_, &QPushButton::clicked, this, &PronounSingular::Judge);
  connect(quit_, &QPushButton::clicked, this, &PronounSingular::Quit);
  ui::InstallHelpKey(*this, state.folder);
  session_.feedback().Register(kExerciseKind, *this, *this);
}

PronounSingular::~PronounSingular() { session_.feedback().Unregister(*this); }

void PronounSingular::BuildControls() {
  panel_ = new QFrame(this);
  panel_->setObjectName("PBigFrame");
  panel_->setGeometry(0, 0, kWidth, kHeight);
  Colour(*panel_, DarkGrey(), Qt::white);

  singular_picture_ = MakePicture(PronounBannerPath(), QRect(8, 8, kWidth - 16, 64), panel_);
  singular_picture_->setObjectName("SingularPicture");
  plural_picture_ = MakePicture(PronounBannerPath(), QRect(8, 8, 200, 64), panel_);
  plural_picture_->setObjectName("PluralPicture");
  plural_label_ = new QLabel(ui::ToQt(kPluralLabelCaption), panel_);
  plural_label_->setObjectName("PluralLabel");
  plural_label_->setGeometry(224, 18, 130, 44);
  plural_label_->setAlignment(Qt::AlignCenter);
  plural_label_->setFont(SerifFont(20, true, true));
  plural_label_->setFrameStyle(QFrame::Box | QFrame::Plain);
  Colour(*plural_label_, LightGrey(), QColor(0, 0, 255));

  title_ = new QLabel(panel_);
  title_->setObjectName("PronounSingLabel");
  title_->setGeometry(8, 80, 360, 30);
  title_->setAlignment(Qt::AlignCenter);
  title_->setFont(SerifFont(12, true, true));
  title_->setFrameStyle(QFrame::Box | QFrame::Plain);
  Colour(*title_, DarkBlue(), QColor(0, 255, 255));

  score_ = new QLabel(panel_);
  score_->setObjectName("PScore");
  score_->setGeometry(kWidth - 107, 80, 99, 30);
  score_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont score_font = score_->font();
  score_font.setBold(true);
  score_font.setPointSize(12);
  score_->setFont(score_font);
  Colour(*score_, LightGrey(), QColor(255, 255, 0));

  QFont box_font = font();
  box_font.setPointSize(12);
  box_font.setBold(true);
  for (int k = 0; k < 3; ++k) {
    auto* frame = new QGroupBox(panel_);
    frame->setObjectName(QString("Frame%1").arg(k + 1));
    frame->setGeometry(8 + k * kColumnPitch + kLabelWidth + 2, kFramesTop, kFrameWidth,
                       kFrameHeight);
    Colour(*frame, MidGrey(), Qt::white);
    frames_[k] = frame;
    for (int c = 0; c < 5; ++c) {
      auto* label = new QLabel(ui::ToQt(kPronounCaseLabels[c]), panel_);
      label->setObjectName(QString("%1%2").arg(kCaseLabelStems[c]).arg(k + 1));
      label->setAlignment(Qt::AlignCenter);
      QFont label_font = label->font();
      label_font.setBold(true);
      label->setFont(label_font);
      Colour(*label, LightGrey(), DarkBlue());
      case_labels_[k][c] = label;
    }
  }
  for (int box = 1; box <= kPronounBoxes; ++box) {
    auto* edit = new QLineEdit(frames_[(box - 1) % 3]);
    edit->setObjectName(QString("Pronoun(%1)").arg(box));
    edit->setFont(box_font);
    edit->setFocusPolicy(Qt::ClickFocus);
    boxes_[box - 1] = edit;
  }

  question_ = new QLabel("&?", panel_);
  question_->setObjectName("PQuestion");
  question_->setGeometry(8, kHeight - 80, 44, 44);
  StyleQuestionLabel(*question_);
  question_->setBuddy(question_);
  question_->installEventFilter(this);

  help_label_ = new QLabel(panel_);
  help_label_->setObjectName("Label16");
  help_label_->setGeometry(60, kHeight - 66, 90, 20);
  ColourText(*help_label_, LightGrey());

  dummy_ = new QLineEdit(panel_);
  dummy_->setObjectName("Pdummy");
  dummy_->setGeometry(156, kHeight - 64, 14, 14);
  dummy_->setFrame(false);
  dummy_->setReadOnly(true);
  dummy_->setFocusPolicy(Qt::NoFocus);
  Colour(*dummy_, MidGrey(), MidGrey());

  continue_ = new QPushButton(panel_);
  continue_->setObjectName("Pcontinue");
  continue_->setGeometry(kWidth - 217, kHeight - 74, 100, 34);
  quit_ = new QPushButton(panel_);
  quit_->setObjectName("PronounQuit");
  quit_->setGeometry(kWidth - 108, kHeight - 74, 100, 34);
  // The focus never leaves the asked box: the buttons answer to clicks, Enter and
  // their access keys, never to Tab.
  continue_->setFocusPolicy(Qt::NoFocus);
  quit_->setFocusPolicy(Qt::NoFocus);
}

void PronounSingular::ArrangeRows() {
  const CaseOrder order = ParseCaseOrder(session_.state().settings.CaseOrder);
  for (int box = 1; box <= kPronounBoxes; ++box) {
    const int row = CaseRow((box - 1) / 3, order);
    boxes_[box - 1]->setGeometry(8, kFirstBoxTop + row * kRowPitch, kFrameWidth - 16, kBoxHeight);
  }
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 5; ++c) {
      const int row = CaseRow(c, order);
      case_labels_[k][c]->setGeometry(8 + k * kColumnPitch,
                                      kFramesTop + kFirstBoxTop + row * kRowPitch, kLabelWidth,
                                      kBoxHeight);
    }
  }
}

void PronounSingular::ShowPage() {
  const bool plural = drill_->PronounPage() == 1;
  singular_picture_->setVisible(!plural);
  plural_picture_->setVisible(plural);
  plural_label_->setVisible(plural);
}

void PronounSingular::SetFrameCaptions() {
  const auto captions = PronounFrameCaptions(drill_->PronounGroupBase(), drill_->PronounPage());
  for (int k = 0; k < 3; ++k) frames_[k]->setTitle(ui::ToQt(captions[k]));
}

void PronounSingular::LayOut() {
  app::Settings& settings = session_.state().settings;
  laying_out_ = true;
  ui::LayOutWindow(*this, *panel_, kWindowName, settings);
  laying_out_ = false;
  // The short beep of the normal window belongs to laying the window out (shown or
  // resized), not to every repaint: Qt repaints on every keystroke.
  if (settings.WindowMode == 0) ui::Beep();
  ArrangeRows();
  ShowPage();
}

void PronounSingular::AskCurrentBox() {
  if (unloading_ || drill_->state() == DrillState::kDone) return;
  const int asked = drill_->CurrentBox();
  for (int box = 1; box <= kPronounBoxes; ++box) {
    if (box == asked) continue;
    if (answered_[box - 1]) {
      ui::StyleAnsweredBox(*boxes_[box - 1]);
    } else {
      StyleUnaskedBox(*boxes_[box - 1], kBoxText);
    }
  }
  QLineEdit* box = boxes_[asked - 1];
  box->setReadOnly(false);
  ui::StyleAskedBox(*box);
  if (drill_->CurrentCellBlank()) box->clear();
  box->setFocus(Qt::OtherFocusReason);
}

void PronounSingular::Judge() {
  if (unloading_) return;
  QLineEdit* box = boxes_[drill_->CurrentBox() - 1];
  const Verdict verdict = drill_->Judge(ui::FromQt(box->text()));
  // The answer stands as judged while the verdict is served.
  if (verdict != Verdict::kNone) box->setReadOnly(true);
  if (verdict == Verdict::kRight) {
    session_.feedback().ShowRight();
  } else if (verdict == Verdict::kWrong) {
    session_.feedback().ShowWrong();
  }
}

void PronounSingular::ShowAnswer() {
  if (unloading_ || !drill_->BeginShowAnswer()) return;
  QLineEdit* box = boxes_[drill_->CurrentBox() - 1];
  box->setText(ui::ToQt(drill_->ExpectedPronoun()));
  ui::StyleShownAnswerBox(*box);
  box->setReadOnly(true);
  box->repaint();
  dummy_->setFocus(Qt::OtherFocusReason);

  const QPointer<PronounSingular> self = this;
  ++own_pauses_;
  WaitDelay(session_.state().settings);
  if (!self) return;
  --own_pauses_;
  if (unloading_) {
    if (own_pauses_ == 0) deleteLater();
    return;
  }
  drill_->EndShowAnswer();
  box->clear();
  AskCurrentBox();
}

void PronounSingular::Quit() { Leave(true); }

void PronounSingular::Leave(bool back_to_chooser) {
  if (unloading_) return;
  drill_->Quit();
  Unload();
  if (back_to_chooser) Session::ShowWindow(session_.LoadPronounChooser());
}

void PronounSingular::Unload() {
  if (unloading_) return;
  unloading_ = true;
  session_.feedback().Unregister(*this);
  hide();
  if (own_pauses_ == 0) deleteLater();
}

QLabel* PronounSingular::ScoreLabel() { return score_; }

QLineEdit* PronounSingular::AskedBox() { return boxes_[drill_->CurrentBox() - 1]; }

std::uint64_t PronounSingular::AskedItem() const { return drill_->asked_item(); }

void PronounSingular::BeforeRightPause() {
  const int box = drill_->CurrentBox();
  answered_[box - 1] = true;
  ui::StyleAnsweredBox(*boxes_[box - 1]);
}

void PronounSingular::AfterRightPause() {
  switch (drill_->AfterRight()) {
    case PronounDrill::Next::kDrillComplete:
      Unload();
      Session::ShowWindow(session_.LoadPronounChooser());
      return;
    case PronounDrill::Next::kPluralPage:
      for (QLineEdit* box : boxes_) {
        box->clear();
        StyleUnaskedBox(*box, kBoxText);
      }
      answered_.fill(false);
      ShowPage();
      break;
    case PronounDrill::Next::kNextBox:
      break;
  }
  SetFrameCaptions();
  AskCurrentBox();
}

void PronounSingular::AfterWrongPause() {
  drill_->AfterWrong();
  boxes_[drill_->CurrentBox() - 1]->clear();
  AskCurrentBox();
}

void PronounSingular::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LayOut();
  QTimer::singleShot(0, this, [this] {
    if (drill_->state() == DrillState::kAsking) AskCurrentBox();
  });
}

void PronounSingular::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (laying_out_ || !isVisible()) return;
  app::Settings& settings = session_.state().settings;
  laying_out_ = true;
  ui::RecordWindowModeAndLayOut(*this, *panel_, kWindowName, settings);
  laying_out_ = false;
  if (settings.WindowMode == 0) ui::Beep();
}

// The student's close (the title bar) is Quit. A close the program asks for, as it
// ends, only leaves the drill: no other window opens.
void PronounSingular::closeEvent(QCloseEvent* event) {
  event->accept();
  Leave(event->spontaneous());
}

void PronounSingular::reject() {}

bool PronounSingular::eventFilter(QObject* watched, QEvent* event) {
  if (watched == question_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Shortcut)) {
    QMetaObject::invokeMethod(this, &PronounSingular::ShowAnswer, Qt::QueuedConnection);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace verbarium::drills
