#include "drills/declination_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "app/app_state.h"
#include "drills/declension_captions.h"
#include "drills/declination_choose.h"
#include "drills/drill_boxes.h"
#include "drills/drill_look.h"
#include "drills/drill_resources.h"
#include "drills/score.h"
#include "drills/session.h"
#include "drills/wait_delay.h"
#include "paradigm/declension.h"
#include "ui/drill_box.h"
#include "ui/help.h"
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

Declination::Declination(Session& session) : QDialog(nullptr), session_(session) {
  setObjectName(kWindowName);
  resize(kWidth, kHeight);
  Colour(*this, DarkGrey(), Qt::white);
  BuildControls();

  app::AppState& state = session_.state();
  // Loading: grey boxes in the rows of the case order, the score so far, the captions,
  // a fresh noun of every class.
  for (QLineEdit* box : boxes_) StyleUnaskedBox(*box, Qt::black);
  ArrangeRows();
  score_->setText(ui::ToQt(ScoreText(session_.score().ScorePercent)));
  SetCaptions();
  if (app::IsOn(state.settings.ShowVowelLength)) state.VowelMark = ":";
  continue_->setDefault(true);
  paradigm::BuildDeclensionTable(state);

  const int noun_class = std::clamp(state.CurrentDeclension, 1, 9);
  std::array<std::string, kCaseSlots> forms;
  for (int slot = 0; slot < kCaseSlots; ++slot) {
    forms[slot] = state.declension.NounForms[noun_class][slot];
  }
  drill_ = std::make_unique<DeclensionDrill>(
      session_.declension_progress(), std::move(forms), ParseCaseOrder(state.settings.CaseOrder),
      ParseDrillOrder(state.settings.DrillOrder), *state.random);
  name_->setText(ui::ToQt(state.declension.DeclensionTitles[noun_class]));
  trans_gend_->setText(ui::ToQt(state.declension.NounTransGend[noun_class]));

  guard_ = new BoxGuard(std::vector<QLineEdit*>(boxes_.begin(), boxes_.end()),
                        BoxGuard::Hooks{[this]() -> QLineEdit* {
                                          return drill_->state() == DrillState::kDone
                                                     ? nullptr
                                                     : boxes_[drill_->CurrentCase()];
                                        },
                                        [this] {
                                          if (drill_->state() != DrillState::kAsking) return;
                                          ui::StyleAskedBox(*boxes_[drill_->CurrentCase()]);
                                          drill_->EnterBox();
                                        },
                                        [this] {
                                          QMetaObject::invokeMethod(this, &Declination::ShowAnswer,
                                                                    Qt::QueuedConnection);
                                        }},
                        this);

  connect(continue_, &QPushButton::clicked, this, &Declination::Judge);
  connect(quit_, &QPushButton::clicked, this, &Declination::Quit);
  ui::InstallHelpKey(*this, state.folder);
  session_.feedback().Register(kExerciseKind, *this, *this);
}

Declination::~Declination() { session_.feedback().Unregister(*this); }

