#include "drills/weak_forms/weak_forms_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <ctime>

#include "base/app_state.h"
#include "drills/accessible_names.h"
#include "drills/drill_look.h"
#include "drills/session.h"
#include "paradigm/declension.h"
#include "paradigm/grammar_labels.h"
#include "progress/history.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace verbarium::drills {

namespace {

constexpr int kWidth = WeakFormsWindow::kDesign.size().width();
constexpr int kHeight = WeakFormsWindow::kDesign.size().height();

}  // namespace

WeakFormsWindow::WeakFormsWindow(Session& session, ExerciseKind exercise_kind,
                                 std::vector<WeakForm> forms, std::function<QWidget&()> chooser)
    : DrillWindow(session, kDesign, exercise_kind, Qt::black),
      drill_(std::make_unique<WeakFormsDrill>(std::move(forms))),
      chooser_(std::move(chooser)) {
  QFrame* panel = &this->panel();
  MakeScore("WeakScore", QRect(kWidth - 136, 8, 130, 20), Qt::AlignRight);

  word_ = new QLabel(panel);
  word_->setObjectName("WeakWord");
  word_->setGeometry(6, 32, kWidth - 12, 28);
  word_->setAlignment(Qt::AlignCenter);
  word_->setFont(SerifFont(14, true, true));
  Colour(*word_, DarkGrey(), Qt::white);

  gloss_ = new QLabel(panel);
  gloss_->setObjectName("WeakGloss");
  gloss_->setGeometry(6, 62, kWidth - 12, 22);
  gloss_->setAlignment(Qt::AlignCenter);
  QFont gloss_font = gloss_->font();
  gloss_font.setBold(true);
  gloss_->setFont(gloss_font);
  Colour(*gloss_, LightGrey(), Blue());

  slot_ = new QLabel(panel);
  slot_->setObjectName("WeakSlot");
  slot_->setGeometry(6, 92, kWidth - 12, 22);
  slot_->setAlignment(Qt::AlignCenter);
  slot_->setFont(SerifFont(12, true, false));
  ColourText(*slot_, Yellow());

  box_ = MakeDrillBox(panel, "WeakText");
  box_->setGeometry(kWidth / 2 - 100, 122, 200, 28);
  MakeDiagnosisLine("WeakDiagnosis", QRect(6, 156, kWidth - 12, 20));

  Controls controls;
  controls.boxes = {box_};
  controls.question = MakeQuestion(" &?", "WeakQuestion", QRect(6, kHeight - 52, 44, 44));
  controls.dummy = MakeDummy("WeakDummy", QRect(58, kHeight - 38, 16, 16), DarkGrey());
  controls.ok = MakeButton("WeakOK", QRect(kWidth - 212, kHeight - 46, 100, 34));
  controls.quit = MakeButton("WeakQuit", QRect(kWidth - 106, kHeight - 46, 100, 34));

  ShowScore();
  SetCaptions(kWeakFormsCaptions);
  ShowForm();
  Attach(*drill_, controls);
}

WeakFormsWindow::Asked WeakFormsWindow::AskedForm() const {
  const WeakForm& form = drill_->Current();
  // While "?" shows the expected form the box holds no answer of the student's.
  const bool showing = drill_->state() == DrillState::kShowing;
  return {form.item, form.expected, showing ? std::string() : ui::FromQt(box_->text())};
}

// The one form is all of its paradigm this window holds: what a slip of it was (vowel
// length, j and v, one letter) is said; another cell of the word is not.
std::vector<Diagnosis> WeakFormsWindow::DiagnoseAnswer(std::string_view typed) const {
  const WeakForm& form = drill_->Current();
  Cell cell = NounCell(paradigm::CaseSlot(form.case_index, form.number == 1));
  if (form.tense > 0) {
    cell = VerbCell(form.tense, form.person);
  } else if (form.pronoun_group > 0) {
    cell = PronounCell(form.pronoun_group + form.pronoun_column,
                       form.number * 5 + form.case_index + 1);
  }
  Paradigm paradigm;
  paradigm.drilled.push_back({cell, form.expected});
  return Diagnose(cell, form.expected, typed, paradigm,
                  base::IsOn(session().state().settings.ShowVowelLength));
}

std::optional<AnswerWindow::AnswerRecord> WeakFormsWindow::JudgedAnswer() const {
  Asked asked = AskedForm();
  return AnswerRecord{std::move(asked.item), std::move(asked.expected), std::move(asked.given), {}};
}

void WeakFormsWindow::ShowForm() {
  const WeakForm& form = drill_->Current();
  word_->setText(ui::ToQt(form.word));
  gloss_->setText(ui::ToQt(form.gloss));
  gloss_->setVisible(!form.gloss.empty());
  const base::Language language = base::LanguageOf(session().state().settings);
  slot_->setText(ui::ToQt(WeakFormSlotName(form, language)));
  panel().setAccessibleName(word_->text());
}

QString WeakFormsWindow::BoxAccessibleName(int /*index*/) const { return slot_->text(); }

void WeakFormsWindow::CaptionsSet() {
  if (drill_ != nullptr && slot_ != nullptr) ShowForm();
  DrillWindow::CaptionsSet();
}

void WeakFormsWindow::AfterRightPause() { Next(true); }
void WeakFormsWindow::AfterWrongPause() { Next(false); }

// Either verdict moves to the next form; a wrong one is queued to come back.
void WeakFormsWindow::Next(bool right) {
  if (drill_->AfterVerdict(right)) {
    EndDrill();
    return;
  }
  EmptyBoxes();
  ResetBoxes();
  ShowForm();
  NameControls();
  AskCurrentBox();
  Announce(word_->text() + ", " + slot_->text());
}

WeakFormsWindow* LoadWeakForms(Session& session, progress::Exercise exercise,
                               ExerciseKind exercise_kind, QWidget& chooser,
                               std::function<QWidget&()> back_to) {
  base::AppState& state = session.state();
  const base::Language language = base::LanguageOf(state.settings);
  std::vector<WeakForm> pass;
  if (progress::Store* store = session.progress_store()) {
    pass = WeakPass(progress::ReadItemHistories(*store, exercise), state.lexicon, language,
                    state.VowelMark(), static_cast<progress::UtcSeconds>(std::time(nullptr)),
                    *state.random);
  }
  if (pass.empty()) {
    ui::ShowArrow();
    auto* box = new QMessageBox(QMessageBox::Information, ui::ToQt(WeakFormsRowCaption(language)),
                                ui::ToQt(*ui::CaptionText(kWeakFormsCaptions, "WeakNothing",
                                                          language)),
                                QMessageBox::Ok, &chooser);
    box->setObjectName("WeakNothing");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return nullptr;
  }
  session.SetExerciseKind(exercise_kind);
  auto* window = new WeakFormsWindow(session, exercise_kind, std::move(pass), std::move(back_to));
  // Owned by the chooser, so that it goes when the program ends; still a window of its own.
  window->setParent(&chooser, window->windowFlags() | Qt::Window);
  return window;
}

}  // namespace verbarium::drills
