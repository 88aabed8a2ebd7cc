// Every answer window keeps each verdict in the progress store as it gives it: what was
// asked, the expected and the given answer, right or wrong, "?" first, vowel length.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "drills/conjugation/conjugation_choose.h"
#include "drills/conjugation/conjugation_exercise.h"
#include "drills/conjugation/conjugation_window.h"
#include "drills/declension/declension_exercise.h"
#include "drills/declension/declination_choose.h"
#include "drills/declension/declination_window.h"
#include "drills/noun_quiz/noun_quiz_drill.h"
#include "drills/noun_quiz/noun_quiz_exercise.h"
#include "drills/noun_quiz/noun_quiz_window.h"
#include "drills/pronouns/pronoun_chooser.h"
#include "drills/pronouns/pronoun_exercise.h"
#include "drills/pronouns/pronoun_singular.h"
#include "drills/verb_quiz/probatio.h"
#include "drills/verb_quiz/verb_quiz_exercise.h"
#include "progress/store.h"
#include "shell_test_folder.h"
#include "vocab/vcabtester.h"
#include "vocab/vocab_exercise.h"
#include "window_world.h"

using verbarium::base::ScriptedRandom;
using namespace verbarium::drills;
namespace progress = verbarium::progress;
using Kind = progress::Exercise;
using progress::Item;

