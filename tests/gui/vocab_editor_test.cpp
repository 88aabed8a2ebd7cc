#include "vocab/vocab_editor.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/exercises.h"
#include "app/main_menu.h"
#include "base/app_state.h"
#include "base/random.h"
#include "drills/session.h"
#include "shell_test_folder.h"
#include "vocab/vcab_manager.h"
#include "vocab/vcabtester.h"
#include "vocab/vocab_exercise.h"
#include "window_world.h"

using verbarium::base::AppState;
using verbarium::base::ScriptedRandom;
using verbarium::drills::Session;
using namespace verbarium::vocab;

namespace {

const char kFourCards[] =
    "amicus,friend,from amo\r\naqua,water,aquarium\r\nrosa,rose,\r\npuer,boy,puerile\r\n";

struct World : verbarium::testing::WindowWorld {
  World() : exercise(services) {
    Write("ll-vcab.lst", kFourCards);
  }
  void Write(const char* name, const char* text) {
    std::ofstream(state.File(name), std::ios::binary) << text;
  }
  std::string Read(const char* name) {
    std::ifstream in(state.File(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  QString File(const char* name) { return QString::fromStdString(state.File(name).string()); }
  // The main window's "Vcab Mana&ger".
  VcabManager* OpenEditor() {
    command->Open();
    return exercise.manager();
  }

  VocabExercise exercise;
  std::unique_ptr<verbarium::drills::Exercise> command = ListEditorCommand(exercise);
};

QStringList Rows(VcabManager& editor) {
  QStringList rows;
  for (int i = 0; i < editor.VcabManMainForm->count(); ++i) {
    rows << editor.VcabManMainForm->item(i)->text();
  }
  return rows;
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Picks `path` in the open file window. Replacing a file asks first; the answer is yes.
bool ChooseFile(VcabManager& editor, const QString& path) {
  return verbarium::testing::ChooseInFileWindow(editor.file_handler(), path);
}

void Type(VcabManager& editor, const QString& word, const QString& translation,
          const QString& hint) {
  editor.VcabManWord->setText(word);
  editor.VcabManTrans->setText(translation);
  editor.VcabManHint->setText(hint);
}

}  // namespace

class VocabEditorTest : public QObject {
  Q_OBJECT

 private slots:

  // Add on the third card, Accept: the new card stands third; Save writes that order to
  // the name typed, with ".lst" added.
  void AddThirdAndSave() {
    World world;
    QPointer<VcabManager> editor = world.OpenEditor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(world.main_window.isVisible());
    // Its title, not its class name, which a screen reader would read out.
    QCOMPARE(editor->windowTitle(), QString("Vocabulary List Editor"));
    QCOMPARE(editor->VcabManEditFrame->title(), QString("Forms to Edit:"));
    QCOMPARE(Rows(*editor), QStringList({"amicus", "aqua", "rosa", "puer"}));
    QCOMPARE(editor->VcabManMainForm->currentRow(), 0);
    QCOMPARE(editor->VcabManTrans->text(), QString("friend"));

    editor->VcabManMainForm->setCurrentRow(2);
    QCOMPARE(editor->VcabManWord->text(), QString("rosa"));
    Click(editor->VcabManAdd);
    QCOMPARE(Rows(*editor),
             QStringList({"amicus", "aqua", "** INSERT NEW ITEM HERE **", "rosa", "puer"}));
    QCOMPARE(editor->VcabManMainForm->currentRow(), 2);
    QVERIFY(editor->VcabManWord->text().isEmpty());
    for (QPushButton* button :
         {editor->VcabManSave, editor->VcabManAdd, editor->VcabManDelete, editor->VcabManExit}) {
      QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    }
    Type(*editor, "lupus", "wolf, dog", "lupine");
    Click(editor->VcabManAccept);
    QCOMPARE(Rows(*editor), QStringList({"amicus", "aqua", "lupus", "rosa", "puer"}));
    QCOMPARE(editor->VcabManMainForm->currentRow(), 2);
    QVERIFY(editor->VcabManSave->isEnabled());

    Click(editor->VcabManSave);
    QVERIFY(editor->file_handler());
    QCOMPARE(editor->file_handler()->windowTitle(), QString("Form1"));
    QCOMPARE(editor->file_handler()->labelText(QFileDialog::Accept), QString("&Save"));
    QVERIFY(ChooseFile(*editor, world.File("mine")));
    QCOMPARE(
        world.Read("mine.lst"),
        std::string("amicus,friend,from amo\r\naqua,water,aquarium\r\nlupus,wolf> dog,lupine\r\n"
                    "rosa,rose,\r\npuer,boy,puerile\r\n"));
    QCOMPARE(world.Read("ll-vcab.lst"), std::string(kFourCards));
    QVERIFY(!world.exercise.edit_list().dirty());
  }

  // A corrected card is stored by Accept and saved over the list; Delete removes one.
  void EditDeleteAndSaveOverTheList() {
    World world;
    QPointer<VcabManager> editor = world.OpenEditor();
    editor->VcabManMainForm->setCurrentRow(1);
    editor->VcabManTrans->setText("water, rain");
    Click(editor->VcabManAccept);
    QCOMPARE(editor->VcabManTrans->text(), QString("water, rain"));
    editor->VcabManMainForm->setCurrentRow(0);
    Click(editor->VcabManDelete);
    QCOMPARE(Rows(*editor), QStringList({"aqua", "rosa", "puer"}));
    QCOMPARE(editor->VcabManWord->text(), QString("aqua"));
    // Cancel drops an edit not accepted.
    editor->VcabManWord->setText("aquae");
    Click(editor->VcabManCancel);
    QCOMPARE(editor->VcabManWord->text(), QString("aqua"));
    Click(editor->VcabManSave);
    QVERIFY(ChooseFile(*editor, world.File("ll-vcab.lst")));
    QCOMPARE(world.Read("ll-vcab.lst"),
             std::string("aqua,water> rain,aquarium\r\nrosa,rose,\r\npuer,boy,puerile\r\n"));
  }

  // What the file cannot hold is left out: the card and the reason show, the rest is
  // saved, and the card stays unsaved in the editor.
  void CardTheFileCannotHoldIsLeftOut() {
    World world;
    QPointer<VcabManager> editor = world.OpenEditor();
    editor->VcabManMainForm->setCurrentRow(3);
    editor->VcabManTrans->setText(QString::fromUtf8("boy \u2192 man"));
    Click(editor->VcabManAccept);
    editor->VcabManMainForm->setCurrentRow(0);
    Click(editor->VcabManSave);
    QVERIFY(ChooseFile(*editor, world.File("ll-vcab.lst")));
    QCOMPARE(world.Read("ll-vcab.lst"),
             std::string("amicus,friend,from amo\r\naqua,water,aquarium\r\nrosa,rose,\r\n"));
    const QString message = editor->VcabManStatus->text();
    QVERIFY2(message.contains("Card 4") && message.contains("puer") &&
                 message.contains("left out"),
             qPrintable(message));
    QCOMPARE(editor->VcabManMainForm->currentRow(), 3);
    QVERIFY(world.exercise.edit_list().dirty());
  }

  // Cancel in the file window goes back to the editor, changes kept.
  void CancelInTheFileWindow() {
    World world;
    QPointer<VcabManager> editor = world.OpenEditor();
    Click(editor->VcabManDelete);
    Click(editor->VcabManSave);
    QPointer<QFileDialog> dialog = editor->file_handler();
    QVERIFY(dialog);
    dialog->reject();
    QTRY_VERIFY(!dialog);
    QVERIFY(editor->isVisible());
    QCOMPARE(Rows(*editor), QStringList({"aqua", "rosa", "puer"}));
    QVERIFY(world.main_window.isVisible());
  }

  void DiscardWarning_data() {
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("save");
    QTest::newRow("Exit, Discard") << "VcabManExit" << false;
    QTest::newRow("Exit, Save") << "VcabManExit" << true;
    QTest::newRow("New, Discard") << "SSCommand1" << false;
    QTest::newRow("Load, Discard") << "VcabManLoad" << false;
    // Escape leaves as Exit does.
    QTest::newRow("Escape, Discard") << "Escape" << false;
    QTest::newRow("Escape, Save") << "Escape" << true;
  }
  // Unsaved changes are not left without the warning; Save saves them, Discard drops
  // them; closing the warning stays in the editor.
  void DiscardWarning() {
    QFETCH(QString, leave);
    QFETCH(bool, save);
    World world;
    QPointer<VcabManager> editor = world.OpenEditor();
    Click(editor->VcabManDelete);  // amicus goes
    QPushButton* button = editor->findChild<QPushButton*>(leave);
    const auto go = [&] {
      if (leave == "Escape") {
        QTest::keyClick(editor, Qt::Key_Escape);
      } else {
        Click(button);
      }
    };

    go();
    QPointer<VcabWarning> warning = editor->warning();
    QVERIFY(warning);
    QCOMPARE(warning->windowTitle(), QString("Unsaved Changes"));
    QCOMPARE(warning->findChild<QLabel*>("VcabWarningLabel")->text(),
             QString("Discard Changes to Vocabulary List?"));
    warning->close();
    QTRY_VERIFY(!warning);
    QVERIFY(editor->isVisible());
    QVERIFY(world.exercise.edit_list().dirty());

    go();
    warning = editor->warning();
    QVERIFY(warning);
    Click(save ? warning->VcabWarningSave : warning->VcabWarningDiscard);
    QTRY_VERIFY(!warning);
    QVERIFY(!world.exercise.edit_list().dirty());
    QCOMPARE(world.Read("ll-vcab.lst"),
             save ? std::string("aqua,water,aquarium\r\nrosa,rose,\r\npuer,boy,puerile\r\n")
                  : std::string(kFourCards));
    if (leave == "VcabManExit" || leave == "Escape") {
      QTRY_VERIFY(world.exercise.tester());
      Vcabtester& test = *world.exercise.tester();
      QVERIFY(test.isVisible());
      QVERIFY(!editor->isVisible());
      QCOMPARE(test.VcabHint->text(), QString(save ? "aqua" : "amicus"));
    } else if (leave == "SSCommand1") {
      QCOMPARE(Rows(*editor), QStringList());
    } else {
      QVERIFY(editor->file_handler());
      editor->file_handler()->reject();
    }
  }

  // Load of another list, then Exit: the test asks that list's cards from the first.
  void LoadAnotherListThenExit() {
    World world;
    world.Write("verbs.lst", "amo,to love,\r\nvideo,to see,\r\n");
    world.services.Open(world.exercise);
    QPointer<Vcabtester> test = world.exercise.tester();
    QVERIFY(test);
    test->findChild<QAction*>("VcabFileEdit")->trigger();
    QPointer<VcabManager> editor = world.exercise.manager();
    QVERIFY(editor && editor->isVisible());
    Click(editor->VcabManLoad);
    QVERIFY(editor->file_handler());
    QCOMPARE(editor->file_handler()->labelText(QFileDialog::Accept), QString("&Load"));
    QVERIFY(ChooseFile(*editor, world.File("verbs.lst")));
    QCOMPARE(Rows(*editor), QStringList({"amo", "video"}));
    QCOMPARE(editor->VcabManTrans->text(), QString("to love"));
    Click(editor->VcabManExit);
    QVERIFY(!editor->isVisible());
    QCOMPARE(world.exercise.tester(), test.data());
    QVERIFY(test->isVisible());
    QCOMPARE(test->VcabHint->text(), QString("amo"));
    QCOMPARE(test->windowTitle(), QString("Vocabulary Test - verbs.lst"));
    test->VcabAnswer->setText("to love");
    QTest::mouseClick(test->VcabtesterOK, Qt::LeftButton);
    QTRY_COMPARE(test->VcabHint->text(), QString("video"));

    // The test's New: an empty list in the editor.
    test->findChild<QAction*>("VcabFileNew")->trigger();
    QVERIFY(editor->isVisible());
    QCOMPARE(Rows(*editor), QStringList());
    Type(*editor, "lupus", "wolf", "");
    Click(editor->VcabManAccept);
    QCOMPARE(Rows(*editor), QStringList({"lupus"}));
  }

  // The main window's Configurations menu opens the editor; ending the program with
  // unsaved changes asks first, and Discard lets it end.
  void EndingTheProgramAsksFirst() {
    verbarium::testing::ShellFolder folder;
    folder.Write("ll-vcab.lst", kFourCards);
    AppState state(folder.path());
    state.settings.DelayFactor = 0;
    Session session(state);
    verbarium::app::MainMenu menu(state);
    session.SetMainWindow(menu);
    int ended = 0;
    menu.SetProgramEnder([&] { ++ended; });
    verbarium::app::Exercises exercises(session, menu);
    menu.show();
    QAction* entry = menu.findChild<QAction*>("FileVcabManager");
    QVERIFY(entry->isVisible() && entry->isEnabled());
    entry->trigger();
    auto& vocabulary =
        static_cast<VocabExercise&>(*exercises.Of(verbarium::app::Exercise::Vocabulary));
    QPointer<VcabManager> editor = vocabulary.manager();
    QVERIFY(editor && editor->isVisible());
    QVERIFY(menu.isVisible());
    Click(editor->VcabManDelete);

    QTest::mouseClick(menu.findChild<QPushButton*>("ExitButton"), Qt::LeftButton);
    QCOMPARE(ended, 0);
    QPointer<VcabWarning> warning = editor->warning();
    QVERIFY(warning);
    warning->close();  // back to the editor: the program goes on
    QTRY_VERIFY(!warning);
    QCOMPARE(ended, 0);
    menu.close();
    QCOMPARE(ended, 0);
    warning = editor->warning();
    QVERIFY(warning);
    Click(warning->VcabWarningDiscard);
    QTRY_COMPARE(ended, 1);
    QCOMPARE(folder.Read("ll-vcab.lst"), std::string(kFourCards));
  }
};

QTEST_MAIN(VocabEditorTest)
#include "vocab_editor_test.moc"
