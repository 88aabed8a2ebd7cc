// "My Weak Forms" from the three choosers over a store of earlier answers: the one-box
// window asks the missed forms, a wrong answer comes back after three others, and a
// student with nothing missed hears so and stays at the chooser.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "drills/conjugation/conjugation_choose.h"
#include "drills/conjugation/conjugation_exercise.h"
#include "drills/declension/declension_exercise.h"
#include "drills/declension/declination_choose.h"
#include "drills/pronouns/pronoun_chooser.h"
#include "drills/pronouns/pronoun_exercise.h"
#include "drills/weak_forms/weak_forms_window.h"
#include "progress/store.h"
#include "window_world.h"

using namespace verbarium;
using namespace verbarium::drills;

namespace {

struct World : testing::WindowWorld {
  World() : BasicWindowWorld({0.0}), declension(services), conjugation(services), pronouns(services) {
    state.settings.ShowVowelLength = base::kOff;
    state.lexicon.NounCount[1] = 1;
    state.lexicon.Nouns[1][1] = {"f", "puell", "", "girl", "", "", ""};
    state.lexicon.Count(base::VerbClass::First) = 1;
    state.lexicon.Verb(base::VerbClass::First, 1) = {"am",    "ama:t", "ama:v", "love",
                                                     "loved", "loved", "loving"};
  }

  // Earlier runs missed each of `items` twice.
  void Missed(const std::vector<progress::Item>& items) {
    std::unique_ptr<progress::Store> store = progress::Store::Open(state.folder, nullptr);
    QVERIFY(store);
    for (const progress::Item& item : items) {
      for (int i = 0; i < 2; ++i) {
        progress::Verdict v;
        v.item = item;
        v.expected = "form";
        v.given = "wrong";
        v.at_ms = (QDateTime::currentSecsSinceEpoch() - 86400 + i) * 1000;
        QVERIFY(store->Record(v));
      }
    }
  }

  // The exercise's chooser with its last row chosen.
  QListWidget* ChooseWeakForms(progress::Exercise exercise) {
    services.OpenProgress();
    ListChooser* chooser = nullptr;
    switch (exercise) {
      case progress::Exercise::kDeclension:
        services.Open(declension);
        chooser = declension.chooser();
        break;
      case progress::Exercise::kConjugation:
        services.Open(conjugation);
        chooser = conjugation.chooser();
        break;
      default:
        services.Open(pronouns);
        chooser = pronouns.chooser();
        break;
    }
    if (chooser == nullptr) return nullptr;
    const int last = chooser->list().count() - 1;
    chooser->list().setCurrentRow(last);
    chooser->Choose(last);
    return &chooser->list();
  }

  WeakFormsWindow* Window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<WeakFormsWindow*>(widget); window && window->isVisible()) {
        return window;
      }
    }
    return nullptr;
  }

  bool Answer(WeakFormsWindow& window, const QString& text) {
    window.AnswerBox().setText(text);
    QTest::mouseClick(window.findChild<QPushButton*>("WeakOK"), Qt::LeftButton);
    return QTest::qWaitFor([&] { return !services.feedback().IsServing(); });
  }

  DeclensionExercise declension;
  ConjugationExercise conjugation;
  PronounExercise pronouns;
};

}  // namespace

class WeakFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // One missed form from each chooser: its word, gloss and slot, judged as its drill
  // judges, then back at the chooser.
  void APassFromEachChooser_data() {
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("form");
    QTest::newRow("declension") << int(progress::Exercise::kDeclension)
                                << int(ExerciseKind::Declination) << "puella"
                                << "dative plural" << "puellis";
    QTest::newRow("conjugation") << int(progress::Exercise::kConjugation)
                                 << int(ExerciseKind::Conjugation) << "amare"
                                 << "third person plural, Imperfect Indicative" << "amabant";
    QTest::newRow("pronouns") << int(progress::Exercise::kPronouns) << int(ExerciseKind::Pronouns)
                              << "hic" << "accusative singular, feminine" << "hanc";
  }
  void APassFromEachChooser() {
    QFETCH(int, exercise);
    QFETCH(int, kind);
    QFETCH(QString, word);
    QFETCH(QString, slot);
    QFETCH(QString, form);
    World world;
    const auto which = static_cast<progress::Exercise>(exercise);
    const progress::Item item = which == progress::Exercise::kDeclension ? progress::NounItem(1, "puella", 7)
                                : which == progress::Exercise::kConjugation
                                    ? progress::VerbItem(1, "amare", 2, 6)
                                    : progress::PronounItem(7, 8, 4);
    world.Missed({item});
    QListWidget* list = world.ChooseWeakForms(which);
    QVERIFY(list);
    WeakFormsWindow* window = world.Window();
    QVERIFY(window);
    QVERIFY(!list->isVisible());
    QCOMPARE(world.services.exercise_kind(), std::optional(static_cast<ExerciseKind>(kind)));
    QCOMPARE(window->WordLabel().text(), word);
    QCOMPARE(window->SlotLabel().text(), slot);
    QCOMPARE(window->AskedForm().item, item);
    QCOMPARE(QString::fromStdString(window->AskedForm().expected), form);
    window->AnswerBox().setText(form.toUpper());
    QCOMPARE(window->AskedForm().given, form.toUpper().toStdString());
    QVERIFY(world.Answer(*window, form));
    QTRY_VERIFY(list->isVisible());
    QVERIFY(!world.Window());
    QCOMPARE(world.services.score().RightCount, 1);
    QCOMPARE(world.services.score().AnsweredCount, 1);
    // The verdict is kept under the form's own item, as its drill keeps it.
    std::vector<progress::Verdict> kept;
    std::string why;
    progress::ReadVerdicts(
        world.state.folder,
        [&](const progress::StoredVerdict& row) { kept.push_back(row.verdict); }, &why);
    QVERIFY(!kept.empty());
    QCOMPARE(kept.back().item, item);
    QVERIFY(kept.back().right);
    QCOMPARE(kept.back().given, form.toStdString());
  }

  void AWrongAnswerComesBackAfterThreeOthers() {
    World world;
    std::vector<progress::Item> items;
    for (int slot = 0; slot < 5; ++slot) items.push_back(progress::NounItem(1, "puella", slot));
    world.Missed(items);
    QVERIFY(world.ChooseWeakForms(progress::Exercise::kDeclension));
    WeakFormsWindow* window = world.Window();
    QVERIFY(window);
    const progress::Item missed = window->AskedForm().item;
    QVERIFY(world.Answer(*window, "wrong"));
    for (int other = 0; other < 3; ++other) {
      QTRY_VERIFY(window->drill().state() == DrillState::kAsking);
      QVERIFY(!(window->AskedForm().item == missed));
      QVERIFY(world.Answer(*window, QString::fromStdString(window->AskedForm().expected)));
    }
    QTRY_VERIFY(window->drill().state() == DrillState::kAsking);
    QCOMPARE(window->AskedForm().item, missed);
    QCOMPARE(window->AnswerBox().text(), QString());
  }

  // A slip of the one form is named under the box, as in the drills.
  void ASlipIsNamedUnderTheBox() {
    World world;
    world.Missed({progress::NounItem(1, "puella", 0)});
    QVERIFY(world.ChooseWeakForms(progress::Exercise::kDeclension));
    QPointer<WeakFormsWindow> window = world.Window();
    QVERIFY(window);
    QCOMPARE(window->AskedForm().expected, std::string("puella"));
    window->AnswerBox().setText("puela");
    QTest::mouseClick(window->findChild<QPushButton*>("WeakOK"), Qt::LeftButton);
    QVERIFY(window->diagnosis_line());
    QCOMPARE(window->diagnosis_line()->text(), QString("One letter off: puella"));
    QVERIFY(QTest::qWaitFor([&] { return !world.services.feedback().IsServing(); }));
  }

  // Another cell of the word is named as the declension drill names it (puellis where the
  // dative singular is asked: the dative and ablative plural, Allen and Greenough 40);
  // the line goes as the next form is asked.
  void AnotherCellOfTheWordIsNamed() {
    World world;
    world.Missed({progress::NounItem(1, "puella", 2), progress::NounItem(1, "puella", 0)});
    QVERIFY(world.ChooseWeakForms(progress::Exercise::kDeclension));
    QPointer<WeakFormsWindow> window = world.Window();
    QVERIFY(window);
    if (window->AskedForm().expected != "puellae") {
      QVERIFY(world.Answer(*window, QString::fromStdString(window->AskedForm().expected)));
      QTRY_VERIFY(window->drill().state() == DrillState::kAsking);
    }
    QCOMPARE(window->AskedForm().expected, std::string("puellae"));
    window->AnswerBox().setText("puellis");
    QTest::mouseClick(window->findChild<QPushButton*>("WeakOK"), Qt::LeftButton);
    QVERIFY(!window->last_diagnoses().empty());
    QCOMPARE(window->last_diagnoses().front().kind, DiagnosisKind::kOtherCell);
    QCOMPARE(window->diagnosis_line()->text(), QString("That is the dative or ablative plural."));
    QVERIFY(QTest::qWaitFor([&] { return !world.services.feedback().IsServing(); }));
    QTRY_VERIFY(window->drill().state() == DrillState::kAsking);
    QVERIFY(window->diagnosis_line()->text().isEmpty());
  }

  // A store with only right answers, and none at all: the sentence, the chooser open.
  void NothingMissedKeepsTheChooserOpen_data() {
    QTest::addColumn<bool>("answered_right");
    QTest::newRow("no history") << false;
    QTest::newRow("nothing missed") << true;
  }
  void NothingMissedKeepsTheChooserOpen() {
    QFETCH(bool, answered_right);
    World world;
    if (answered_right) {
      std::unique_ptr<progress::Store> store = progress::Store::Open(world.state.folder, nullptr);
      progress::Verdict v;
      v.item = progress::NounItem(1, "puella", 7);
      v.expected = v.given = "puellis";
      v.right = true;
      QVERIFY(store->Record(v));
    }
    QListWidget* list = world.ChooseWeakForms(progress::Exercise::kDeclension);
    QVERIFY(list);
    QVERIFY(!world.Window());
    QVERIFY(list->isVisible());
    auto* sentence = list->window()->findChild<QMessageBox*>("WeakNothing");
    QVERIFY(sentence);
    QCOMPARE(sentence->text(),
             QString("You have missed no form yet: there is nothing to practise."));
  }
};

QTEST_MAIN(WeakFormsTest)
#include "weak_forms_test.moc"
