#include "app/exercises.h"

#include <memory>
#include <vector>

#include "drills/conjugation/conjugation_exercise.h"
#include "drills/declension/declension_exercise.h"
#include "drills/my_words/my_words_exercise.h"
#include "drills/noun_quiz/noun_quiz_exercise.h"
#include "drills/pronouns/pronoun_exercise.h"
#include "drills/session.h"
#include "drills/verb_quiz/verb_quiz_exercise.h"
#include "editors/manager_exercise.h"
#include "paradigm/word.h"
#include "reference/class_report_window.h"
#include "reference/progress_window_exercise.h"
#include "reference/tables_exercise.h"
#include "vocab/list_words.h"
#include "vocab/vcabtester.h"
#include "vocab/vocab_exercise.h"
#include "words/entry.h"

namespace verbarium::app {

// The one place the exercises are registered: one line each.
Exercises::Exercises(drills::Session& session, MainMenu& main_menu)
    : session_(session), main_menu_(main_menu) {
  Add(Exercise::Declension, std::make_unique<drills::DeclensionExercise>(session));
  Add(Exercise::Conjugation, std::make_unique<drills::ConjugationExercise>(session));
  Add(Exercise::Pronouns, std::make_unique<drills::PronounExercise>(session));
  // The words of the lessons last started in My Words, inflected once, which the quizzes
  // may draw from; their meanings in the interface language, for the noun quiz's gloss.
  auto chosen_words = std::make_shared<std::vector<paradigm::Paradigm>>();
  const auto chosen_of = [chosen_words, &state = session.state()](paradigm::WordKind kind) {
    return [chosen_words, kind, &state] {
      const base::Language language = base::LanguageOf(state.settings);
      std::vector<paradigm::Paradigm> paradigms;
      for (const paradigm::Paradigm& paradigm : *chosen_words) {
        if (paradigm.word.kind != kind) continue;
        paradigms.push_back(paradigm);
        paradigms.back().word.meaning.english = paradigm.word.meaning.For(language);
      }
      return paradigms;
    };
  };
  Add(Exercise::Quiz,
      std::make_unique<drills::VerbQuizExercise>(session, chosen_of(paradigm::WordKind::Verb)));
  Add(Exercise::NounQuiz,
      std::make_unique<drills::NounQuizExercise>(session, chosen_of(paradigm::WordKind::Noun)));
  Add(Exercise::NounManager, editors::MakeNounManagerExercise(session.state()));
  Add(Exercise::VerbManager, editors::MakeVerbManagerExercise(session.state()));
  Add(Exercise::Vocabulary, std::make_unique<vocab::VocabExercise>(session));
  Add(Exercise::ListEditor, vocab::ListEditorCommand(*Of(Exercise::Vocabulary)));
  Add(Exercise::Tables, std::make_unique<reference::TablesExercise>(session.state()));
  drills::MyWordsServices my_words = MyWordsServices();
  my_words.lessons_chosen = [chosen_words](const std::vector<paradigm::Word>& words) {
    chosen_words->clear();
    for (const paradigm::Word& word : words) chosen_words->push_back(words::Inflect(word));
  };
  Add(Exercise::MyWords, std::make_unique<drills::MyWordsExercise>(session, std::move(my_words)));
  Add(Exercise::Progress, std::make_unique<reference::ProgressExercise>(session.state()));
  Add(Exercise::ExportProgress,
      std::make_unique<reference::ProgressExportExercise>(session.state()));
  Add(Exercise::ClassReport, std::make_unique<reference::ClassReportExercise>(session.state()));
  main_menu_.SetEndGuard([this](const std::function<void()>& resume) {
    for (const auto& [command, exercise] : exercises_) {
      if (!exercise->MayEnd(resume)) return false;
    }
    return true;
  });
}

// What "My Words" takes from the vocabulary side: lists opened as words, and the
// vocabulary test over the meanings of the chosen words.
drills::MyWordsServices Exercises::MyWordsServices() {
  drills::MyWordsServices services;
  base::AppState& state = session_.state();
  services.open_words = [&state](const std::filesystem::path& path) {
    return vocab::OpenAsWords(path, base::LanguageOf(state.settings));
  };
  services.drill_meanings = [this](const std::vector<std::pair<std::string, std::string>>& cards,
                                    const std::filesystem::path& file) {
    auto* exercise = static_cast<vocab::VocabExercise*>(Of(Exercise::Vocabulary));
    if (exercise == nullptr) return;
    vocab::VocabSource source;
    source.found = true;
    source.name = file.filename().string();
    for (const auto& [word, meaning] : cards) source.cards.push_back({word, meaning, ""});
    session_.Open(*exercise);
    if (vocab::Vcabtester* tester = exercise->tester()) tester->LoadCards(std::move(source), file);
    auto* my_words = static_cast<drills::MyWordsExercise*>(Of(Exercise::MyWords));
    exercise->ReturnTo(my_words != nullptr ? my_words->window() : nullptr);
  };
  return services;
}

Exercises::~Exercises() {
  main_menu_.SetEndGuard({});
  for (auto& [command, exercise] : exercises_) main_menu_.SetExerciseOpener(command, {});
  // The exercises' windows go before the session's feedback windows they registered with.
  exercises_.clear();
}

drills::Exercise* Exercises::Of(Exercise command) const {
  for (const auto& [which, exercise] : exercises_) {
    if (which == command) return exercise.get();
  }
  return nullptr;
}

void Exercises::Add(Exercise command, std::unique_ptr<drills::Exercise> exercise) {
  drills::Exercise& opened = *exercise;
  exercises_.emplace_back(command, std::move(exercise));
  main_menu_.SetExerciseOpener(command, [this, &opened] { session_.Open(opened); });
}

}  // namespace verbarium::app