namespace {

// What one verdict is expected to keep.
struct Kept {
  Item item;
  std::string expected;
  std::string given;
  bool right;
  bool shown_first;
  bool vowel_length;
};

std::vector<progress::Verdict> Verdicts(const std::filesystem::path& folder) {
  std::vector<progress::Verdict> verdicts;
  std::string why;
  progress::ReadVerdicts(
      folder, [&](const progress::StoredVerdict& row) { verdicts.push_back(row.verdict); }, &why);
  return verdicts;
}

void Compare(const std::filesystem::path& folder, const std::vector<Kept>& expected) {
  const std::vector<progress::Verdict> verdicts = Verdicts(folder);
  QCOMPARE(verdicts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const progress::Verdict& got = verdicts[i];
    const Kept& want = expected[i];
    const QByteArray row = QByteArray::number(static_cast<int>(i));
    QVERIFY2(got.item == want.item, row + ": " + got.item.paradigm.c_str() + "|" +
                                        got.item.word.c_str() + "|" + got.item.cell.c_str() +
                                        "|" + got.item.detail.c_str());
    QCOMPARE(got.expected, want.expected);
    QCOMPARE(got.given, want.given);
    QVERIFY2(got.right == want.right, row);
    QVERIFY2(got.shown_first == want.shown_first, row);
    QVERIFY2(got.vowel_length == want.vowel_length, row);
    QVERIFY2(got.seconds >= 0 && got.seconds < 60, row);
    // What a wrong answer was is kept beside it; a right one has nothing to say.
    if (got.right) QVERIFY2(!got.diagnosis, row);
  }
}

template <typename World>
bool Settled(World& world) {
  return QTest::qWaitFor([&] { return !world.services.feedback().IsServing(); });
}

// The declension drill over puella, vowel length shown.
struct DeclensionWorld : verbarium::testing::WindowWorld {
  DeclensionWorld() : exercise(services) {
    state.settings.ShowVowelLength = verbarium::base::kOn;
    state.lexicon.NounCount[1] = 1;
    state.lexicon.Nouns[1][1] = {"f", "puell", "", "girl", "", "", ""};
  }
  Declination* Start() {
    services.Open(exercise);
    exercise.chooser()->DeclinationList().setCurrentRow(0);
    exercise.chooser()->GotoDeclination();
    return exercise.drill();
  }
  DeclensionExercise exercise;
};

void Type(QLineEdit& box, const QString& text) {
  QTest::keyClicks(&box, text);
  QTest::keyClick(&box, Qt::Key_Return);
}

// Once `box` is asked: `text` and Enter, and the verdict served.
template <typename World>
void Answer(World& world, QWidget& drill, QLineEdit& box, const QString& text) {
  QTRY_COMPARE(drill.focusWidget(), &box);
  Type(box, text);
  QVERIFY(Settled(world));
}

// The pronoun drill, vowel length shown.
struct PronounWorld : verbarium::testing::WindowWorld {
  PronounWorld() : exercise(services) { state.settings.ShowVowelLength = verbarium::base::kOn; }
  PronounSingular* Start() {
    services.Open(exercise);
    exercise.chooser()->PronounChooseList().setCurrentRow(0);
    QTest::mouseClick(exercise.chooser()->findChild<QPushButton*>("PronounChooseOK"),
                      Qt::LeftButton);
    return exercise.drill();
  }
  PronounExercise exercise;
};

// The shell folder's one verb, amare, vowel length hidden.
struct ConjugationWorld : verbarium::testing::BasicWindowWorld<verbarium::testing::ShellFolder> {
  ConjugationWorld() : exercise(services) {
    verbarium::base::Settings settings;
    settings.ShowVowelLength = verbarium::base::kOff;
    folder.WriteSettings(settings);
    LoadStartUpFiles();
  }
  Conjugation* Start() {
    services.Open(exercise);
    QListWidget& list = exercise.chooser()->ConjugationList();
    list.setCurrentRow(0);
    const QPoint at = list.visualItemRect(list.item(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    return exercise.drill();
  }
  ConjugationExercise exercise;
};

// The verb quiz over the shell folder's lexicon: one draw per build.
struct VerbQuizWorld : verbarium::testing::BasicWindowWorld<verbarium::testing::ShellFolder> {
  VerbQuizWorld() {
    LoadStartUpFiles();
    state.settings.IncludedConjugations.fill(0);
    state.settings.IncludedTenses.fill(0);
    for (int c : {0, 7}) state.settings.IncludedConjugations[c] = -1;
    for (int t : {0, 10}) state.settings.IncludedTenses[t] = -1;
  }
  void PushQuestion(int conjugation, int slot) {
    random().Push(0.0);
    random().Push(ScriptedRandom::For(conjugation - 1, 8));
    random().Push(slot / 126.0);
  }
  std::unique_ptr<VerbQuizExercise> exercise;
};

// One noun per class the quiz draws, stems as read with vowel length hidden.
struct NounQuizWorld : verbarium::testing::WindowWorld {
  NounQuizWorld() {
    state.settings.ShowVowelLength = verbarium::base::kOff;
    auto add = [this](int c, verbarium::base::NounEntry noun) {
      state.lexicon.Nouns[c][++state.lexicon.NounCount[c]] = std::move(noun);
    };
    add(1, {"f", "puell", "", "girl", "", "", ""});
    add(2, {"m", "hort", "", "garden", "", "", ""});
    add(3, {"m", "ag", "", "field", "", "", ""});
    add(4, {"n", "don", "", "gift", "", "", ""});
    add(8, {"m", "sermo", "sermon", "speech", "", "", ""});
    add(9, {"n", "corpus", "", "body", "", "", ""});
    add(6, {"n", "corn", "", "horn", "", "", ""});
    add(7, {"f", "r", "", "thing", "", "", ""});
    exercise = std::make_unique<NounQuizExercise>(services);
  }
  void Script(int noun_class, int slot) {
    random().Push(ScriptedRandom::For(noun_class - 1, kNounQuizClasses));
    random().Push(ScriptedRandom::For(slot, kNounQuizSlots));
    for (int c = 0; c < 9; ++c) random().Push(0.0);
  }
  std::unique_ptr<NounQuizExercise> exercise;
};

void Tick(NounQuiz& quiz, std::initializer_list<int> case_slots) {
  for (int slot : case_slots) quiz.CaseCheck(slot).setChecked(true);
}

struct VocabWorld : verbarium::testing::WindowWorld {
  VocabWorld() : exercise(services) {
    std::ofstream(state.File("ll-vcab.lst"), std::ios::binary)
        << "amicus,friend,from amo\r\naqua,water,aquarium\r\n";
  }
  verbarium::vocab::VocabExercise exercise;
};

bool Answer(VocabWorld& world, verbarium::vocab::Vcabtester& test, const QString& answer) {
  test.VcabAnswer->setText(answer);
  QTest::mouseClick(test.VcabtesterOK, Qt::LeftButton);
  return Settled(world);
}

}  // namespace

class VerdictStoreTest : public QObject {
  Q_OBJECT

