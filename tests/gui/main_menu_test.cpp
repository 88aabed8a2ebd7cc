// The main window on its real widgets: captions, check marks, options, commands and exit.
#include "app/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <array>
#include <memory>

#include "app/exercises.h"
#include "base/app_state.h"
#include "drills/declension/declination_choose.h"
#include "drills/exercise.h"
#include "drills/pronouns/pronoun_chooser.h"
#include "drills/session.h"
#include "shell_test_folder.h"
#include "ui/pointer.h"
#include "ui/sound_device.h"
#include "ui/window_layout.h"

using verbarium::base::AppState;
using verbarium::app::Exercise;
using verbarium::app::MainMenu;
using verbarium::base::Settings;
using verbarium::testing::ShellFolder;

namespace {

// The caption table as the design gives it: control, as designed, English, Spanish,
// German, French, Latin.
struct CaptionRow {
  const char* control;
  std::array<const char*, 6> text;
};
const CaptionRow kCaptions[] = {
    {"DeclensionButton", {"&Declensiones", "&Nouns", "&Nombres", "&Substantive", "&Substantifs", "&Declinationes"}},
    {"ConjugationButton", {"&Conjugationes", "&Verbs", "&Verbos", "&Verben", "&Verbes", "&Conjugationes"}},
    {"PronounButton", {"&Pronomina", "&Pronouns", "&Pronombres", "&Pronomen", "&Pronomes", "&Pronomina"}},
    {"VocabularyButton", {"Voca&bulary", "Voca&bulary", "Voca&bulario", "&Wortschatz", "Voca&bulaire", "Verba &nostra"}},
    {"QuizButton", {"P&robatio", "&Quiz", "P&rueba", "Ü&bung", "Un &Exercice", "Pro&batio"}},
    {"ExitButton", {"E&xitus", "E&xit", "&Salir", "Be&enden", "S&ortie", "&Egressus"}},
    {"VersionLabel", {"Versio V", "Version VI", "Versión VI", "Version VI", "Version VI", "Versio VI"}},
    {"FileChoices", {"&File", "&File", "&Archivo", "&Datei", "&Actions", "&Actiones"}},
    {"FileDecl", {"&Declensions", "&Nouns", "&Nombres", "&Substantive", "&Substantifs", "&Declinationes"}},
    {"FileConj", {"&Conjugations", "&Verbs", "&Verbos", "&Verben", "&Verbes", "&Conjugationes"}},
    {"FilePron", {"&Pronouns", "&Pronouns", "&Pronombres", "&Pronomen", "&Pronoms", "&Pronomia"}},
    {"FileExit", {"E&xit", "E&xit", "&Salir", "Be&enden", "&Sortie", "&Egressus"}},
    {"MainOptions", {"&Options", "&Options", "&Opciones", "&Optionen", "&Options", "&Optiones"}},
    {"SaveSettings", {"Save &Current Settings", "Save &Current Settings", "Grabar &configuraciòn actual", "&Optionen speichern", "Presérver les &options ", "&Optiones conserve!"}},
    {"VowelLengthVal", {"Show &Vowel Length", "Show &Vowel Length", "Mostrar cantidad &vocálica", "&Vokallänge anzeigen", "Montrer la &longeur des voyelles", "Quantitem &vocalium ostende!"}},
    {"SoundStatus", {"&Sound Effects", "&Sound Effects", "Efectos de &sonido", "&Lauteffekte", "&Son", "&Sonus"}},
    {"SetDelay", {"Set &Delay Interval...", "Set &Delay Factor...", "&Poner facto de retardo...", "Pausenintervall &einstellen...", "Designer le intervalle de la &pause...", "Moram electronicam ordina!"}},
    {"OptionOrder", {"&Order...", "O&rder...", "O&rden...", "O&rdnung...", "O&rdre...", "O&rdo..."}},
    {"OptionCaseOrder", {"&Case Order...", "&Case Order...", "&Orden de los casos...", "&Kasusordnung...", "&Ordre des cases...", "Ordo &casum..."}},
    {"SequentialOrder", {"&Sequential Order", "&Sequential Order", "Orden &secuencial", "&Folgerichtig", "Ordre &séquentiel", "Ordo &sequentis"}},
    {"RandomOrder", {"&Random Order", "&Random Order", "Orden al &azar", "Aufs &Geratewohl", "Ordre au &hasard", "Ordo &fortuita"}},
    {"LangSelection", {"&Language...", "&Language...", "&Lengua...", "&Sprache...", "&Langues...", "&Linquae..."}},
    {"EnglishLang", {"&English", "&English", "In&glés", "&Englisch", "&anglais", "Lingua &Anglorum"}},
    {"FrenchLang", {"&French", "&French", "&Francés", "&Französisch", "&français", "Lingua &Francorum"}},
    {"GermanLang", {"&German", "&German", "&Alemán", "&Deutsch", "&allemand", "Lingua &Germanorum"}},
    {"ItalianLang", {"&Italian", "&Italian", "&Italiano", "&Italienisch", "&italien", "Lingua &Italiae"}},
    {"LatinLang", {"&Latin", "&Latin", "&Latín", "&Latein", "&latin", "Lingua &Latina"}},
    {"NorwegianLang", {"&Norwegian", "&Norwegian", "Noruego", "&Norwegisch", "&norvégien", "&norvégien"}},
    {"SpanishLang", {"&Spanish", "&Spanish", "&Español", "&Spanisch", "&espagnol", "Lingua &Hispanica"}},
    {"MainVocabulary", {"&Vocabulary", "&Vocabulary", "Vo&cabulario", "&Wortschatz", "&Vocabulaire", "&Verba nostra"}},
    {"MainHelp", {"&Help", "&Help = F1", "A&yuda = F1", "&Hilfe = F1", "&Assistance = F1", "Au&xilium = F1"}},
    {"HELPME", {"&Help", "&Help = F1", "A&yuda = F1", "&Hilfe = F1", "&Assistance = F1", "&Auxilium = F1"}},
    {"MainABout", {"&About", "&About...", "Acera de...", "&Programminformationen", "&de cette programme...", "&de hoc miraculo electronico..."}},
};
constexpr int kDesigned = 0;
constexpr int kSpanish = 2;
constexpr int kGerman = 3;

// Whatever the control shows as its caption.
QString CaptionOf(MainMenu& menu, const char* name) {
  if (auto* m = menu.findChild<QMenu*>(name)) return m->title();
  if (auto* a = menu.findChild<QAction*>(name)) return a->text();
  if (auto* b = menu.findChild<QPushButton*>(name)) return b->text();
  if (auto* l = menu.findChild<QLabel*>(name)) return l->text();
  return "<no control " + QString(name) + ">";
}

QAction* Entry(MainMenu& menu, const char* name) { return menu.findChild<QAction*>(name); }

// The window of type T on the screen, if there is one.
template <class T>
T* ShownWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* shown = qobject_cast<T*>(window); shown != nullptr && shown->isVisible())
      return shown;
  }
  return nullptr;
}

