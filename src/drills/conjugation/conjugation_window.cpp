#include "drills/conjugation/conjugation_window.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "base/app_state.h"
#include "drills/conjugation/conjugation_captions.h"
#include "drills/conjugation/conjugation_exercise.h"
#include "drills/drill_look.h"
#include "drills/session.h"
#include "paradigm/conjugation.h"
#include "paradigm/grammar_labels.h"
#include "ui/artwork.h"
#include "ui/beep.h"
#include "ui/captions.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace verbarium::drills {

namespace {

constexpr int kWidth = Conjugation::kDesign.size().width();
constexpr int kHeight = Conjugation::kDesign.size().height();

// The frames Singular and Plural, three boxes each; the person labels beside Singular.
const CaseGridDesign kGrid = {
    .frames = 2,
    .rows = 3,
    .first_frame = QRect(60, 170, 268, 130),
    .frame_pitch = 280,
    .box_left = 8,
    .first_box_top = 22,
    .row_pitch = 34,
    .box_height = 28,
    .label_width = 44,
    .label_offset = 52,
    .labels_beside_every_frame = false,
};

constexpr std::array<const char*, 3> kPersonLabelNames = {"FirstPerson", "SecondPerson",
                                                          "ThirdPerson"};

}  // namespace

Conjugation::Conjugation(ConjugationExercise& exercise, Start start)
    : DrillWindow(exercise.session(), kDesign, ExerciseKind::Conjugation, Blue()),
      exercise_(exercise) {
  const Controls controls = BuildControls();
  ui::ApplyDesignedCaptions(kConjugationCaptions, *this);

  // The engine runs as the window loads and once more as the drill starts; the verbs of
  // the second build are drilled to the end.
  base::AppState& state = session().state();
  paradigm::ConjugationTables& tables = exercise_.tables();
  const base::Language language = base::LanguageOf(state.settings);
  const std::string mark = base::VowelMarkFor(state.settings);
  const int conjugation = start.particular_tense ? paradigm::kFirstConjugation : start.number;
  const int tense = start.particular_tense ? start.number : 1;
  for (int build = 0; build < 2; ++build) {
    paradigm::RunVerbEngine(tables, state.lexicon, language, mark, *state.random, conjugation,
                            tense);
  }
  const DrillOrder order = base::DrillOrderOf(state.settings);
  drill_ = std::make_unique<ConjugationDrill>(
      start.particular_tense
          ? ConjugationDrill::ForTense(tables, start.number, order, *state.random)
          : ConjugationDrill::ForConjugation(tables, start.number, order, *state.random));
  PrepareAskedForm();

  Attach(*drill_, controls);
}

DrillWindow::Controls Conjugation::BuildControls() {
  QFrame* panel = &this->panel();
  auto* picture_panel = new QFrame(panel);
  picture_panel->setObjectName("SSPanel1");
  picture_panel->setGeometry(8, 8, kWidth - 16, 60);
  picture_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* picture = new QLabel(picture_panel);
  picture->setObjectName("Image1");
  picture->setGeometry(2, 2, kWidth - 20, 56);
  picture->setPixmap(ui::RenderArtwork("banner_conjugation.svg", picture->size()));
  picture->setAccessibleName(QString());

  tense_name_ = new QLabel(panel);
  tense_name_->setObjectName("TenseName");
  tense_name_->setGeometry(8, 76, kWidth - 16, 28);
  tense_name_->setAlignment(Qt::AlignCenter);
  tense_name_->setFont(SerifFont(12, true, true));
  ColourText(*tense_name_, Qt::white);

  base_form_ = new QLabel(panel);
  base_form_->setObjectName("BaseForm");
  base_form_->setGeometry(150, 108, kWidth - 300, 28);
  base_form_->setAlignment(Qt::AlignCenter);
  QFont base_font = base_form_->font();
  base_font.setBold(true);
  base_font.setPointSize(12);
  base_form_->setFont(base_font);
  Colour(*base_form_, DarkBlue(), Yellow());

  gloss_ = new QLabel(panel);
  gloss_->setObjectName("Ctransl");
  gloss_->setGeometry(8, 140, kWidth - 16, 22);
  gloss_->setAlignment(Qt::AlignCenter);
  ColourText(*gloss_, Cyan());

  std::vector<QString> person_labels;
  for (const char* name : kPersonLabelNames) {
    person_labels.push_back(ui::ToQt(ui::DesignedCaption(kConjugationCaptions, name)));
  }
  grid_ = std::make_unique<CaseRowGrid>(
      *panel, kGrid,
      [](int frame, int row) { return QString("ConjText(%1)").arg(frame * 3 + row); },
      [](int, int row) { return QString(kPersonLabelNames[row]); }, person_labels);
  grid_->frame(0).setObjectName("Singular");
  grid_->frame(1).setObjectName("Plural");
  for (int row = 0; row < 3; ++row) {
    QLabel& label = *grid_->label(0, row);
    QFont label_font = label.font();
    label_font.setBold(true);
    label.setFont(label_font);
    Colour(label, LightGrey(), DarkBlue());
  }

  Controls controls;
  for (int box = 0; box < kConjugationBoxes; ++box) {
    controls.boxes.push_back(&ConjText(box));
  }

  const QColor score_background = DarkBlue();
  score_ = MakeScore("CScore", QRect(kWidth - 108, 308, 100, 26), Qt::AlignRight,
                     &score_background);

  MakeDiagnosisLine("ConjDiagnosis", QRect(60, 310, kWidth - 176, 22));
  controls.question = MakeQuestion(" &?", "ConjQuestion", QRect(8, kHeight - 56, 44, 44));

  help_label_ = new QLabel(panel);
  help_label_->setObjectName("HelpLabel");
  help_label_->setGeometry(60, kHeight - 42, 100, 20);
  ColourText(*help_label_, LightGrey());

  // Holds the focus while an answer is shown; it plays no other part.
  controls.dummy = MakeDummy("Cdummy", QRect(168, kHeight - 40, 14, 14), DarkGrey());
  continue_ = MakeButton("Ccontinue", QRect(kWidth - 217, kHeight - 50, 100, 34));
  quit_ = MakeButton("Cquit", QRect(kWidth - 108, kHeight - 50, 100, 34));
  controls.ok = continue_;
  controls.quit = quit_;
  return controls;
}

