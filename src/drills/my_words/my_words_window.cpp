#include "drills/my_words/my_words_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <ctime>

#include "base/app_state.h"
#include "drills/drill_look.h"
#include "drills/my_words/my_words_captions.h"
#include "drills/my_words/words_drill_window.h"
#include "drills/session.h"
#include "progress/history.h"
#include "paradigm/grammar_terms.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "words/entry.h"
#include "words/entry_text.h"

namespace verbarium::drills {
namespace {

constexpr int kWidth = MyWordsWindow::kDesign.size().width();
constexpr int kHeight = MyWordsWindow::kDesign.size().height();
// Past this a reading shows its progress bar.
constexpr qint64 kQuietMilliseconds = 500;
constexpr int kKinds = 7;

QLabel* MakeLabel(QWidget* panel, const char* name, const QRect& geometry) {
  auto* label = new QLabel(panel);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

MyWordsWindow::MyWordsWindow(Session& session, MyWordsServices services)
    : DesignedWindow(kDesign, session.state()),
      session_(session),
      services_(std::move(services)),
      progress_(std::make_shared<std::atomic<double>>(0.0)),
      since_(std::make_unique<QElapsedTimer>()) {
  QWidget* panel = &this->panel();
  QLabel* file_label = MakeLabel(panel, "MyWordsFileLabel", QRect(8, 10, 100, 22));
  MyWordsFile = new QComboBox(panel);
  MyWordsFile->setObjectName("MyWordsFile");
  MyWordsFile->setGeometry(110, 8, 290, 26);
  file_label->setBuddy(MyWordsFile);
  MyWordsOpen = MakeButton("MyWordsOpen", QRect(410, 6, 182, 30));

  QLabel* lessons_label = MakeLabel(panel, "MyWordsLessonsLabel", QRect(8, 42, 280, 20));
  MyWordsLessons = new QListWidget(panel);
  MyWordsLessons->setObjectName("MyWordsLessons");
  MyWordsLessons->setGeometry(8, 64, 282, 250);
  // Several lessons from the keyboard: the arrows move, Space chooses or leaves a lesson.
  MyWordsLessons->setSelectionMode(QAbstractItemView::MultiSelection);
  // A long lesson name takes a second line rather than a scroll bar that hides its end.
  MyWordsLessons->setWordWrap(true);
  MyWordsLessons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MyWordsLessons->setTextElideMode(Qt::ElideNone);
  lessons_label->setBuddy(MyWordsLessons);

  QLabel* kind_label = MakeLabel(panel, "MyWordsKindLabel", QRect(300, 42, 290, 20));
  MyWordsKind = new QListWidget(panel);
  MyWordsKind->setObjectName("MyWordsKind");
  MyWordsKind->setGeometry(300, 64, 292, 116);
  for (int i = 0; i < kKinds; ++i) {
    auto* item = new QListWidgetItem(MyWordsKind);
    item->setData(Qt::UserRole, i);
  }
  MyWordsKind->setCurrentRow(0);
  kind_label->setBuddy(MyWordsKind);

  MyWordsGender = new QComboBox(panel);
  MyWordsGender->setObjectName("MyWordsGender");
  MyWordsGender->setGeometry(300, 188, 140, 26);
  for (int i = 0; i < 4; ++i) MyWordsGender->addItem(QString());
  MyWordsComparison = new QCheckBox(panel);
  MyWordsComparison->setObjectName("MyWordsComparison");
  MyWordsComparison->setGeometry(450, 188, 142, 26);

  MyWordsActive = new QCheckBox(panel);
  MyWordsActive->setObjectName("MyWordsActive");
  MyWordsActive->setGeometry(300, 218, 140, 24);
  MyWordsActive->setChecked(true);
  MyWordsPassive = new QCheckBox(panel);
  MyWordsPassive->setObjectName("MyWordsPassive");
  MyWordsPassive->setGeometry(450, 218, 142, 24);
  MyWordsPassive->setChecked(true);
  MyWordsTenses = new QListWidget(panel);
  MyWordsTenses->setObjectName("MyWordsTenses");
  MyWordsTenses->setGeometry(300, 246, 292, 68);
  const std::vector<TenseMood> tenses = ChoosableTenses();
  for (std::size_t i = 0; i < tenses.size(); ++i) {
    auto* item = new QListWidgetItem(MyWordsTenses);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
  }

  MyWordsStatus = MakeLabel(panel, "MyWordsStatus", QRect(8, 320, 584, 20));
  MyWordsProgress = new QProgressBar(panel);
  MyWordsProgress->setObjectName("MyWordsProgress");
  MyWordsProgress->setGeometry(8, 320, 584, 20);
  MyWordsProgress->setRange(0, 100);
  MyWordsProgress->hide();
  MyWordsRefused = new QPlainTextEdit(panel);
  MyWordsRefused->setObjectName("MyWordsRefused");
  MyWordsRefused->setGeometry(8, 344, 584, 44);
  MyWordsRefused->setReadOnly(true);
  MyWordsRefused->setTabChangesFocus(true);
  MyWordsRefused->hide();

  MyWordsStart = MakeButton("MyWordsStart", QRect(kWidth - 218, kHeight - 42, 104, 34));
  MyWordsClose = MakeButton("MyWordsClose", QRect(kWidth - 108, kHeight - 42, 100, 34));
  MyWordsStart->setDefault(true);

  poll_ = new QTimer(this);
  poll_->setInterval(40);

  connect(MyWordsFile, &QComboBox::activated, this, &MyWordsWindow::FileChosen);
  connect(MyWordsOpen, &QPushButton::clicked, this, &MyWordsWindow::OpenList);
  connect(MyWordsKind, &QListWidget::currentRowChanged, this, &MyWordsWindow::KindChanged);
  connect(MyWordsStart, &QPushButton::clicked, this, &MyWordsWindow::Start);
  connect(MyWordsClose, &QPushButton::clicked, this, &MyWordsWindow::Close);
  connect(poll_, &QTimer::timeout, this, &MyWordsWindow::PollLoading);

  setTabOrder(MyWordsFile, MyWordsOpen);
  setTabOrder(MyWordsOpen, MyWordsLessons);
  setTabOrder(MyWordsLessons, MyWordsKind);
  setTabOrder(MyWordsKind, MyWordsGender);
  setTabOrder(MyWordsGender, MyWordsComparison);
  setTabOrder(MyWordsComparison, MyWordsActive);
  setTabOrder(MyWordsActive, MyWordsPassive);
  setTabOrder(MyWordsPassive, MyWordsTenses);
  setTabOrder(MyWordsTenses, MyWordsRefused);
  setTabOrder(MyWordsRefused, MyWordsStart);
  setTabOrder(MyWordsStart, MyWordsClose);

  SetCaptions(kMyWordsCaptions);
  KindChanged();
}

MyWordsWindow::~MyWordsWindow() {
  // The reading thread holds nothing of the window but the shared progress figure.
  if (loading_.valid()) loading_.wait();
}

void MyWordsWindow::CaptionsSet() {
  const base::Language language = base::LanguageOf(session_.state().settings);
  auto text = [&](const std::string& name) {
    return ui::ToQt(MyWordsText(kMyWordsCaptions, name, language));
  };
  for (int i = 0; i < kKinds; ++i)
    MyWordsKind->item(i)->setText(text("MyWordsKind(" + std::to_string(i) + ")"));
  for (int i = 0; i < 4; ++i)
    MyWordsGender->setItemText(i, text("MyWordsGender(" + std::to_string(i) + ")"));
  MyWordsGender->setAccessibleName(text("MyWordsGender"));
  MyWordsTenses->setAccessibleName(text("MyWordsTenses"));
  const std::vector<TenseMood> tenses = ChoosableTenses();
  for (std::size_t i = 0; i < tenses.size(); ++i) {
    const std::string name = paradigm::Capitalized(paradigm::TenseMoodVoice(
        tenses[i].tense, tenses[i].mood, paradigm::Voice::Active, language));
    MyWordsTenses->item(static_cast<int>(i))->setText(ui::ToQt(name));
  }
  setWindowTitle(text("MyWords"));
  if (filled_ && !loading()) ShowFile();
}

void MyWordsWindow::showEvent(QShowEvent* event) {
  DesignedWindow::showEvent(event);
  if (!filled_) {
    filled_ = true;
    // After the first paint, so that the window shows before any file is read.
    QTimer::singleShot(0, this, &MyWordsWindow::FillFiles);
  }
}

void MyWordsWindow::FillFiles() {
  files_ = words::WordFilesIn(session_.state().folder);
  MyWordsFile->clear();
  for (const auto& path : files_) MyWordsFile->addItem(ui::ToQt(path.filename().string()));
  if (files_.empty()) {
    MyWordsStatus->setText(ui::ToQt(MyWordsText(
        kMyWordsCaptions, "MyWordsNoFile", base::LanguageOf(session_.state().settings))));
    return;
  }
  // The course's own file before the shipped one, when there are both.
  int first = 0;
  if (files_.size() > 1 && files_[0].filename() == "core.words") first = 1;
  MyWordsFile->setCurrentIndex(first);
  FileChosen(first);
}

void MyWordsWindow::FileChosen(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= files_.size()) return;
  Load(files_[static_cast<std::size_t>(index)]);
}

void MyWordsWindow::Load(const std::filesystem::path& path) {
  if (loading_.valid()) loading_.wait();
  file_path_ = path;
  progress_->store(0.0);
  MyWordsStart->setEnabled(false);
  MyWordsLessons->clear();
  MyWordsRefused->hide();
  MyWordsStatus->setText(ui::ToQt(
      MyWordsText(kMyWordsCaptions, "MyWordsReading", base::LanguageOf(session_.state().settings))));
  auto progress = progress_;
  auto open = services_.open_words;
  const bool word_file = path.extension() == words::kWordFileExtension || !open;
  loading_ = std::async(std::launch::async, [path, progress, open, word_file] {
    if (word_file)
      return words::ReadWordFile(path, [&](double share) { progress->store(share); });
    return open(path);
  });
  since_->start();
  poll_->start();
  ui::ShowHourglass();
}

void MyWordsWindow::PollLoading() {
  if (!loading_.valid()) {
    poll_->stop();
    return;
  }
  if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    if (since_->elapsed() > kQuietMilliseconds) {
      MyWordsStatus->hide();
      MyWordsProgress->show();
      MyWordsProgress->setValue(static_cast<int>(progress_->load() * 100));
    }
    return;
  }
  FinishLoading();
}

void MyWordsWindow::FinishLoading() {
  if (!loading_.valid()) return;
  file_ = loading_.get();
  poll_->stop();
  MyWordsProgress->hide();
  MyWordsStatus->show();
  ui::ShowArrow();
  ShowFile();
}

void MyWordsWindow::ShowFile() {
  const base::Language language = base::LanguageOf(session_.state().settings);
  const QStringList selected = [&] {
    QStringList names;
    for (const QListWidgetItem* item : MyWordsLessons->selectedItems()) names << item->text();
    return names;
  }();
  MyWordsLessons->clear();
  for (const std::string& lesson : file_.lessons) {
    auto* item = new QListWidgetItem(ui::ToQt(lesson), MyWordsLessons);
    item->setSelected(selected.contains(item->text()));
  }
  if (MyWordsLessons->count() > 0) MyWordsLessons->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  if (!file_.unreadable.empty()) {
    MyWordsStatus->setText(ui::ToQt(file_path_.filename().string() + ": " + file_.unreadable));
  } else {
    QString count = ui::ToQt(MyWordsText(kMyWordsCaptions, "MyWordsCount", language));
    MyWordsStatus->setText(
        count.arg(file_.words.size()).arg(file_.lessons.size()));
  }
  if (!file_.refused.empty()) {
    QString lines =
        ui::ToQt(MyWordsText(kMyWordsCaptions, "MyWordsRefusedCount", language)).arg(file_.refused.size());
    for (const words::RefusedEntry& refused : file_.refused)
      lines += "\n" + ui::ToQt(words::RefusedEntryText(refused, language));
    MyWordsRefused->setPlainText(lines);
    MyWordsRefused->show();
  }
  MyWordsStart->setEnabled(!file_.words.empty());
}

void MyWordsWindow::KindChanged() {
  const WordDrillKind kind = Choice().kind;
  const bool adjectives = kind == WordDrillKind::kAdjectives;
  const bool verbs = kind == WordDrillKind::kConjugation;
  MyWordsGender->setEnabled(adjectives);
  MyWordsComparison->setEnabled(adjectives);
  MyWordsActive->setEnabled(verbs);
  MyWordsPassive->setEnabled(verbs);
  MyWordsTenses->setEnabled(verbs);
}

WordDrillChoice MyWordsWindow::Choice() const {
  WordDrillChoice choice;
  const int row = std::max(0, MyWordsKind->currentRow());
  choice.kind = static_cast<WordDrillKind>(row);
  choice.case_order = base::CaseOrderOf(session_.state().settings);
  static constexpr paradigm::Gender kGenders[] = {paradigm::Gender::None, paradigm::Gender::Masculine,
                                                  paradigm::Gender::Feminine, paradigm::Gender::Neuter};
  choice.gender = kGenders[std::clamp(MyWordsGender->currentIndex(), 0, 3)];
  choice.comparison = MyWordsComparison->isChecked();
  choice.active = MyWordsActive->isChecked();
  choice.passive = MyWordsPassive->isChecked();
  const std::vector<TenseMood> tenses = ChoosableTenses();
  for (int i = 0; i < MyWordsTenses->count(); ++i)
    if (MyWordsTenses->item(i)->checkState() == Qt::Checked)
      choice.tenses.push_back(tenses[static_cast<std::size_t>(i)]);
  if (choice.tenses.empty()) choice.tenses.push_back(tenses.front());
  return choice;
}

std::vector<std::string> MyWordsWindow::ChosenLessons() const {
  std::vector<std::string> lessons;
  for (const QListWidgetItem* item : MyWordsLessons->selectedItems())
    lessons.push_back(ui::FromQt(item->text()));
  return lessons;
}

void MyWordsWindow::Start() {
  FinishLoading();
  const base::Language language = base::LanguageOf(session_.state().settings);
  const WordDrillChoice choice = Choice();
  if (services_.lessons_chosen) {
    std::vector<paradigm::Word> lesson_words;
    for (const paradigm::Word* word : file_.WordsOf(ChosenLessons())) lesson_words.push_back(*word);
    services_.lessons_chosen(lesson_words);
  }
  std::vector<const paradigm::Word*> chosen;
  for (const paradigm::Word* word : file_.WordsOf(ChosenLessons()))
    if (DrillTakes(choice.kind, word->kind)) chosen.push_back(word);

  auto nothing = [&] {
    auto* box = new QMessageBox(QMessageBox::Information, windowTitle(),
                                ui::ToQt(MyWordsText(kMyWordsCaptions, "MyWordsNothing", language)),
                                QMessageBox::Ok, this);
    box->setObjectName("MyWordsNothing");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  };

  if (choice.kind == WordDrillKind::kMeanings) {
    std::vector<std::pair<std::string, std::string>> cards;
    const std::string mark = session_.state().VowelMark();
    for (const paradigm::Word* word : chosen) {
      const std::string meaning = word->meaning.For(language);
      if (meaning.empty()) continue;
      cards.emplace_back(mark.empty() ? words::WithoutLength(word->lemma) : word->lemma, meaning);
    }
    if (cards.empty() || !services_.drill_meanings) return nothing();
    hide();
    services_.drill_meanings(cards, file_path_);
    return;
  }

  const std::string mark = session_.state().VowelMark();
  std::vector<WordQuestion> questions;
  if (choice.kind == WordDrillKind::kWeakForms) {
    // The chosen words' cells missed most lately, drawn as "My Weak Forms" draws.
    std::vector<progress::ItemHistory> histories;
    if (progress::Store* store = session_.progress_store()) {
      for (const progress::Exercise exercise :
           {progress::Exercise::kDeclension, progress::Exercise::kConjugation}) {
        for (progress::ItemHistory& history : progress::ReadItemHistories(*store, exercise))
          if (ItemOfWords(history.item, chosen)) histories.push_back(std::move(history));
      }
    }
    const auto live = [&](const progress::Item& item) { return ItemOfWords(item, chosen); };
    for (std::size_t index :
         progress::DrawWeakItems(histories, live, static_cast<progress::UtcSeconds>(std::time(nullptr)),
                                 *session_.state().random)) {
      if (auto q = QuestionOfItem(histories[index].item, chosen, language, mark))
        questions.push_back(std::move(*q));
    }
    if (questions.empty()) {
      auto* box = new QMessageBox(
          QMessageBox::Information, windowTitle(),
          ui::ToQt(MyWordsText(kMyWordsCaptions, "MyWordsNoWeak", language)),
          QMessageBox::Ok, this);
      box->setObjectName("MyWordsNoWeak");
      box->setAttribute(Qt::WA_DeleteOnClose);
      box->open();
      return;
    }
  }
  for (const paradigm::Word* word : choice.kind == WordDrillKind::kWeakForms
                                        ? std::vector<const paradigm::Word*>{}
                                        : chosen) {
    const paradigm::Paradigm paradigm = words::Inflect(*word);
    std::vector<WordQuestion> more = BuildWordQuestions(paradigm, choice, language, mark);
    questions.insert(questions.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
  }
  if (questions.empty()) return nothing();

  const ExerciseKind kind = choice.kind == WordDrillKind::kConjugation ||
                                    choice.kind == WordDrillKind::kVerbals
                                ? ExerciseKind::Conjugation
                                : ExerciseKind::Declination;
  session_.SetExerciseKind(kind);
  if (drill_) drill_->Unload();
  drill_ = new WordsDrillWindow(session_, kind, std::move(questions),
                                [this]() -> QWidget& { return *this; });
  // Owned by the chooser, so that it goes when the program ends; a window of its own.
  drill_->setParent(this, drill_->windowFlags() | Qt::Window);
  session_.HideMainWindow();
  hide();
  Session::ShowWindow(*drill_);
}

WordsDrillWindow* MyWordsWindow::drill_window() const { return drill_.data(); }

void MyWordsWindow::Close() {
  hide();
  session_.ShowMainWindow();
}

void MyWordsWindow::reject() { Close(); }

void MyWordsWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (event->spontaneous() && isVisible()) Close();
}

void MyWordsWindow::OpenList() {
  if (loader_) {
    loader_->raise();
    return;
  }
  loader_ = new QFileDialog(this, windowTitle(), ui::ToQt(session_.state().folder.string()),
                            "Words and lists (*.words *.lst *.csv *.tsv *.txt *.kvtml);;All (*)");
  loader_->setObjectName("MyWordsLoader");
  loader_->setAttribute(Qt::WA_DeleteOnClose);
  loader_->setAcceptMode(QFileDialog::AcceptOpen);
  loader_->setFileMode(QFileDialog::ExistingFile);
  connect(loader_, &QFileDialog::fileSelected, this, [this](const QString& file) {
    const std::filesystem::path path(ui::FromQt(file));
    const QString name = ui::ToQt(path.filename().string());
    int index = MyWordsFile->findText(name);
    if (index < 0 || files_[static_cast<std::size_t>(index)] != path) {
      files_.push_back(path);
      MyWordsFile->addItem(name);
      index = MyWordsFile->count() - 1;
    }
    MyWordsFile->setCurrentIndex(index);
    Load(path);
  });
  loader_->open();
}

}  // namespace verbarium::drills
