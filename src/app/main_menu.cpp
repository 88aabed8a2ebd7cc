#include "app/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "app/about.h"
#include "app/delay_interval.h"
#include "app/main_menu_captions.h"
#include "base/language.h"
#include "drills/session.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/captions.h"
#include "ui/fitting_font.h"
#include "ui/help.h"
#include "ui/pointer.h"
#include "ui/sound_device.h"
#include "ui/text.h"
#include "ui/twips.h"

namespace verbarium::app {

namespace {

constexpr const char* kStartUpSound = "AULOS2.WAV";
// The exit sound may keep the process alive this long after the windows are gone.
constexpr int kExitSoundMilliseconds = 2000;

const QColor kWindowGrey(0x40, 0x40, 0x40);
const QColor kPanelGrey(0xC0, 0xC0, 0xC0);
const QColor kTitleBlue(0x00, 0x00, 0xFF);
const QColor kLineBlue(0x00, 0x00, 0x80);

constexpr QSize kPanelSize = MainMenu::kDesign.size();

QFont ButtonFont() {
  QFont font("Arial");
  font.setPointSize(9);
  font.setBold(true);
  return font;
}

QFrame* MakeRule(QWidget* parent, const char* name, QRect geometry, const QColor& colour) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::NoFrame);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, colour);
  line->setPalette(palette);
  line->setGeometry(geometry);
  // The rules only decorate.
  ui::HideFromAccessibility(*line);
  return line;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setFont(ButtonFont());
  button->setAutoDefault(false);
  return button;
}

QAction* MakeAction(QMenu* menu, const char* name, const char* caption, bool checkable = false) {
  auto* action = new QAction(ui::ToQt(caption), menu);
  action->setObjectName(name);
  action->setCheckable(checkable);
  menu->addAction(action);
  return action;
}

QMenu* MakeMenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(ui::ToQt(caption), parent);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(QString(name) + "Entry");
  return menu;
}

// The title's design font is wider than the room beside the picture once the program is
// called Verbarium: the largest size up to the design's that fits is used.
QFont TitleFont() {
  QFont font("Times New Roman");
  font.setPointSize(42);
  font.setBold(true);
  return font;
}

}  // namespace

MainMenu::MainMenu(base::AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName(kDesign.window_name);
  setWindowTitle("Verbarium");

  BuildPanel();
  BuildMenus();
  ui::ApplyDesignedCaptions(kMainMenuCaptions, *this);

  MMControl1 = new ui::SoundDevice(this);
  MMControl1->setObjectName("MMControl1");

  ui::InstallHelpKey(*this, state_.folder, 0);
  // Alt+F4 ends the program as the title bar's close does, also where no window manager
  // turns the key into a close request.
  auto* close_key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  close_key->setObjectName("CloseKey");
  connect(close_key, &QShortcut::activated, this, &QWidget::close);

  start_up_report_ = base::LoadStartUpFiles(state_);
  ApplySettings();
}

MainMenu::~MainMenu() = default;

DelayInterval* MainMenu::delay_interval() const { return delay_interval_.data(); }

About* MainMenu::about() const { return about_.data(); }