// One main window over its own folder, with the drills' services as main() makes them.
struct Shell {
  explicit Shell(const Settings* settings = nullptr) {
    if (settings != nullptr) folder.WriteSettings(*settings);
    state = std::make_unique<AppState>(folder.path());
    session = std::make_unique<verbarium::drills::Session>(*state);
    menu = std::make_unique<MainMenu>(*state);
    session->SetMainWindow(*menu);
    menu->SetProgramEnder([this] { ++ended; });
  }
  ShellFolder folder;
  std::unique_ptr<AppState> state;
  std::unique_ptr<verbarium::drills::Session> session;
  std::unique_ptr<MainMenu> menu;
  int ended = 0;
};

// What a command's steps have done by the time its exercise opens. It opens `real`, the
// registered exercise, where there is one; otherwise it stands in with `steps`.
class OpeningRecorder : public verbarium::drills::Exercise {
 public:
  OpeningRecorder(Shell& shell, verbarium::drills::Exercise* real, Opening steps)
      : shell_(shell), real_(real), steps_(steps) {}
  Opening opening() const override { return real_ != nullptr ? real_->opening() : steps_; }
  void Open() override {
    ++opened;
    hourglass_when_opened = verbarium::ui::IsHourglassShown();
    const auto kind = shell_.session->exercise_kind();
    kind_when_opened = kind ? verbarium::drills::ExerciseKindName(*kind) : "";
    if (real_ != nullptr) real_->Open();
  }

