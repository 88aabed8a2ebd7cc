#include "drills/my_words/word_drill.h"

#include <algorithm>
#include <tuple>

#include "paradigm/lexicon_words.h"
#include "words/entry.h"
#include "words/entry_text.h"

namespace verbarium::drills {
namespace {

using paradigm::Case;
using paradigm::Degree;
using paradigm::Features;
using paradigm::Gender;
using paradigm::Mood;
using paradigm::Number;
using paradigm::Person;
using paradigm::Tense;
using paradigm::Verbal;
using paradigm::Voice;
using paradigm::WordKind;

// The case order of the box drills, the vocative and the locative after the ablative.
int CaseRank(Case c, base::CaseOrder order) {
  switch (c) {
    case Case::Nominative: return 0;
    case Case::Genitive: return order == base::CaseOrder::kNAGDAb ? 2 : 1;
    case Case::Dative: return order == base::CaseOrder::kNAGDAb ? 3 : 2;
    case Case::Accusative: return order == base::CaseOrder::kNAGDAb ? 1 : 3;
    case Case::Ablative: return 4;
    case Case::Vocative: return 5;
    case Case::Locative: return 6;
    case Case::None: break;
  }
  return 7;
}

int GenderRank(Gender g) { return static_cast<int>(g); }
int DegreeRank(Degree d) { return d == Degree::None ? 1 : static_cast<int>(d); }

// An adjective's cell as the case slot of the drills (N G D A Ab by number), so that the
// diagnosis names another case of the same gender and degree.
std::optional<drills::Cell> AdjectiveDiagnosisCell(const Features& f) {
  int c = -1;
  switch (f.grammatical_case) {
    case Case::Nominative: c = 0; break;
    case Case::Genitive: c = 1; break;
    case Case::Dative: c = 2; break;
    case Case::Accusative: c = 3; break;
    case Case::Ablative: c = 4; break;
    default: return std::nullopt;
  }
  if (f.number == Number::None) return std::nullopt;
  return NounCell(c + (f.number == Number::Plural ? 5 : 0));
}

std::string Marked(std::string_view form, std::string_view mark) {
  return mark.empty() ? words::WithoutLength(form) : std::string(form);
}

std::vector<std::string> MarkedForms(const std::vector<std::string>& forms, std::string_view mark) {
  std::vector<std::string> out;
  for (const std::string& form : forms) {
    std::string marked = Marked(form, mark);
    if (std::find(out.begin(), out.end(), marked) == out.end()) out.push_back(std::move(marked));
  }
  return out;
}

// A deponent's passive forms are its active ones (a semi-deponent's perfect): either voice
// asks all of its forms.
bool Takes(const Features& f, const WordDrillChoice& choice, WordKind kind, bool deponent) {
  switch (choice.kind) {
    case WordDrillKind::kDeclension:
      return kind == WordKind::Noun && f.grammatical_case != Case::None;
    case WordDrillKind::kAdjectives:
      if (kind != WordKind::Adjective || f.verbal != Verbal::None) return false;
      if (choice.gender != Gender::None && f.gender != choice.gender) return false;
      return choice.comparison || f.degree == Degree::Positive || f.degree == Degree::None;
    case WordDrillKind::kConjugation:
      if (kind != WordKind::Verb || f.verbal != Verbal::None) return false;
      if (deponent) {
        if (!choice.active && !choice.passive) return false;
      } else {
        if (f.voice == Voice::Active && !choice.active) return false;
        if (f.voice == Voice::Passive && !choice.passive) return false;
      }
      return choice.tenses.empty() ||
             std::find(choice.tenses.begin(), choice.tenses.end(),
                       TenseMood{f.tense, f.mood}) != choice.tenses.end();
    case WordDrillKind::kVerbals:
      if (kind != WordKind::Verb || f.verbal == Verbal::None || f.verbal == Verbal::Adverb)
        return false;
      // A participle or gerundive is asked in its dictionary form, the nominative
      // singular masculine; its other cases are an adjective's declension.
      if (f.verbal == Verbal::Participle || f.verbal == Verbal::Gerundive)
        return f.grammatical_case == Case::Nominative && f.number == Number::Singular &&
               f.gender == Gender::Masculine;
      return true;
    case WordDrillKind::kPrincipalParts:
    case WordDrillKind::kMeanings:
    case WordDrillKind::kWeakForms:
      break;
  }
  return false;
}

WordQuestion Base(const paradigm::Word& word, base::Language language, std::string_view mark) {
  WordQuestion q;
  q.kind = word.kind;
  q.lemma = Marked(word.lemma, mark);
  q.headword = Marked(word.headword, mark);
  q.meaning = word.meaning.For(language);
  return q;
}

// The first cell whose features satisfy `test`, holding a form.
template <typename Test>
const paradigm::Cell* CellWhere(const paradigm::Paradigm& p, Test test) {
  for (const paradigm::Cell& cell : p.cells)
    if (!cell.forms.empty() && test(cell.features)) return &cell;
  return nullptr;
}

std::string GenderText(const std::vector<Gender>& genders) {
  std::string text;
  for (const Gender g : genders) {
    if (!text.empty()) text += "/";
    text += g == Gender::Masculine ? "m." : g == Gender::Feminine ? "f." : "n.";
  }
  return text;
}

// The principal parts after the first: a noun's genitive and gender, an adjective's
// other nominatives (or its genitive, for one ending), a verb's other parts.
std::vector<WordQuestion> PrincipalParts(const paradigm::Paradigm& p, base::Language language,
                                         std::string_view mark) {
  std::vector<WordQuestion> out;
  const paradigm::Word& word = p.word;
  auto part = [&](const char* name, const paradigm::Cell* cell) {
    if (cell == nullptr) return;
    WordQuestion q = Base(word, language, mark);
    q.part = name;
    q.cell = std::string("pp.") + name;
    q.features = cell->features;
    q.accepted = MarkedForms(cell->forms, mark);
    out.push_back(std::move(q));
  };
  if (word.kind == WordKind::Noun) {
    const Number number = word.Has("pl. only") ? Number::Plural : Number::Singular;
    part("genitive", CellWhere(p, [&](const Features& f) {
           return f.grammatical_case == Case::Genitive && f.number == number;
         }));
    if (!word.genders.empty()) {
      WordQuestion q = Base(word, language, mark);
      q.part = "gender";
      q.cell = "pp.gender";
      q.accepted = {GenderText(word.genders)};
      if (word.genders.size() == 2) q.accepted.push_back("c.");
      out.push_back(std::move(q));
    }
  } else if (word.kind == WordKind::Adjective) {
    auto nominative = [&](Gender g) {
      return CellWhere(p, [&](const Features& f) {
        return f.verbal == Verbal::None && f.grammatical_case == Case::Nominative &&
               f.number == Number::Singular && f.gender == g &&
               (f.degree == Degree::Positive || f.degree == Degree::None);
      });
    };
    const paradigm::Cell* m = nominative(Gender::Masculine);
    const paradigm::Cell* f = nominative(Gender::Feminine);
    const paradigm::Cell* n = nominative(Gender::Neuter);
    if (m && f && n && m->forms == f->forms && f->forms == n->forms) {
      part("genitive", CellWhere(p, [&](const Features& x) {
             return x.verbal == Verbal::None && x.grammatical_case == Case::Genitive &&
                    x.number == Number::Singular && x.gender == Gender::Masculine &&
                    (x.degree == Degree::Positive || x.degree == Degree::None);
           }));
    } else {
      if (m && f && m->forms != f->forms) part("feminine", f);
      part("neuter", n);
    }
  } else if (word.kind == WordKind::Verb) {
    const bool deponent = word.Has("deponent") || word.Has("semi-deponent");
    part("infinitive", CellWhere(p, [&](const Features& f) {
           return f.verbal == Verbal::Infinitive && f.tense == Tense::Present &&
                  f.voice == (word.Has("deponent") ? Voice::Passive : Voice::Active);
         }));
    part("perfect", CellWhere(p, [&](const Features& f) {
           return f.verbal == Verbal::None && f.tense == Tense::Perfect &&
                  f.mood == Mood::Indicative && f.person == Person::First &&
                  f.number == Number::Singular &&
                  f.voice == (deponent ? Voice::Passive : Voice::Active);
         }));
    if (!deponent) {
      const paradigm::Cell* supine = CellWhere(p, [](const Features& f) {
        return f.verbal == Verbal::Supine && f.grammatical_case == Case::Accusative;
      });
      if (supine == nullptr) {
        supine = CellWhere(p, [](const Features& f) {
          return f.verbal == Verbal::Participle && f.tense == Tense::Future &&
                 f.voice == Voice::Active && f.grammatical_case == Case::Nominative &&
                 f.number == Number::Singular && f.gender == Gender::Masculine;
        });
      }
      part("supine", supine);
    }
  }
  return out;
}

}  // namespace

bool DrillTakes(WordDrillKind kind, WordKind word) {
  switch (kind) {
    case WordDrillKind::kDeclension: return word == WordKind::Noun;
    case WordDrillKind::kAdjectives: return word == WordKind::Adjective;
    case WordDrillKind::kConjugation:
    case WordDrillKind::kVerbals: return word == WordKind::Verb;
    case WordDrillKind::kPrincipalParts:
    case WordDrillKind::kMeanings:
    case WordDrillKind::kWeakForms: return word != WordKind::Pronoun;
  }
  return false;
}

std::vector<WordQuestion> BuildWordQuestions(const paradigm::Paradigm& given,
                                             const WordDrillChoice& choice,
                                             base::Language language, std::string_view mark) {
  // Every form as the student types it: without vowel length, without the colons.
  auto stripped = std::make_shared<paradigm::Paradigm>(given);
  if (mark.empty()) {
    for (paradigm::Cell& cell : stripped->cells)
      for (std::string& form : cell.forms) form = words::WithoutLength(form);
  }
  const std::shared_ptr<const paradigm::Paradigm> source = stripped;
  const paradigm::Paradigm& p = *source;
  if (choice.kind == WordDrillKind::kPrincipalParts) return PrincipalParts(p, language, mark);
  std::vector<const paradigm::Cell*> cells;
  for (const paradigm::Cell& cell : p.cells)
    if (!cell.forms.empty() && Takes(cell.features, choice, p.word.kind,
                                     p.word.Has("deponent") || p.word.Has("semi-deponent")))
      cells.push_back(&cell);
  // Nouns and adjectives in the case order: by degree, then number, then case, the three
  // genders side by side in each case.
  if (choice.kind == WordDrillKind::kDeclension || choice.kind == WordDrillKind::kAdjectives) {
    std::stable_sort(cells.begin(), cells.end(), [&](const paradigm::Cell* a, const paradigm::Cell* b) {
      auto key = [&](const Features& f) {
        return std::tuple(DegreeRank(f.degree), static_cast<int>(f.number),
                          CaseRank(f.grammatical_case, choice.case_order), GenderRank(f.gender));
      };
      return key(a->features) < key(b->features);
    });
  }
  std::vector<WordQuestion> out;
  for (const paradigm::Cell* cell : cells) {
    WordQuestion q = Base(p.word, language, mark);
    q.features = cell->features;
    q.cell = paradigm::CellKey(cell->features);
    q.accepted = MarkedForms(cell->forms, mark);
    q.source = source;
    q.diagnosis_cell = p.word.kind == WordKind::Adjective ? AdjectiveDiagnosisCell(q.features)
                                                         : DrillCellOf(q.features);
    out.push_back(std::move(q));
  }
  return out;
}

drills::Paradigm DiagnosisOf(const WordQuestion& q) {
  if (!q.diagnosis_cell || !q.source) return {};
  if (q.kind != WordKind::Adjective) return DiagnosisParadigm(*q.source, q.features);
  drills::Paradigm d;
  for (const paradigm::Cell& other : q.source->cells) {
    const Features& f = other.features;
    if (f.gender != q.features.gender || f.degree != q.features.degree ||
        f.verbal != q.features.verbal)
      continue;
    if (const auto c = AdjectiveDiagnosisCell(f))
      for (const std::string& form : other.forms) d.drilled.push_back({*c, form});
  }
  return d;
}

progress::Item WordItem(const WordQuestion& q) {
  progress::Item item;
  item.exercise = q.kind == WordKind::Verb ? progress::Exercise::kConjugation
                                           : progress::Exercise::kDeclension;
  item.paradigm = q.kind == WordKind::Verb        ? "words verb"
                  : q.kind == WordKind::Adjective ? "words adjective"
                                                  : "words noun";
  item.word = progress::WithoutColons(q.lemma);
  item.cell = q.cell;
  return item;
}

namespace {

const paradigm::Word* WordOfItem(const progress::Item& item,
                                 const std::vector<const paradigm::Word*>& words) {
  if (!item.paradigm.starts_with("words ")) return nullptr;
  for (const paradigm::Word* word : words) {
    const char* kind = word->kind == WordKind::Verb        ? "words verb"
                       : word->kind == WordKind::Adjective ? "words adjective"
                                                           : "words noun";
    if (item.paradigm == kind && progress::WithoutColons(word->lemma) == item.word) return word;
  }
  return nullptr;
}

}  // namespace

bool ItemOfWords(const progress::Item& item, const std::vector<const paradigm::Word*>& words) {
  return WordOfItem(item, words) != nullptr;
}

std::optional<WordQuestion> QuestionOfItem(const progress::Item& item,
                                           const std::vector<const paradigm::Word*>& words,
                                           base::Language language, std::string_view mark) {
  const paradigm::Word* word = WordOfItem(item, words);
  if (word == nullptr) return std::nullopt;
  const paradigm::Paradigm p = words::Inflect(*word);
  // The drill that asks the cell: its code says which.
  WordDrillChoice choice;
  if (item.cell.starts_with("pp.")) {
    choice.kind = WordDrillKind::kPrincipalParts;
  } else if (word->kind == WordKind::Noun) {
    choice.kind = WordDrillKind::kDeclension;
  } else if (word->kind == WordKind::Adjective) {
    choice.kind = WordDrillKind::kAdjectives;
    choice.comparison = true;
  } else {
    // A finite cell or a verbal: every finite tense, and then the verbals.
    choice.kind = WordDrillKind::kConjugation;
    for (const WordQuestion& q : BuildWordQuestions(p, choice, language, mark))
      if (q.cell == item.cell) return q;
    choice.kind = WordDrillKind::kVerbals;
  }
  for (WordQuestion& q : BuildWordQuestions(p, choice, language, mark))
    if (q.cell == item.cell) return std::move(q);
  return std::nullopt;
}

std::vector<TenseMood> ChoosableTenses() {
  return {
      {Tense::Present, Mood::Indicative},     {Tense::Imperfect, Mood::Indicative},
      {Tense::Future, Mood::Indicative},      {Tense::Perfect, Mood::Indicative},
      {Tense::Pluperfect, Mood::Indicative},  {Tense::FuturePerfect, Mood::Indicative},
      {Tense::Present, Mood::Subjunctive},    {Tense::Imperfect, Mood::Subjunctive},
      {Tense::Perfect, Mood::Subjunctive},    {Tense::Pluperfect, Mood::Subjunctive},
      {Tense::Present, Mood::Imperative},     {Tense::Future, Mood::Imperative},
  };
}

WordsDrill::WordsDrill(std::vector<WordQuestion> questions) : questions_(std::move(questions)) {
  if (questions_.empty()) Quit();
}

Verdict WordsDrill::Judge(std::string_view entry) {
  if (state() != DrillState::kAsking) return Verdict::kNone;
  for (const std::string& form : Current().accepted) {
    if (Matches(entry, form)) return JudgeOnce(entry, form, verdict_given_);
  }
  return JudgeOnce(entry, AskedAnswer(), verdict_given_);
}

bool WordsDrill::AfterRight() {
  if (state() != DrillState::kJudging) return Done();
  verdict_given_ = false;
  if (current_ + 1 >= questions_.size()) {
    MoveOn(DrillState::kDone);
    return true;
  }
  ++current_;
  MoveOn(DrillState::kAsking);
  return false;
}

}  // namespace verbarium::drills