void MainMenu::BuildPanel() {
  auto* client = new QWidget(this);
  client->setObjectName("MainClient");
  client->setAutoFillBackground(true);
  QPalette grey = client->palette();
  grey.setColor(QPalette::Window, kWindowGrey);
  client->setPalette(grey);
  client->setMinimumSize(kPanelSize);
  setCentralWidget(client);

  BigFrame = new QFrame(client);
  BigFrame->setObjectName(kDesign.panel_name);
  layout_ = std::make_unique<ui::DesignedLayout>(*this, *BigFrame, kDesign, state_.settings);
  BigFrame->setGeometry(QRect(QPoint(0, 0), kPanelSize));
  BigFrame->setAutoFillBackground(true);
  QPalette panel = BigFrame->palette();
  panel.setColor(QPalette::Window, kPanelGrey);
  panel.setColor(QPalette::WindowText, Qt::black);
  BigFrame->setPalette(panel);

  SSPanel1 = new QFrame(BigFrame);
  SSPanel1->setObjectName("SSPanel1");
  SSPanel1->setGeometry(ui::TwipsRect(168, 120, 3144, 3696));
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel1->setLineWidth(2);
  Image1 = new QLabel(SSPanel1);
  Image1->setObjectName("Image1");
  Image1->setGeometry(SSPanel1->rect().adjusted(3, 3, -3, -3));
  // Rendered at the label's own size (the panel is never scaled): drawn as it is, without
  // the scaled copies a label of scaled contents keeps.
  ui::SetArtworkWhenShown(*Image1, "title.svg");

  // The title block to the right of the picture.
  const int right_left = SSPanel1->geometry().right() + 8;
  const int right_width = kPanelSize.width() - right_left - 12;
  Line2 = MakeRule(BigFrame, "Line2", QRect(right_left, 62, right_width, 2), kLineBlue);
  Line3 = MakeRule(BigFrame, "Line3", QRect(right_left, 67, right_width, 2), kLineBlue);
  Label1 = new QLabel(BigFrame);
  Label1->setObjectName("Label1");
  Label1->setGeometry(right_left, 72, right_width, 70);
  ui::SetFittingTextWhenShown(*Label1, " Verbarium", TitleFont());
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  QPalette blue = Label1->palette();
  blue.setColor(QPalette::WindowText, kTitleBlue);
  Label1->setPalette(blue);
  Line4 = MakeRule(BigFrame, "Line4", QRect(right_left, 145, right_width, 2), kLineBlue);
  Line5 = MakeRule(BigFrame, "Line5", QRect(right_left, 150, right_width, 2), kLineBlue);
  VersionLabel = new QLabel("Versio V", BigFrame);
  VersionLabel->setObjectName("VersionLabel");
  VersionLabel->setGeometry(right_left, 160, right_width, 26);
  VersionLabel->setAlignment(Qt::AlignCenter);
  QFont version_font("Arial");
  version_font.setPointSize(12);
  version_font.setItalic(true);
  VersionLabel->setFont(version_font);

  Frame2 = MakeRule(BigFrame, "Frame2", QRect(11, 266, kPanelSize.width() - 22, 2), Qt::white);

  // Two rows of buttons; the exit button spans the first three of the row above.
  const int row1 = 278;
  const int row2 = 322;
  const QSize small = ui::TwipsSize(1455, 495);
  const QSize right = ui::TwipsSize(1320, 495);
  const int gap = 11;
  const int right_x = kPanelSize.width() - 11 - right.width();
  DeclensionButton = MakeButton(BigFrame, "DeclensionButton", QRect(QPoint(11, row1), small));
  ConjugationButton = MakeButton(BigFrame, "ConjugationButton",
                                 QRect(QPoint(11 + small.width() + gap, row1), small));
  PronounButton = MakeButton(BigFrame, "PronounButton",
                             QRect(QPoint(11 + 2 * (small.width() + gap), row1), small));
  VocabularyButton = MakeButton(BigFrame, "VocabularyButton", QRect(QPoint(right_x, row1), right));
  ExitButton =
      MakeButton(BigFrame, "ExitButton", QRect(QPoint(11, row2), ui::TwipsSize(4695, 495)));
  QPalette white = ExitButton->palette();
  white.setColor(QPalette::Button, Qt::white);
  white.setColor(QPalette::ButtonText, Qt::black);
  ExitButton->setPalette(white);
  QuizButton = MakeButton(BigFrame, "QuizButton", QRect(QPoint(right_x, row2), right));

  connect(DeclensionButton, &QPushButton::clicked, this,
          [this] { RunExercise(Exercise::Declension); });
  connect(ConjugationButton, &QPushButton::clicked, this,
          [this] { RunExercise(Exercise::Conjugation); });
  connect(PronounButton, &QPushButton::clicked, this, [this] { RunExercise(Exercise::Pronouns); });
  connect(VocabularyButton, &QPushButton::clicked, this,
          [this] { RunExercise(Exercise::Vocabulary); });
  connect(QuizButton, &QPushButton::clicked, this, [this] { RunExercise(Exercise::Quiz); });
  connect(ExitButton, &QPushButton::clicked, this, &MainMenu::ExitProgram);

  resize(kPanelSize.width(), kPanelSize.height() + menuBar()->sizeHint().height());
}