void Declination::BuildControls() {
  panel_ = new QFrame(this);
  panel_->setObjectName("DBigFrame");
  panel_->setGeometry(0, 0, kWidth, kHeight);
  Colour(*panel_, DarkGrey(), Qt::white);

  QLabel* banner = MakePicture(DeclensionBannerPath(), QRect(6, 6, kWidth - 12, 60), panel_);
  banner->setObjectName("DeclBanner");

  help_label_ = new QLabel(panel_);
  help_label_->setObjectName("HelpLabel");
  help_label_->setGeometry(6, 70, 130, 18);
  help_label_->setAlignment(Qt::AlignCenter);
  ColourText(*help_label_, LightGrey());

  score_ = new QLabel(panel_);
  score_->setObjectName("NScore");
  score_->setGeometry(kWidth - 136, 70, 130, 18);
  score_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ColourText(*score_, QColor(255, 255, 0));
  QFont score_font = score_->font();
  score_font.setBold(true);
  score_->setFont(score_font);

  name_ = new QLabel(panel_);
  name_->setObjectName("DeclName");
  name_->setGeometry(6, 92, kWidth - 12, 26);
  name_->setAlignment(Qt::AlignCenter);
  name_->setFont(SerifFont(14, true, true));
  Colour(*name_, DarkGrey(), Qt::white);

  trans_gend_ = new QLabel("Translat/Gender", panel_);
  trans_gend_->setObjectName("DTransGend");
  trans_gend_->setGeometry(6, 122, kWidth - 12, 22);
  trans_gend_->setAlignment(Qt::AlignCenter);
  QFont gloss_font = trans_gend_->font();
  gloss_font.setBold(true);
  trans_gend_->setFont(gloss_font);
  Colour(*trans_gend_, LightGrey(), QColor(0, 0, 255));

  singular_ = new QGroupBox(panel_);
  singular_->setObjectName("Frame1");
  singular_->setGeometry(36, kFramesTop, kFrameWidth, kFrameHeight);
  plural_ = new QGroupBox(panel_);
  plural_->setObjectName("Frame2");
  plural_->setGeometry(36 + kFrameWidth + 8, kFramesTop, kFrameWidth, kFrameHeight);
  for (QGroupBox* frame : {singular_, plural_}) Colour(*frame, MidGrey(), Qt::white);

  QFont box_font = font();
  box_font.setPointSize(12);
  box_font.setBold(true);
  for (int slot = 0; slot < kCaseSlots; ++slot) {
    auto* box = new QLineEdit(slot < 5 ? singular_ : plural_);
    box->setObjectName(QString("DeclText(%1)").arg(slot));
    box->setFont(box_font);
    box->setFocusPolicy(Qt::ClickFocus);
    boxes_[slot] = box;
  }
  for (int c = 0; c < 5; ++c) {
    auto* label = new QLabel(ui::ToQt(kDeclCaseLabels[c]), panel_);
    label->setObjectName(kCaseLabelNames[c]);
    label->setFont(SerifFont(11, true, false));
    label->setAlignment(Qt::AlignCenter);
    Colour(*label, LightGrey(), Qt::black);
    case_labels_[c] = label;
  }

  question_ = new QLabel(" &?", panel_);
  question_->setObjectName("DeclQuestion");
  question_->setGeometry(6, kHeight - 76, 44, 44);
  StyleQuestionLabel(*question_);
  question_->setBuddy(question_);
  question_->installEventFilter(this);

  dummy_ = new QLineEdit(panel_);
  dummy_->setObjectName("DDummy");
  dummy_->setGeometry(58, kHeight - 62, 16, 16);
  dummy_->setFrame(false);
  dummy_->setReadOnly(true);
  dummy_->setFocusPolicy(Qt::NoFocus);
  Colour(*dummy_, DarkGrey(), DarkGrey());

  continue_ = new QPushButton(panel_);
  continue_->setObjectName("Continue");
  continue_->setGeometry(kWidth - 212, kHeight - 70, 100, 34);
  quit_ = new QPushButton(panel_);
  quit_->setObjectName("DeclQuitButton");
  quit_->setGeometry(kWidth - 106, kHeight - 70, 100, 34);
  // The focus never leaves the asked box: the buttons answer to clicks, Enter and
  // their access keys, never to Tab.
  continue_->setFocusPolicy(Qt::NoFocus);
  quit_->setFocusPolicy(Qt::NoFocus);
}

void Declination::ArrangeRows() {
  const CaseOrder order = ParseCaseOrder(session_.state().settings.CaseOrder);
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
      DeclinationCaptionsFor(app::ParseLanguage(session_.state().settings.InterfaceLanguage));
  setWindowTitle(ui::ToQt(captions.window));
  help_label_->setText(ui::ToQt(captions.help));
  continue_->setText(ui::ToQt(captions.ok));
  quit_->setText(ui::ToQt(captions.quit));
  singular_->setTitle(ui::ToQt(captions.singular));
  plural_->setTitle(ui::ToQt(captions.plural));
}

void Declination::AskCurrentBox() {
  if (unloading_ || drill_->state() == DrillState::kDone) return;
  const int asked = drill_->CurrentCase();
  for (int slot = 0; slot < kCaseSlots; ++slot) {
    if (slot == asked) continue;
    if (answered_[slot]) {
      ui::StyleAnsweredBox(*boxes_[slot]);
    } else {
      StyleUnaskedBox(*boxes_[slot], Qt::black);
    }
  }
  boxes_[asked]->setReadOnly(false);
  ui::StyleAskedBox(*boxes_[asked]);
  boxes_[asked]->setFocus(Qt::OtherFocusReason);
  drill_->EnterBox();
}