  int opened = 0;
  bool hourglass_when_opened = false;
  QString kind_when_opened;

 private:
  Shell& shell_;
  verbarium::drills::Exercise* real_;
  Opening steps_;
};

Settings WithLanguage(const char* language) {
  Settings settings;
  settings.InterfaceLanguage = language;
  settings.WindowMode = 0;
  return settings;
}

}  // namespace

class MainMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { verbarium::ui::ShowArrow(); }

  void captionsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("column");
    QTest::newRow("English") << "English" << 1;
    QTest::newRow("Spanish") << "Spanish" << 2;
    QTest::newRow("German") << "German" << 3;
    QTest::newRow("French") << "French" << 4;
    QTest::newRow("Latin") << "Latin" << 5;
    QTest::newRow("Italian keeps the design") << "Italian" << kDesigned;
    QTest::newRow("unknown keeps the design") << "Klingon" << kDesigned;
  }
  void captionsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(int, column);
    const Settings settings = WithLanguage(language.toUtf8().constData());
    Shell shell(&settings);
    for (const CaptionRow& row : kCaptions) {
      QCOMPARE(CaptionOf(*shell.menu, row.control), QString::fromUtf8(row.text[column]));
    }
    // The case entries, the noun quiz and the hidden entries are the same in every language.
    QCOMPARE(Entry(*shell.menu, "NGDAABOrder")->text(), QString("&N-G-D-A-Ab"));
    QCOMPARE(Entry(*shell.menu, "NADGABOrder")->text(), QString("N-&A-G-D-Ab"));
    QCOMPARE(Entry(*shell.menu, "FileNounQuiz")->text(), QString("Noun &Quiz"));
    QCOMPARE(shell.menu->findChild<QMenu*>("Config")->title(), QString("&Configurations"));
    QCOMPARE(Entry(*shell.menu, "FileVcabManager")->text(), QString("Vcab Mana&ger"));
    QCOMPARE(shell.menu->windowTitle(), QString("Verbarium"));
  }

  void germanToSpanishChangesAllCaptionsAtOnce() {
    const Settings settings = WithLanguage("German");
    Shell shell(&settings);
    Entry(*shell.menu, "SpanishLang")->trigger();
    int changed = 0;
    for (const CaptionRow& row : kCaptions) {
      QCOMPARE(CaptionOf(*shell.menu, row.control), QString::fromUtf8(row.text[kSpanish]));
      if (QString::fromUtf8(row.text[kGerman]) != QString::fromUtf8(row.text[kSpanish])) ++changed;
    }
    QCOMPARE(changed, 33);
    QCOMPARE(QString::fromStdString(shell.state->settings.InterfaceLanguage), QString("Spanish"));
    QVERIFY(Entry(*shell.menu, "SpanishLang")->isChecked());
    QVERIFY(!Entry(*shell.menu, "GermanLang")->isChecked());
  }

  void everyButtonCaptionFitsItsButton() {
    for (const char* language : {"Klingon", "English", "Spanish", "German", "French", "Latin"}) {
      const Settings settings = WithLanguage(language);
      Shell shell(&settings);
      for (QPushButton* button : shell.menu->findChildren<QPushButton*>()) {
        const QString text = button->text().remove('&');
        const int needed = QFontMetrics(button->font()).horizontalAdvance(text) + 8;
        QVERIFY2(needed <= button->width(),
                 qPrintable(QString("%1 in %2: %3 px text in a %4 px button")
                                .arg(button->objectName(), language)
                                .arg(needed)
                                .arg(button->width())));
      }
    }
  }

  void designedGeometry() {
    Shell shell;
    auto* big = shell.menu->findChild<QFrame*>("BigFrame");
    QCOMPARE(big->size(), QSize(464, 374));  // 6960 x 5610 twips
    QCOMPARE(shell.menu->findChild<QFrame*>("SSPanel1")->geometry(), QRect(11, 8, 210, 246));
    QCOMPARE(shell.menu->findChild<QPushButton*>("DeclensionButton")->size(), QSize(97, 33));
    QCOMPARE(shell.menu->findChild<QPushButton*>("VocabularyButton")->size(), QSize(88, 33));
    QCOMPARE(shell.menu->findChild<QPushButton*>("ExitButton")->size(), QSize(313, 33));
    QCOMPARE(shell.menu->findChild<QPushButton*>("ExitButton")->palette().color(QPalette::Button),
             QColor(Qt::white));
    QCOMPARE(shell.menu->centralWidget()->palette().color(QPalette::Window),
             QColor(0x40, 0x40, 0x40));
    auto* title = shell.menu->findChild<QLabel*>("Label1");
    QCOMPARE(title->text(), QString(" Verbarium"));
    QVERIFY(title->font().bold());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The title picture is painted once the window is up, not before it appears; the title
    // is fitted to its label then too.
    auto* picture = shell.menu->findChild<QLabel*>("Image1");
    QVERIFY(picture->pixmap().isNull());
    shell.menu->show();
    QTRY_VERIFY(!picture->pixmap().isNull());
    QVERIFY(QFontMetrics(title->font()).horizontalAdvance(title->text()) <= title->width());
    QCOMPARE(picture->pixmap().size(), picture->size());
    for (const char* line : {"Line2", "Line3", "Line4", "Line5", "Frame2"}) {
      QVERIFY2(shell.menu->findChild<QFrame*>(line) != nullptr, line);
    }
  }

  void checkMarksAfterApplySettings_data() {
    QTest::addColumn<bool>("write_file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("case_order");
    QTest::addColumn<QString>("drill_order");
    QTest::addColumn<int>("flags");  // ShowVowelLength, SoundEffects and SaveCurrentSettings
    QTest::addColumn<QString>("checked_language");
    QTest::addColumn<QString>("final_case_order");
    QTest::addColumn<QString>("final_drill_order");
    QTest::newRow("no file: defaults")
        << false << "" << "" << "" << 0 << "EnglishLang" << "NGDAAb" << "Sequential";
    QTest::newRow("unknown language checks no entry")
        << true << "Norsk" << "NGDAAb" << "Sequential" << 0 << "" << "NGDAAb" << "Sequential";
    QTest::newRow("NGDAAB in the wrong case becomes NGDAAb")
        << true << "English" << "NGDAAB" << "Sequential" << 0 << "EnglishLang" << "NGDAAb"
        << "Sequential";
    QTest::newRow("unknown drill order becomes Sequential")
        << true << "Latin" << "NAGDAb" << "random" << 0 << "LatinLang" << "NAGDAb"
        << "Sequential";
    QTest::newRow("the other orders, all flags on")
        << true << "Italian" << "NAGDAb" << "Random" << -1 << "ItalianLang" << "NAGDAb"
        << "Random";
  }
  void checkMarksAfterApplySettings() {
    QFETCH(bool, write_file);
    QFETCH(QString, language);
    QFETCH(QString, case_order);
    QFETCH(QString, drill_order);
    QFETCH(int, flags);
    QFETCH(QString, checked_language);
    QFETCH(QString, final_case_order);
    QFETCH(QString, final_drill_order);
    Settings settings;
    settings.InterfaceLanguage = language.toStdString();
    settings.CaseOrder = case_order.toStdString();
    settings.DrillOrder = drill_order.toStdString();
    settings.ShowVowelLength = static_cast<std::int16_t>(flags);
    settings.SoundEffects = static_cast<std::int16_t>(flags);
    settings.SaveCurrentSettings = static_cast<std::int16_t>(flags);
    Shell shell(write_file ? &settings : nullptr);
    MainMenu& menu = *shell.menu;
    const bool on = !write_file || flags == -1;  // the defaults save the settings
    QCOMPARE(Entry(menu, "SaveSettings")->isChecked(), on);
    QCOMPARE(Entry(menu, "VowelLengthVal")->isChecked(), flags == -1);
    QCOMPARE(Entry(menu, "SoundStatus")->isChecked(), flags == -1);
    QCOMPARE(QString::fromStdString(shell.state->VowelMark()), QString(flags == -1 ? ":" : ""));
    for (const char* entry : {"EnglishLang", "FrenchLang", "GermanLang", "ItalianLang",
                              "LatinLang", "NorwegianLang", "SpanishLang"}) {
      QCOMPARE(Entry(menu, entry)->isChecked(), checked_language == entry);
    }
    QCOMPARE(QString::fromStdString(shell.state->settings.CaseOrder), final_case_order);
    QCOMPARE(QString::fromStdString(shell.state->settings.DrillOrder), final_drill_order);
    QCOMPARE(Entry(menu, "NGDAABOrder")->isChecked(), final_case_order == "NGDAAb");
    QCOMPARE(Entry(menu, "NADGABOrder")->isChecked(), final_case_order == "NAGDAb");
    QCOMPARE(Entry(menu, "SequentialOrder")->isChecked(), final_drill_order == "Sequential");
    QCOMPARE(Entry(menu, "RandomOrder")->isChecked(), final_drill_order == "Random");
    QVERIFY(Entry(menu, "SpanishLang")->isEnabled());
    QVERIFY(Entry(menu, "FrenchLang")->isEnabled());
    QVERIFY(!Entry(menu, "ItalianLang")->isEnabled());
    QVERIFY(!Entry(menu, "NorwegianLang")->isEnabled());
    // The start-up sound: asked once, heard only with sound effects on.
    QCOMPARE(menu.sound_device().PlayRequests(), flags == -1 ? 1 : 0);
  }

  void onceHiddenEntriesAreOffered() {
    Shell shell;
    // Every window behind the once hidden entries works, so nothing is hidden any more.
    for (QAction* entry : {Entry(*shell.menu, "FileNounQuiz"), Entry(*shell.menu, "FileNounManager"),
                           Entry(*shell.menu, "FileVerbManager")}) {
      QVERIFY2(entry->isVisible() && entry->isEnabled(), qPrintable(entry->objectName()));
    }
    // The visible menu bar, in order.
    QStringList titles;
    for (QAction* action : shell.menu->menuBar()->actions()) {
      if (action->isVisible()) titles << action->text();
    }
    QCOMPARE(titles, QStringList({"&File", "&Configurations", "&Options", "&Vocabulary", "&Help = F1"}));
    // The list editor works: its menu and entry are shown and enabled.
    QVERIFY(shell.menu->findChild<QMenu*>("Config")->menuAction()->isEnabled());
    QVERIFY(Entry(*shell.menu, "FileVcabManager")->isVisible());
    QVERIFY(Entry(*shell.menu, "FileVcabManager")->isEnabled());
  }

  void windowModeAtStartUp() {
    Settings normal = WithLanguage("English");
    Shell small(&normal);
    small.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(small.menu.get()));
    QVERIFY(!small.menu->isMaximized());
    auto* panel = small.menu->findChild<QFrame*>("BigFrame");
    QCOMPARE(panel->pos(), QPoint(0, 0));
    QCOMPARE(panel->lineWidth(), 0);

    Settings maximized = normal;
    maximized.WindowMode = 2;
    Shell big(&maximized);
    big.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(big.menu.get()));
    QTRY_VERIFY(big.menu->isMaximized());
    auto* big_panel = big.menu->findChild<QFrame*>("BigFrame");
    QCOMPARE(big_panel->lineWidth(), 3);
    QCOMPARE(big_panel->midLineWidth(), 5);
    const QSize screen = big.menu->screen()->geometry().size();
    const QPoint wanted = verbarium::ui::MaximizedPanelPosition(screen, big_panel->size(), 1.75);
    QCOMPARE(big_panel->pos(), verbarium::ui::KeepPanelInside(
                                   wanted, big.menu->centralWidget()->size(), big_panel->size()));
    QCOMPARE(big_panel->x(), screen.width() / 2 - 464 / 2);

    // The student restores the window: WindowMode follows.
    big.menu->showNormal();
    QTRY_COMPARE(big.state->settings.WindowMode, std::int16_t{0});
    QTRY_COMPARE(big_panel->pos(), QPoint(0, 0));
  }

  void optionCommands() {
    Settings settings = WithLanguage("English");
    settings.SaveCurrentSettings = -1;
    settings.SoundEffects = 0;
    Shell shell(&settings);
    MainMenu& menu = *shell.menu;
    Settings& now = shell.state->settings;

    Entry(menu, "SaveSettings")->trigger();
    QCOMPARE(now.SaveCurrentSettings, std::int16_t{0});
    QVERIFY(!Entry(menu, "SaveSettings")->isChecked());
    Entry(menu, "SaveSettings")->trigger();
    QCOMPARE(now.SaveCurrentSettings, std::int16_t{-1});
    QVERIFY(Entry(menu, "SaveSettings")->isChecked());

    // Sound on plays the start-up sound once as confirmation; off plays nothing.
    const int heard = menu.sound_device().PlayRequests();
    Entry(menu, "SoundStatus")->trigger();
    QCOMPARE(now.SoundEffects, std::int16_t{-1});
    QVERIFY(Entry(menu, "SoundStatus")->isChecked());
    QCOMPARE(menu.sound_device().PlayRequests(), heard + 1);
    Entry(menu, "SoundStatus")->trigger();
    QCOMPARE(now.SoundEffects, std::int16_t{0});
    QVERIFY(!Entry(menu, "SoundStatus")->isChecked());
    QCOMPARE(menu.sound_device().PlayRequests(), heard + 1);

    Entry(menu, "NADGABOrder")->trigger();
    QCOMPARE(QString::fromStdString(now.CaseOrder), QString("NAGDAb"));
    QVERIFY(Entry(menu, "NADGABOrder")->isChecked() && !Entry(menu, "NGDAABOrder")->isChecked());
    Entry(menu, "NGDAABOrder")->trigger();
    QCOMPARE(QString::fromStdString(now.CaseOrder), QString("NGDAAb"));
    QVERIFY(!Entry(menu, "NADGABOrder")->isChecked() && Entry(menu, "NGDAABOrder")->isChecked());
    // Choosing the checked entry again keeps it checked.
    Entry(menu, "NGDAABOrder")->trigger();
    QVERIFY(Entry(menu, "NGDAABOrder")->isChecked());

    Entry(menu, "RandomOrder")->trigger();
    QCOMPARE(QString::fromStdString(now.DrillOrder), QString("Random"));
    QVERIFY(Entry(menu, "RandomOrder")->isChecked() && !Entry(menu, "SequentialOrder")->isChecked());
    Entry(menu, "SequentialOrder")->trigger();
    QCOMPARE(QString::fromStdString(now.DrillOrder), QString("Sequential"));
    QVERIFY(!Entry(menu, "RandomOrder")->isChecked() && Entry(menu, "SequentialOrder")->isChecked());

    Entry(menu, "LatinLang")->trigger();
    QCOMPARE(QString::fromStdString(now.InterfaceLanguage), QString("Latin"));
    QCOMPARE(CaptionOf(menu, "ExitButton"), QString("&Egressus"));
    QVERIFY(Entry(menu, "LatinLang")->isChecked() && !Entry(menu, "EnglishLang")->isChecked());
  }

  void soundCommandWithAnOddStoredValueDoesNothing() {
    Settings settings = WithLanguage("English");
    settings.SoundEffects = 1;
    Shell shell(&settings);
    QVERIFY(!Entry(*shell.menu, "SoundStatus")->isChecked());
    Entry(*shell.menu, "SoundStatus")->trigger();
    QCOMPARE(shell.state->settings.SoundEffects, std::int16_t{1});
    QVERIFY(!Entry(*shell.menu, "SoundStatus")->isChecked());
    QCOMPARE(shell.menu->sound_device().PlayRequests(), 0);
  }

  void vowelLengthRereadsTheVerbsOnly() {
    Shell shell;
    const auto& verb = shell.state->lexicon.Verb(verbarium::base::VerbClass::First, 1);
    const auto& noun = shell.state->lexicon.Nouns[4][1];
    QCOMPARE(QString::fromStdString(verb.ParticipleStem), QString("amat"));
    QCOMPARE(QString::fromStdString(noun.MainStem), QString("don"));

    Entry(*shell.menu, "VowelLengthVal")->trigger();
    QVERIFY(Entry(*shell.menu, "VowelLengthVal")->isChecked());
    QCOMPARE(shell.state->settings.ShowVowelLength, std::int16_t{-1});
    QCOMPARE(QString::fromStdString(shell.state->VowelMark()), QString(":"));
    QCOMPARE(QString::fromStdString(verb.ParticipleStem), QString("ama:t"));
    QCOMPARE(QString::fromStdString(verb.PerfectStem), QString("ama:v"));
    QCOMPARE(QString::fromStdString(noun.MainStem), QString("don"));  // start-up form

    Entry(*shell.menu, "VowelLengthVal")->trigger();
    QCOMPARE(shell.state->settings.ShowVowelLength, std::int16_t{0});
    QCOMPARE(QString::fromStdString(shell.state->VowelMark()), QString(""));
    QCOMPARE(QString::fromStdString(verb.PerfectStem), QString("amav"));
  }

  void exerciseCommands_data() {
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("hides");
    QTest::addColumn<bool>("hourglass");
    QTest::newRow("declension button") << int(Exercise::Declension) << "DeclensionButton" << "Declination" << true << true;
    QTest::newRow("declension entry") << int(Exercise::Declension) << "FileDecl" << "Declination" << true << true;
    QTest::newRow("conjugation button") << int(Exercise::Conjugation) << "ConjugationButton" << "Conjugation" << true << true;
    QTest::newRow("conjugation entry") << int(Exercise::Conjugation) << "FileConj" << "Conjugation" << true << true;
    QTest::newRow("pronoun button") << int(Exercise::Pronouns) << "PronounButton" << "Pronouns" << true << true;
    QTest::newRow("pronoun entry") << int(Exercise::Pronouns) << "FilePron" << "Pronouns" << true << true;
    QTest::newRow("quiz button") << int(Exercise::Quiz) << "QuizButton" << "" << true << true;
    QTest::newRow("vocabulary button") << int(Exercise::Vocabulary) << "VocabularyButton" << "" << true << false;
    QTest::newRow("vocabulary entry") << int(Exercise::Vocabulary) << "MainVocabulary" << "" << true << false;
    QTest::newRow("noun quiz entry") << int(Exercise::NounQuiz) << "FileNounQuiz" << "NounQuiz" << true << true;
    QTest::newRow("noun manager entry") << int(Exercise::NounManager) << "FileNounManager" << "" << false << false;
    QTest::newRow("verb manager entry") << int(Exercise::VerbManager) << "FileVerbManager" << "" << false << false;
    QTest::newRow("tables entry") << int(Exercise::Tables) << "FileTables" << "" << false << false;
  }
  void exerciseCommands() {
    QFETCH(int, exercise);
    QFETCH(QString, control);
    QFETCH(QString, kind);
    QFETCH(bool, hides);
    QFETCH(bool, hourglass);
    auto run = [&](MainMenu& menu) {
      if (auto* button = menu.findChild<QPushButton*>(control)) {
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        Entry(menu, control.toUtf8().constData())->trigger();
      }
    };

    // Without its window the command leaves the main window as it is.
    Shell bare;
    bare.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(bare.menu.get()));
    run(*bare.menu);
    QVERIFY(bare.menu->isVisible());
    QVERIFY(!verbarium::ui::IsHourglassShown());
    QVERIFY(!bare.session->exercise_kind());

    // With it, the steps before it opens are those of its exercise (the registered one
    // where it exists, else the row's own as the exercise to come will declare them).
    Shell shell;
    shell.state->settings.ShowVowelLength = -1;  // changed behind the menu's back
    shell.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.menu.get()));
    verbarium::app::Exercises registered(*shell.session, *shell.menu);
    const auto which = static_cast<Exercise>(exercise);
    verbarium::drills::Exercise::Opening steps{hourglass, std::nullopt, hides};
    OpeningRecorder recorder(shell, registered.Of(which), steps);
    shell.menu->SetExerciseOpener(which, [&] { shell.session->Open(recorder); });
    run(*shell.menu);
    QCOMPARE(recorder.opened, 1);
    QCOMPARE(shell.menu->isVisible(), !hides);
    QCOMPARE(recorder.hourglass_when_opened, hourglass);
    if (registered.Of(which) != nullptr) QCOMPARE(recorder.kind_when_opened, kind);
    // VowelMark is never written on the way: it follows the setting.
    QCOMPARE(QString::fromStdString(shell.state->VowelMark()), QString(":"));
    verbarium::ui::ShowArrow();
  }

  // The commands whose exercise exists open its chooser.
  void registeredExercisesOpenTheirChoosers() {
    Shell shell;
    shell.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.menu.get()));
    verbarium::app::Exercises registered(*shell.session, *shell.menu);
    QTest::mouseClick(shell.menu->findChild<QPushButton*>("DeclensionButton"), Qt::LeftButton);
    auto* declension = ShownWindow<verbarium::drills::DeclinationChoose>();
    QVERIFY(declension != nullptr && declension->isVisible());
    QVERIFY(!shell.menu->isVisible());
    QTest::mouseClick(declension->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QVERIFY(shell.menu->isVisible());
    Entry(*shell.menu, "FilePron")->trigger();
    auto* pronouns = ShownWindow<verbarium::drills::PronounChooser>();
    QVERIFY(pronouns != nullptr && pronouns->isVisible());
    QCOMPARE(shell.session->exercise_kind(),
             std::optional(verbarium::drills::ExerciseKind::Pronouns));
  }

  void exitWritesTheSettingsOnlyWhenAsked_data() {
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("sound");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("exit_sounds");
    QTest::newRow("save, sound on") << -1 << -1 << true << 1;
    QTest::newRow("save, sound off") << -1 << 0 << true << 0;
    QTest::newRow("no save, sound on") << 0 << -1 << false << 0;
  }
  void exitWritesTheSettingsOnlyWhenAsked() {
    QFETCH(int, save);
    QFETCH(int, sound);
    QFETCH(bool, written);
    QFETCH(int, exit_sounds);
    Settings settings = WithLanguage("German");
    settings.SaveCurrentSettings = static_cast<std::int16_t>(save);
    settings.SoundEffects = static_cast<std::int16_t>(sound);
    Shell shell(&settings);
    const std::string before = shell.folder.Read("grammix.ini");
    shell.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.menu.get()));
    shell.state->settings.DelayFactor = 7;
    shell.menu->showMaximized();
    QTRY_VERIFY(shell.menu->isMaximized());
    const int heard = shell.menu->sound_device().PlayRequests();

    QTest::mouseClick(shell.menu->findChild<QPushButton*>("ExitButton"), Qt::LeftButton);
    QTRY_COMPARE(shell.ended, 1);
    QVERIFY(!shell.menu->isVisible());
    QCOMPARE(shell.menu->sound_device().PlayRequests() - heard, exit_sounds);
    const std::string after = shell.folder.Read("grammix.ini");
    if (!written) {
      QCOMPARE(after, before);
      return;
    }
    Settings reread;
    QVERIFY(verbarium::base::LoadSettings(shell.folder.File("grammix.ini"), reread));
    QCOMPARE(reread.DelayFactor, 7);
    QCOMPARE(reread.WindowMode, std::int16_t{2});
    QCOMPARE(QString::fromStdString(reread.InterfaceLanguage), QString("German"));
  }

  void exitFromTheMenuWhileMinimizedKeepsWindowMode() {
    Settings settings = WithLanguage("English");
    settings.WindowMode = 2;
    Shell shell(&settings);
    shell.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.menu.get()));
    shell.menu->showMinimized();
    QTRY_VERIFY(shell.menu->isMinimized());
    Entry(*shell.menu, "FileExit")->trigger();
    QTRY_COMPARE(shell.ended, 1);
    Settings reread;
    QVERIFY(verbarium::base::LoadSettings(shell.folder.File("grammix.ini"), reread));
    QCOMPARE(reread.WindowMode, std::int16_t{2});
  }

  void closingTheMainWindowWritesNothing() {
    Settings settings = WithLanguage("English");
    settings.SoundEffects = -1;
    Shell shell(&settings);
    const std::string before = shell.folder.Read("grammix.ini");
    shell.state->settings.DelayFactor = 9;
    shell.menu->show();
    QVERIFY(QTest::qWaitForWindowActive(shell.menu.get()));
    const int heard = shell.menu->sound_device().PlayRequests();
    QTest::keyClick(shell.menu.get(), Qt::Key_F4, Qt::AltModifier);
    QTRY_COMPARE(shell.ended, 1);
    QVERIFY(!shell.menu->isVisible());
    QCOMPARE(shell.folder.Read("grammix.ini"), before);
    QCOMPARE(shell.menu->sound_device().PlayRequests(), heard);

    Shell other(&settings);
    other.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(other.menu.get()));
    other.state->settings.DelayFactor = 9;
    other.menu->close();  // the title bar's close
    QCOMPARE(other.ended, 1);
    QCOMPARE(other.folder.Read("grammix.ini"), before);
  }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