void MainMenu::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenuBar");
  auto designed = [](const char* control) {
    return std::string(ui::DesignedCaption(kMainMenuCaptions, control));
  };

  FileChoices = MakeMenu(bar, "FileChoices", designed("FileChoices").c_str());
  FileDecl = MakeAction(FileChoices, "FileDecl", designed("FileDecl").c_str());
  FileConj = MakeAction(FileChoices, "FileConj", designed("FileConj").c_str());
  FilePron = MakeAction(FileChoices, "FilePron", designed("FilePron").c_str());
  FileChoices->addSeparator();
  FileNounQuiz = MakeAction(FileChoices, "FileNounQuiz", "Noun &Quiz");
  FileTables = MakeAction(FileChoices, "FileTables", designed("FileTables").c_str());
  FileMyWords = MakeAction(FileChoices, "FileMyWords", designed("FileMyWords").c_str());
  FileChoices->addSeparator();
  FileProgress = MakeAction(FileChoices, "FileProgress", designed("FileProgress").c_str());
  FileExportProgress =
      MakeAction(FileChoices, "FileExportProgress", designed("FileExportProgress").c_str());
  FileClassReport = MakeAction(FileChoices, "FileClassReport", designed("FileClassReport").c_str());
  FileChoices->addSeparator();
  FileExit = MakeAction(FileChoices, "FileExit", designed("FileExit").c_str());
  bar->addMenu(FileChoices);

  Config = MakeMenu(bar, "Config", "&Configurations");
  FileNounManager = MakeAction(Config, "FileNounManager", "&Noun Manager");
  FileVerbManager = MakeAction(Config, "FileVerbManager", "&Verb Manager");
  FileVcabManager = MakeAction(Config, "FileVcabManager", "Vcab Mana&ger");
  bar->addMenu(Config);

  MainOptions = MakeMenu(bar, "MainOptions", designed("MainOptions").c_str());
  SaveSettings = MakeAction(MainOptions, "SaveSettings", designed("SaveSettings").c_str(), true);
  MainOptions->addSeparator();
  VowelLengthVal =
      MakeAction(MainOptions, "VowelLengthVal", designed("VowelLengthVal").c_str(), true);
  SoundStatus = MakeAction(MainOptions, "SoundStatus", designed("SoundStatus").c_str(), true);
  KeepProgress =
      MakeAction(MainOptions, "KeepProgress", designed("KeepProgress").c_str(), true);
  AcceptJAndV = MakeAction(MainOptions, "AcceptJAndV", designed("AcceptJAndV").c_str(), true);
  MainOptions->addSeparator();
  SetDelay = MakeAction(MainOptions, "SetDelay", designed("SetDelay").c_str());
  MainOptions->addSeparator();
  OptionOrder = MakeMenu(MainOptions, "OptionOrder", designed("OptionOrder").c_str());
  OptionCaseOrder = MakeMenu(OptionOrder, "OptionCaseOrder", designed("OptionCaseOrder").c_str());
  NGDAABOrder = MakeAction(OptionCaseOrder, "NGDAABOrder", "&N-G-D-A-Ab", true);
  NADGABOrder = MakeAction(OptionCaseOrder, "NADGABOrder", "N-&A-G-D-Ab", true);
  OptionOrder->addMenu(OptionCaseOrder);
  OptionOrder->addSeparator();
  SequentialOrder =
      MakeAction(OptionOrder, "SequentialOrder", designed("SequentialOrder").c_str(), true);
  RandomOrder = MakeAction(OptionOrder, "RandomOrder", designed("RandomOrder").c_str(), true);
  MainOptions->addMenu(OptionOrder);
  MainOptions->addSeparator();
  LangSelection = MakeMenu(MainOptions, "LangSelection", designed("LangSelection").c_str());
  EnglishLang = MakeAction(LangSelection, "EnglishLang", designed("EnglishLang").c_str(), true);
  FrenchLang = MakeAction(LangSelection, "FrenchLang", designed("FrenchLang").c_str(), true);
  GermanLang = MakeAction(LangSelection, "GermanLang", designed("GermanLang").c_str(), true);
  ItalianLang = MakeAction(LangSelection, "ItalianLang", designed("ItalianLang").c_str(), true);
  LatinLang = MakeAction(LangSelection, "LatinLang", designed("LatinLang").c_str(), true);
  NorwegianLang =
      MakeAction(LangSelection, "NorwegianLang", designed("NorwegianLang").c_str(), true);
  SpanishLang = MakeAction(LangSelection, "SpanishLang", designed("SpanishLang").c_str(), true);
  MainOptions->addMenu(LangSelection);
  bar->addMenu(MainOptions);

  MainVocabulary = new QAction(ui::ToQt(designed("MainVocabulary")), bar);
  MainVocabulary->setObjectName("MainVocabulary");
  bar->addAction(MainVocabulary);

  MainHelp = MakeMenu(bar, "MainHelp", designed("MainHelp").c_str());
  HELPME = MakeAction(MainHelp, "HELPME", designed("HELPME").c_str());
  MainABout = MakeAction(MainHelp, "MainABout", designed("MainABout").c_str());
  bar->addMenu(MainHelp);

  connect(FileDecl, &QAction::triggered, this, [this] { RunExercise(Exercise::Declension); });
  connect(FileConj, &QAction::triggered, this, [this] { RunExercise(Exercise::Conjugation); });
  connect(FilePron, &QAction::triggered, this, [this] { RunExercise(Exercise::Pronouns); });
  connect(FileNounQuiz, &QAction::triggered, this, [this] { RunExercise(Exercise::NounQuiz); });
  connect(FileTables, &QAction::triggered, this, [this] { RunExercise(Exercise::Tables); });
  connect(FileMyWords, &QAction::triggered, this, [this] { RunExercise(Exercise::MyWords); });
  connect(FileProgress, &QAction::triggered, this, [this] { RunExercise(Exercise::Progress); });
  connect(FileExportProgress, &QAction::triggered, this,
          [this] { RunExercise(Exercise::ExportProgress); });
  connect(FileClassReport, &QAction::triggered, this, [this] { RunExercise(Exercise::ClassReport); });
  connect(FileExit, &QAction::triggered, this, &MainMenu::ExitProgram);
  connect(FileNounManager, &QAction::triggered, this,
          [this] { RunExercise(Exercise::NounManager); });
  connect(FileVerbManager, &QAction::triggered, this,
          [this] { RunExercise(Exercise::VerbManager); });
  connect(FileVcabManager, &QAction::triggered, this,
          [this] { RunExercise(Exercise::ListEditor); });
  connect(MainVocabulary, &QAction::triggered, this, [this] { RunExercise(Exercise::Vocabulary); });

  connect(SaveSettings, &QAction::triggered, this, &MainMenu::ToggleSaveSettings);
  connect(VowelLengthVal, &QAction::triggered, this, &MainMenu::ToggleVowelLength);
  connect(SoundStatus, &QAction::triggered, this, &MainMenu::ToggleSoundEffects);
  connect(KeepProgress, &QAction::triggered, this, &MainMenu::ToggleKeepProgress);
  connect(AcceptJAndV, &QAction::triggered, this, &MainMenu::ToggleAcceptJAndV);
  connect(SetDelay, &QAction::triggered, this, &MainMenu::ShowDelayDialog);
  connect(NGDAABOrder, &QAction::triggered, this, [this] { ChooseCaseOrder(base::CaseOrder::kNGDAAb); });
  connect(NADGABOrder, &QAction::triggered, this, [this] { ChooseCaseOrder(base::CaseOrder::kNAGDAb); });
  connect(SequentialOrder, &QAction::triggered, this, [this] { ChooseDrillOrder(base::DrillOrder::kSequential); });
  connect(RandomOrder, &QAction::triggered, this, [this] { ChooseDrillOrder(base::DrillOrder::kRandom); });
  connect(EnglishLang, &QAction::triggered, this, [this] { ChooseLanguage(base::Language::English); });
  connect(FrenchLang, &QAction::triggered, this, [this] { ChooseLanguage(base::Language::French); });
  connect(GermanLang, &QAction::triggered, this, [this] { ChooseLanguage(base::Language::German); });
  connect(ItalianLang, &QAction::triggered, this, [this] { ChooseLanguage(base::Language::Italian); });
  connect(LatinLang, &QAction::triggered, this, [this] { ChooseLanguage(base::Language::Latin); });
  connect(SpanishLang, &QAction::triggered, this, [this] { ChooseLanguage(base::Language::Spanish); });
  // Norwegian has no action; its check mark must not move either.
  connect(NorwegianLang, &QAction::triggered, this, &MainMenu::CheckLanguage);
  connect(HELPME, &QAction::triggered, this, &MainMenu::ShowHelp);
  connect(MainABout, &QAction::triggered, this, &MainMenu::ShowAbout);
}

