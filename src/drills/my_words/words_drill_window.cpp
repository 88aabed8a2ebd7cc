#include "drills/my_words/words_drill_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/my_words/my_words_captions.h"
#include "drills/session.h"
#include "ui/text.h"

namespace verbarium::drills {
namespace {

constexpr int kWidth = WordsDrillWindow::kDesign.size().width();
constexpr int kHeight = WordsDrillWindow::kDesign.size().height();

}  // namespace

WordsDrillWindow::WordsDrillWindow(Session& session, ExerciseKind exercise_kind,
                                   std::vector<WordQuestion> questions,
                                   std::function<QWidget&()> chooser)
    : DrillWindow(session, kDesign, exercise_kind, Qt::black),
      drill_(std::make_unique<WordsDrill>(std::move(questions))),
      chooser_(std::move(chooser)) {
  QFrame* panel = &this->panel();
  MakeScore("WordsScore", QRect(kWidth - 136, 8, 130, 20), Qt::AlignRight);

  count_ = new QLabel(panel);
  count_->setObjectName("WordsCount");
  count_->setGeometry(6, 8, 160, 20);
  ColourText(*count_, Qt::white);

  word_ = new QLabel(panel);
  word_->setObjectName("WordsWord");
  word_->setGeometry(6, 32, kWidth - 12, 28);
  word_->setAlignment(Qt::AlignCenter);
  word_->setFont(SerifFont(14, true, true));
  Colour(*word_, DarkGrey(), Qt::white);

  meaning_ = new QLabel(panel);
  meaning_->setObjectName("WordsMeaning");
  meaning_->setGeometry(6, 62, kWidth - 12, 22);
  meaning_->setAlignment(Qt::AlignCenter);
  QFont meaning_font = meaning_->font();
  meaning_font.setBold(true);
  meaning_->setFont(meaning_font);
  Colour(*meaning_, LightGrey(), Blue());

  cell_ = new QLabel(panel);
  cell_->setObjectName("WordsCell");
  cell_->setGeometry(6, 92, kWidth - 12, 22);
  cell_->setAlignment(Qt::AlignCenter);
  cell_->setFont(SerifFont(12, true, false));
  ColourText(*cell_, Yellow());

  box_ = MakeDrillBox(panel, "WordsText");
  box_->setGeometry(kWidth / 2 - 130, 122, 260, 28);
  MakeDiagnosisLine("WordsDiagnosis", QRect(6, 156, kWidth - 12, 20));

  Controls controls;
  controls.boxes = {box_};
  controls.question = MakeQuestion(" &?", "WordsQuestion", QRect(6, kHeight - 52, 44, 44));
  controls.dummy = MakeDummy("WordsDummy", QRect(58, kHeight - 38, 16, 16), DarkGrey());
  controls.ok = MakeButton("WordsOK", QRect(kWidth - 212, kHeight - 46, 100, 34));
  controls.quit = MakeButton("WordsQuit", QRect(kWidth - 106, kHeight - 46, 100, 34));

  ShowScore();
  SetCaptions(kWordsDrillCaptions);
  ShowQuestion();
  Attach(*drill_, controls);
}

std::optional<AnswerWindow::AnswerRecord> WordsDrillWindow::JudgedAnswer() const {
  const WordQuestion& q = drill_->Current();
  const bool showing = drill_->state() == DrillState::kShowing;
  return AnswerRecord{WordItem(q), drill_->AskedAnswer(),
                      showing ? std::string() : ui::FromQt(box_->text()), {}};
}

// Another cell of the word, where the drills' positions name it, and the slips of the
// asked form (vowel length, j and v, one letter off).
std::vector<Diagnosis> WordsDrillWindow::DiagnoseAnswer(std::string_view typed) const {
  const WordQuestion& q = drill_->Current();
  const bool vowel_length = base::IsOn(session().state().settings.ShowVowelLength);
  if (q.diagnosis_cell) {
    return Diagnose(*q.diagnosis_cell, q.accepted.front(), typed, DiagnosisOf(q), vowel_length);
  }
  // A cell the positions do not name (a vocative, a participle, a principal part): only
  // the slips of its own form.
  const Cell placeholder = NounCell(0);
  Paradigm alone;
  alone.drilled.push_back({placeholder, q.accepted.front()});
  return Diagnose(placeholder, q.accepted.front(), typed, alone, vowel_length);
}

void WordsDrillWindow::ShowQuestion() {
  const WordQuestion& q = drill_->Current();
  const base::Language language = base::LanguageOf(session().state().settings);
  word_->setText(ui::ToQt(q.lemma));
  meaning_->setText(ui::ToQt(q.meaning));
  meaning_->setVisible(!q.meaning.empty());
  cell_->setText(ui::ToQt(WordCellName(q, language)));
  count_->setText(QString("%1 / %2").arg(drill_->position() + 1).arg(drill_->size()));
  panel().setAccessibleName(word_->text());
}

QString WordsDrillWindow::BoxAccessibleName(int /*index*/) const { return cell_->text(); }

void WordsDrillWindow::CaptionsSet() {
  if (drill_ != nullptr && cell_ != nullptr && !drill_->Done()) ShowQuestion();
  DrillWindow::CaptionsSet();
}

// The same cell again, emptied, and judged again: one box holds all the word's questions.
void WordsDrillWindow::AfterWrongPause() {
  DrillWindow::AfterWrongPause();
  drill_->AskedAgain();
}

void WordsDrillWindow::AfterRightPause() {
  if (drill_->AfterRight()) {
    EndDrill();
    return;
  }
  EmptyBoxes();
  ResetBoxes();
  ShowQuestion();
  NameControls();
  AskCurrentBox();
  Announce(word_->text() + ", " + cell_->text());
}

}  // namespace verbarium::drills