void Conjugation::PrepareAskedForm() {
  paradigm::ConjugationTables& tables = exercise_.tables();
  const int conjugation = drill_->CurrentConjugation();
  tables.captions.BaseForm = tables.ConjInfinitive[conjugation];
  paradigm::BuildGrammarLabels(tables, base::LanguageOf(session().state().settings), conjugation,
                               drill_->CurrentTense());
  tense_name_->setText(ui::ToQt(tables.captions.TenseName));
  base_form_->setText(ui::ToQt(tables.captions.BaseForm));
  setWindowTitle(ui::ToQt(tables.captions.Title));
  // A screen reader reads a dialog's free labels only when they are long: the verb, its
  // meaning and the tense are said as the drill opens and as the tense changes.
  const std::pair<int, int> asked{conjugation, drill_->CurrentTense()};
  if (asked != announced_) {
    announced_ = asked;
    QStringList said{base_form_->text()};
    // The lexicon's meanings are English words.
    const QString meaning = ui::ToQt(tables.VerbGlossBase[conjugation]).trimmed();
    if (!meaning.isEmpty() &&
        base::LanguageOf(session().state().settings) == base::Language::English) {
      said << "to " + meaning;
    }
    said << tense_name_->text();
    Announce(said.join(". "));
  }
}

void Conjugation::Activate() {
  if (drill_->state() == DrillState::kDone) return;
  gloss_->clear();
  SetCaptions(kConjugationCaptions);
  continue_->setDefault(true);
  ui::ShowArrow();
  PrepareAskedForm();
  if (drill_->state() == DrillState::kAsking) AskCurrentBox();
}

// Laid out anew (shown or resized): the asked box keeps its look and the focus.
void Conjugation::LaidOut() {
  if (drill_ && drill_->state() == DrillState::kAsking) AskCurrentBox();
}

// The gloss is always that of the asked form; a language or tense without one leaves
// the caption as it is.
void Conjugation::AskedBoxEntered(QLineEdit& /*box*/) {
  ui::ShowArrow();
  if (auto caption = drill_->GlossCaption(base::LanguageOf(session().state().settings))) {
    gloss_->setText(ui::ToQt(*caption));
  }
  PrepareAskedForm();
}

std::optional<AnswerWindow::AnswerRecord> Conjugation::JudgedAnswer() const {
  const int conjugation = drill_->CurrentConjugation();
  return BoxAnswer(progress::VerbItem(conjugation, exercise_.tables().ConjInfinitive[conjugation],
                                      drill_->CurrentTense(), drill_->CurrentPerson() + 1));
}

std::vector<Diagnosis> Conjugation::DiagnoseAnswer(std::string_view typed) const {
  const base::Settings& settings = session().state().settings;
  return drill_->DiagnoseAnswer(typed, base::VowelMarkFor(settings),
                                base::IsOn(settings.ShowVowelLength));
}

// A person without a form has nothing to show: the beep says so.
void Conjugation::ShowingAnswer() {
  if (drill_->AskedCellEmpty()) ui::Beep();
}

void Conjugation::BeforeRightPause() { MarkAnswered(); }

void Conjugation::AfterRightPause() {
  const ConjugationDrill::Step step = drill_->AfterRight();
  if (step.conjugation_completed) {
    EmptyBoxes();
    if (base::IsOn(session().state().settings.SoundEffects)) ui::Beep();
  }
  switch (step.next) {
    case ConjugationDrill::Next::kDrillOver:
      EndDrill();
      return;
    case ConjugationDrill::Next::kNextTense:
    case ConjugationDrill::Next::kNextConjugation:
      EmptyBoxes();
      ResetBoxes();
      break;
    case ConjugationDrill::Next::kNextBox:
      break;
  }
  Activate();
}

void Conjugation::AfterWrongPause() {
  gloss_->clear();
  DrillWindow::AfterWrongPause();
}

void Conjugation::Leaving() {
  EmptyBoxes();
  gloss_->clear();
}

QWidget& Conjugation::Chooser() { return exercise_.ChooserWindow(drill_->EndChooser()); }

bool Conjugation::event(QEvent* event) {
  const bool handled = DrillWindow::event(event);
  if (event->type() == QEvent::WindowActivate) Activate();
  return handled;
}

}  // namespace verbarium::drills