void MainMenu::SetExerciseOpener(Exercise which, std::function<void()> open) {
  openers_[static_cast<int>(which)] = std::move(open);
}

void MainMenu::ApplySettings() {
  base::Settings& settings = state_.settings;
  SaveSettings->setChecked(base::IsOn(settings.SaveCurrentSettings));
  VowelLengthVal->setChecked(base::IsOn(settings.ShowVowelLength));
  SoundStatus->setChecked(base::IsOn(settings.SoundEffects));
  KeepProgress->setChecked(state_.preferences.keep_progress);
  AcceptJAndV->setChecked(state_.preferences.accept_j_and_v);
  if (settings.WindowMode == 2) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  } else if (settings.WindowMode == 0) {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  }
  CheckLanguage();
  base::NormalizeOrders(settings);
  CheckCaseOrder();
  CheckDrillOrder();
  SetMainCaptions();
  SpanishLang->setEnabled(true);
  FrenchLang->setEnabled(true);
  ItalianLang->setEnabled(false);
  NorwegianLang->setEnabled(false);

  MMControl1->SetFile(ui::ToQt(state_.File(kStartUpSound).string()));
  // The start-up sound keeps to the sound setting, as the feedback sounds do.
  if (base::IsOn(settings.SoundEffects)) MMControl1->Open();
  MMControl1->Play();
}