void Declination::Judge() {
  if (unloading_) return;
  QLineEdit* box = boxes_[drill_->CurrentCase()];
  const Verdict verdict = drill_->Judge(ui::FromQt(box->text()));
  // The answer stands as judged while the verdict is served.
  if (verdict != Verdict::kNone) box->setReadOnly(true);
  if (verdict == Verdict::kRight) {
    session_.feedback().ShowRight();
  } else if (verdict == Verdict::kWrong) {
    session_.feedback().ShowWrong();
  }
}

void Declination::ShowAnswer() {
  if (unloading_ || !drill_->BeginShowAnswer()) return;
  QLineEdit* box = boxes_[drill_->CurrentCase()];
  box->setText(ui::ToQt(drill_->ExpectedAnswer()));
  ui::StyleShownAnswerBox(*box);
  box->setReadOnly(true);
  box->repaint();
  dummy_->setFocus(Qt::OtherFocusReason);

  const QPointer<Declination> self = this;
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

void Declination::Quit() { Leave(true); }

void Declination::Leave(bool back_to_chooser) {
  if (unloading_) return;
  drill_->Quit();
  session_.state().CurrentDeclension = 0;
  ui::ShowArrow();
  Unload();
  if (back_to_chooser) Session::ShowWindow(session_.LoadDeclinationChoose());
}

void Declination::Unload() {
  if (unloading_) return;
  unloading_ = true;
  session_.feedback().Unregister(*this);
  hide();
  if (own_pauses_ == 0) deleteLater();
}

void Declination::EndPass() {
  if (drill_->drill_order() == DrillOrder::kRandom) {
    for (QLineEdit* box : boxes_) box->clear();
  }
  Unload();
  Session::ShowWindow(session_.LoadDeclinationChoose());
}

QLabel* Declination::ScoreLabel() { return score_; }

QLineEdit* Declination::AskedBox() { return boxes_[drill_->CurrentCase()]; }

std::uint64_t Declination::AskedItem() const { return drill_->asked_item(); }

void Declination::AfterRightPause() {
  const int slot = drill_->CurrentCase();
  answered_[slot] = true;
  ui::StyleAnsweredBox(*boxes_[slot]);
  if (drill_->AfterRight() == DeclensionDrill::Next::kPassComplete) {
    EndPass();
  } else {
    AskCurrentBox();
  }
}

void Declination::AfterWrongPause() {
  drill_->AfterWrong();
  boxes_[drill_->CurrentCase()]->clear();
  AskCurrentBox();
}

void Declination::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  laying_out_ = true;
  FitFixedSizeToMode(*this, QSize(kWidth, kHeight), session_.state().settings.WindowMode);
  ui::LayOutWindow(*this, *panel_, kWindowName, session_.state().settings);
  laying_out_ = false;
  QTimer::singleShot(0, this, [this] {
    if (drill_->state() == DrillState::kAsking) AskCurrentBox();
  });
}

void Declination::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (laying_out_) return;
  laying_out_ = true;
  ui::RecordWindowModeAndLayOut(*this, *panel_, kWindowName, session_.state().settings);
  if (isVisible()) {
    FitFixedSizeToMode(*this, QSize(kWidth, kHeight), session_.state().settings.WindowMode);
  }
  laying_out_ = false;
}

// The student's close (the title bar) is Quit. A close the program asks for, as it
// ends, only leaves the drill: no other window opens.
void Declination::closeEvent(QCloseEvent* event) {
  event->accept();
  Leave(event->spontaneous());
}

// Escape has no meaning here; the window is left through Quit or its title bar.
void Declination::reject() {}

bool Declination::eventFilter(QObject* watched, QEvent* event) {
  if (watched == question_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Shortcut)) {
    QMetaObject::invokeMethod(this, &Declination::ShowAnswer, Qt::QueuedConnection);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace verbarium::drills