 private slots:
  // Wrong, then "?" and right on the same box, then the next box right: each kept with
  // the noun's class, its nominative without colons and the slot.
  void declensionVerdictsAreKept() {
    DeclensionWorld world;
    world.services.OpenProgress();
    QPointer<Declination> drill = world.Start();
    QVERIFY(drill);
    QLineEdit& nominative = drill->DeclText(0);
    Answer(world, *drill, nominative, "puela");
    QTRY_COMPARE(drill->focusWidget(), &nominative);
    QTest::keyClicks(&nominative, "?");
    // "?" typed into a box shows the answer from the event loop.
    QCoreApplication::processEvents();
    QTRY_VERIFY(nominative.text().isEmpty() && !nominative.isReadOnly());
    Type(nominative, "puella");
    QVERIFY(Settled(world));
    Answer(world, *drill, drill->DeclText(1), "puellae");
    Answer(world, *drill, drill->DeclText(2), "puellis");

    const Item nom{Kind::kDeclension, "1", "puella", "nom.sg", ""};
    Compare(world.state.folder,
            {{nom, "puella", "puela", false, false, true},
             {nom, "puella", "puella", true, true, true},
             {{Kind::kDeclension, "1", "puella", "gen.sg", ""}, "puellae", "puellae", true,
              false, true},
             {{Kind::kDeclension, "1", "puella", "dat.sg", ""}, "puellae", "puellis", false,
              false, true}});
    // puela drops a letter of puella; puellis is the dative and ablative plural.
    const std::vector<progress::Verdict> kept = Verdicts(world.state.folder);
    QCOMPARE(kept[0].diagnosis, std::optional<std::string>("one_letter"));
    QCOMPARE(kept[3].diagnosis, std::optional<std::string>("other_cell"));
    QCOMPARE(kept[3].diagnosis_cells, std::string("dat.pl,abl.pl"));
  }

  // Keep My Progress off: the verdicts are served, nothing is written.
  void offNothingIsWritten() {
    DeclensionWorld world;
    world.state.preferences.keep_progress = false;
    world.services.OpenProgress();
    QPointer<Declination> drill = world.Start();
    QVERIFY(drill);
    Answer(world, *drill, drill->DeclText(0), "puella");
    QCOMPARE(world.services.score().RightCount, 1);
    QVERIFY(!std::filesystem::exists(world.state.File(progress::kStoreFileName)));
  }

  // The group and the cell; a box answered right after a wrong answer.
  void pronounVerdictsAreKept() {
    PronounWorld world;
    world.services.OpenProgress();
    QPointer<PronounSingular> drill = world.Start();
    QVERIFY(drill);
    Answer(world, *drill, drill->Pronoun(1), "ego:");
    Answer(world, *drill, drill->Pronoun(1), "ego");
    Answer(world, *drill, drill->Pronoun(2), "tu:");

    const Item ego{Kind::kPronouns, "1", "", "c1.nom.sg", ""};
    Compare(world.state.folder, {{ego, "ego", "ego:", false, false, true},
                                 {ego, "ego", "ego", true, false, true},
                                 {{Kind::kPronouns, "1", "", "c2.nom.sg", ""}, "tu:", "tu:", true,
                                  false, true}});
  }

  // The conjugation, the infinitive, the tense and the person; vowel length hidden.
  void conjugationVerdictsAreKept() {
    ConjugationWorld world;
    world.services.OpenProgress();
    QPointer<Conjugation> drill = world.Start();
    QVERIFY(drill);
    Answer(world, *drill, drill->ConjText(0), "amao");
    Answer(world, *drill, drill->ConjText(0), "amo");
    Answer(world, *drill, drill->ConjText(1), "amas");

    const Item amo{Kind::kConjugation, "1", "amare", "t01.1sg", ""};
    Compare(world.state.folder, {{amo, "amo", "amao", false, false, false},
                                 {amo, "amo", "amo", true, false, false},
                                 {{Kind::kConjugation, "1", "amare", "t01.2sg", ""}, "amas",
                                  "amas", true, false, false}});
  }