void MainMenu::SetMainCaptions() {
  const base::Language language = base::LanguageOf(state_.settings);
  ui::ApplyCaptions(kMainMenuCaptions, language, *this);
  update();
}

void MainMenu::CheckLanguage() {
  using base::Language;
  const Language language = base::LanguageOf(state_.settings);
  EnglishLang->setChecked(language == Language::English);
  FrenchLang->setChecked(language == Language::French);
  GermanLang->setChecked(language == Language::German);
  ItalianLang->setChecked(language == Language::Italian);
  LatinLang->setChecked(language == Language::Latin);
  NorwegianLang->setChecked(false);
  SpanishLang->setChecked(language == Language::Spanish);
}

void MainMenu::CheckCaseOrder() {
  const base::CaseOrder order = base::CaseOrderOf(state_.settings);
  NGDAABOrder->setChecked(order == base::CaseOrder::kNGDAAb);
  NADGABOrder->setChecked(order == base::CaseOrder::kNAGDAb);
}

void MainMenu::CheckDrillOrder() {
  const base::DrillOrder order = base::DrillOrderOf(state_.settings);
  SequentialOrder->setChecked(order == base::DrillOrder::kSequential);
  RandomOrder->setChecked(order == base::DrillOrder::kRandom);
}

void MainMenu::RunExercise(Exercise which) {
  const std::function<void()>& open = openers_[static_cast<int>(which)];
  if (!open) {
    ui::ShowArrow();
    return;
  }
  open();
}

void MainMenu::ToggleSaveSettings() {
  state_.settings.SaveCurrentSettings = SaveSettings->isChecked() ? base::kOn : base::kOff;
}

void MainMenu::ToggleVowelLength() { base::SetVowelLength(state_, VowelLengthVal->isChecked()); }

void MainMenu::ToggleSoundEffects() {
  std::int16_t& sound = state_.settings.SoundEffects;
  if (sound == base::kOn) {
    sound = base::kOff;
  } else if (sound == base::kOff) {
    sound = base::kOn;
    // A device left closed at start-up (sound was off then) would swallow the
    // confirmation, so it is opened here.
    if (!MMControl1->IsOpen()) MMControl1->Open();
    MMControl1->Play();
  }
  SoundStatus->setChecked(base::IsOn(sound));
}

void MainMenu::ToggleKeepProgress() {
  if (session_ != nullptr) {
    session_->SetKeepProgress(KeepProgress->isChecked());
  } else {
    state_.preferences.keep_progress = KeepProgress->isChecked();
  }
}

// Read by every drill as it opens; saved at once, like Keep My Progress.
void MainMenu::ToggleAcceptJAndV() {
  state_.preferences.accept_j_and_v = AcceptJAndV->isChecked();
  base::SavePreferences(state_.File(base::kPreferencesFileName), state_.preferences);
}

void MainMenu::AttachSession(drills::Session& session) {
  session_ = &session;
  session.SetProgressNoticeHandler(
      [this](progress::Notice notice, const std::string& file) { ShowProgressNotice(notice, file); });
}

