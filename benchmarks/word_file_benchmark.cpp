// A course's word file of 5,000 entries (nouns, adjectives and verbs in 50 lessons) read
// whole, as "My Words" reads it after its window shows; and a lesson's words turned into
// the questions of the declension and conjugation drills.
#include <benchmark/benchmark.h>

#include <string>

#include "drills/my_words/word_drill.h"
#include "words/entry.h"
#include "words/word_file.h"

namespace {

using namespace verbarium;

std::string CourseFile() {
  static const char* const kEntries[] = {
      "puella, -ae f. = girl | de: Mädchen",       "servus, -i: m. = slave",
      "re:x, re:gis m. = king",                     "mare, maris n. = sea",
      "manus, -u:s f. = hand",                      "re:s, rei: f. = thing",
      "bonus, -a, -um = good",                      "omnis, omne = every",
      "a:cer, a:cris, a:cre = sharp",               "fe:li:x, -i:cis = happy",
      "amo:, ama:re, ama:vi:, ama:tum = love",      "moneo:, mone:re, monui:, monitum = warn",
      "rego:, regere, re:xi:, re:ctum = rule",      "capio:, capere, ce:pi:, captum = take",
      "audio:, audi:re, audi:vi:, audi:tum = hear", "hortor, horta:ri:, horta:tus sum = urge",
      "sequor, sequi:, secu:tus sum = follow",      "sum, esse, fui:, futu:rus = be",
      "fero:, ferre, tuli:, la:tum = carry",        "eo:, i:re, ii:, itum = go",
  };
  std::string text;
  for (int lesson = 0; lesson < 50; ++lesson) {
    text += "# Lesson " + std::to_string(lesson + 1) + "\n";
    for (int i = 0; i < 100; ++i) text += std::string(kEntries[(lesson + i) % 20]) + "\n";
  }
  return text;
}

void BM_ReadCourseFile(benchmark::State& state) {
  const std::string text = CourseFile();
  for (auto _ : state) {
    words::WordFile file = words::ParseWordFile(text, "course");
    benchmark::DoNotOptimize(file.words.size());
  }
}
BENCHMARK(BM_ReadCourseFile)->Unit(benchmark::kMillisecond);

void BM_LessonQuestions(benchmark::State& state) {
  const words::WordFile file = words::ParseWordFile(CourseFile(), "course");
  const auto lesson = file.WordsOf({"Lesson 1"});
  drills::WordDrillChoice declension;
  drills::WordDrillChoice conjugation;
  conjugation.kind = drills::WordDrillKind::kConjugation;
  for (auto _ : state) {
    std::size_t count = 0;
    for (const paradigm::Word* word : lesson) {
      const paradigm::Paradigm p = words::Inflect(*word);
      count += drills::BuildWordQuestions(p, word->kind == paradigm::WordKind::Verb ? conjugation
                                                                                     : declension,
                                          base::Language::English, ":")
                   .size();
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_LessonQuestions)->Unit(benchmark::kMillisecond);

}  // namespace