  // The shown form, the drawn reading and the one chosen, kept as the question was judged
  // although a right answer draws the next one at once; the endings always marked.
  void verbQuizVerdictsAreKept() {
    VerbQuizWorld world;
    world.services.OpenProgress();
    world.PushQuestion(8, 62);  // fer: second person singular imperative
    world.exercise = std::make_unique<VerbQuizExercise>(world.services);
    world.services.Open(*world.exercise);
    Probatio& probatio = *world.exercise->probatio();
    QCOMPARE(probatio.findChild<QLabel*>("QuizItem")->text(), QString("fer"));
    auto& conj = *probatio.findChild<QComboBox*>("QuizConjList");
    auto& tense = *probatio.findChild<QComboBox*>("QuizTenseList");
    auto* ok = probatio.findChild<QPushButton*>("QuizOK");
    probatio.findChild<QRadioButton*>("QuizSecond")->setChecked(true);
    conj.setCurrentIndex(1);  // Ferre
    // "?" marks the one verdict after it: the wrong one, not the right one that follows.
    QTest::mouseClick(probatio.findChild<QLabel*>("QuizQuestion"), Qt::LeftButton);
    QTest::qWait(100);  // the press is queued; the answer shows for the delay (none here)
    ok->click();
    QVERIFY(Settled(world));
    tense.setCurrentIndex(1);  // Imperative
    world.PushQuestion(1, 1);
    ok->click();
    QVERIFY(Settled(world));

    const std::string imperative = "2nd Person Sing., Imperative, Ferre";
    Compare(world.state.folder,
            {{{Kind::kVerbQuiz, "8", "fer", "t11.2sg", "8 t01.2sg"}, imperative,
              "2nd Person Sing., Present Indicative, Ferre", false, true, true},
             {{Kind::kVerbQuiz, "8", "fer", "t11.2sg", "8 t11.2sg"}, imperative, imperative, true,
              false, true}});
  }

  // The shown form, the drawn class and slot, the declension and the cases chosen; vowel
  // length as the setting shows it (off here: the stems unmarked).
  void nounQuizVerdictsAreKept() {
    NounQuizWorld world;
    world.services.OpenProgress();
    world.Script(1, 1);
    world.services.Open(*world.exercise);
    NounQuiz& quiz = *world.exercise->quiz();
    QCOMPARE(quiz.NounQuizForm().text(), QString("puellae"));
    auto* ok = quiz.findChild<QPushButton*>("NQOK");
    Tick(quiz, {1});
    ok->click();
    QVERIFY(Settled(world));
    Tick(quiz, {2, 5});
    world.Script(2, 0);
    ok->click();
    QVERIFY(Settled(world));

    const std::string identification = "First Declension:singular Genitive Dative Plural Nominative";
    Compare(world.state.folder,
            {{{Kind::kNounQuiz, "1", "puellae", "gen.sg", "First Declension: gen.sg"},
              identification, "First Declension:singular Genitive", false, false, false},
             {{Kind::kNounQuiz, "1", "puellae", "gen.sg",
               "First Declension: gen.sg dat.sg nom.pl"},
              identification, "First Declension:singular Genitive Dative Plural Nominative", true,
              false, false}});
  }

  // The list file's name, the word, the translation and the side asked; "?" before the
  // right answer; no marks of the program's own.
  void vocabularyVerdictsAreKept() {
    VocabWorld world;
    world.services.OpenProgress();
    world.services.Open(world.exercise);
    QPointer<verbarium::vocab::Vcabtester> test = world.exercise.tester();
    QVERIFY(test);
    QVERIFY(Answer(world, *test, "Friend"));
    test->VcabAnswer->setText("?");
    QTest::mouseClick(test->VcabtesterOK, Qt::LeftButton);
    QTRY_VERIFY(!test->VcabAnswer->isReadOnly() && test->VcabAnswer->text().isEmpty());
    QVERIFY(Answer(world, *test, "friend"));
    QCOMPARE(test->VcabHint->text(), QString("aqua"));
    QVERIFY(Answer(world, *test, "water"));

    const Item amicus{Kind::kVocabulary, "ll-vcab.lst", "amicus", "translation", "friend"};
    Compare(world.state.folder,
            {{amicus, "friend", "Friend", false, false, false},
             {amicus, "friend", "friend", true, true, false},
             {{Kind::kVocabulary, "ll-vcab.lst", "aqua", "translation", "water"}, "water",
              "water", true, false, false}});
  }
};

QTEST_MAIN(VerdictStoreTest)
#include "verdict_store_test.moc"