void MainMenu::ShowProgressNotice(progress::Notice notice, const std::string& file) {
  // One sentence that does not hold up the drill the student is in.
  auto* box = new QMessageBox(
      QMessageBox::Information, "Verbarium",
      ui::ToQt(progress::NoticeText(notice, base::LanguageOf(state_.settings), file)),
      QMessageBox::Ok, isVisible() ? this : nullptr);
  box->setObjectName("ProgressNotice");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  // Shown mid-drill, it must not take the answer box's focus (the next typed answer would
  // go to it): shown without activation, the focus put back where it was should the
  // platform activate it all the same, and spoken as a notification.
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  ui::MarkAsNotification(*box);
  box->setAccessibleName(box->text());
  QPointer<QWidget> active = QApplication::activeWindow();
  QPointer<QWidget> focus = QApplication::focusWidget();
  if (active != nullptr) {
    // The activation a platform gives a new window anyway arrives after show() returns:
    // the first one within a second is handed back.
    auto* watch = new QObject(box);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch,
                     [box, watch, active, focus](QWindow* window) {
                       if (window == nullptr || window != box->windowHandle()) return;
                       if (active != nullptr) active->activateWindow();
                       if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
                       watch->deleteLater();
                     });
    QTimer::singleShot(1000, watch, [watch] { watch->deleteLater(); });
  }
  box->show();
}

void MainMenu::ShowDelayDialog() {
  if (!delay_interval_) delay_interval_ = new DelayInterval(state_, this);
  delay_interval_->ShowDialog();
}

void MainMenu::ChooseCaseOrder(base::CaseOrder order) {
  base::SetCaseOrder(state_.settings, order);
  CheckCaseOrder();
}

void MainMenu::ChooseDrillOrder(base::DrillOrder order) {
  base::SetDrillOrder(state_.settings, order);
  CheckDrillOrder();
}

void MainMenu::ChooseLanguage(base::Language language) {
  base::SetLanguage(state_.settings, language);
  CheckLanguage();
  SetMainCaptions();
}

void MainMenu::ShowHelp() { ui::OpenHelp(state_.folder, 0); }

void MainMenu::ShowAbout() {
  ui::ShowHourglass();
  if (!about_) about_ = new About(state_, this);
  about_->ShowAbout();
}

bool MainMenu::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ui::ShowArrow();
  return QMainWindow::event(event);
}

void MainMenu::Paint() { layout_->Shown(); }

void MainMenu::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Paint();
}

void MainMenu::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layout_->Resized();
}

void MainMenu::ExitProgram() {
  if (ending_) return;
  if (end_guard_ && !end_guard_([this] { ExitProgram(); })) return;
  ending_ = true;
  base::Settings& settings = state_.settings;
  if (!isMinimized()) settings.WindowMode = isMaximized() ? 2 : 0;
  bool written = false;
  if (base::IsOn(settings.SaveCurrentSettings)) {
    std::string why;
    written = base::SaveSettingsFile(state_.File(base::kSettingsFileName), settings, &why);
    // The student asked for the save; a failure must not lose their settings unseen.
    if (!written) {
      QMessageBox::warning(this, "Verbarium",
                           ui::ToQt("Your settings could not be saved to " +
                                    std::string(base::kSettingsFileName) + " (" + why +
                                    "); nothing was changed."));
    }
  }
  if (written && base::IsOn(settings.SoundEffects)) {
    MMControl1->SetFile(ui::ToQt(state_.File(kStartUpSound).string()));
    MMControl1->Open();
    MMControl1->Play();
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->hide();
  }
  if (!MMControl1->IsPlaying()) {
    EndProgram();
    return;
  }
  // The windows are gone; the process waits for the exit sound to be heard.
  connect(MMControl1, &ui::SoundDevice::Finished, this, &MainMenu::EndProgram);
  QTimer::singleShot(kExitSoundMilliseconds, this, &MainMenu::EndProgram);
}

void MainMenu::EndProgram() {
  if (ended_) return;
  ended_ = true;
  ending_ = true;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->hide();
  }
  if (end_program_) {
    end_program_();
    return;
  }
  QCoreApplication::quit();
}

void MainMenu::closeEvent(QCloseEvent* event) {
  if (!ending_ && end_guard_ && !end_guard_([this] { close(); })) {
    event->ignore();
    return;
  }
  event->accept();
  // Closing the window by any other way than the exit commands ends the program without
  // writing the settings and without the exit sound.
  if (!ending_) EndProgram();
}

}  // namespace verbarium::app
