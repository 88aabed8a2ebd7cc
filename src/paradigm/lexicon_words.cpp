#include "paradigm/lexicon_words.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/irregular_verbs.h"
#include "paradigm/pronouns.h"

namespace verbarium::paradigm {
namespace {

constexpr std::array<Tense, 6> kIndicativeTenses = {Tense::Present,    Tense::Imperfect,
                                                    Tense::Future,     Tense::Perfect,
                                                    Tense::Pluperfect, Tense::FuturePerfect};
constexpr std::array<Tense, 4> kSubjunctiveTenses = {Tense::Present, Tense::Imperfect,
                                                     Tense::Perfect, Tense::Pluperfect};

Person PersonOf(int person) { return static_cast<Person>((person - 1) % 3 + 1); }
Number NumberOf(int person) { return person <= 3 ? Number::Singular : Number::Plural; }

// The declension a noun class belongs to.
int DeclensionOf(int noun_class) {
  constexpr std::array<int, kNounClassRows> kDeclension = {0, 1, 2, 2, 2, 4, 4, 5, 3, 3};
  return noun_class >= 1 && noun_class < kNounClassRows ? kDeclension[noun_class] : 0;
}

std::vector<Gender> GendersOf(std::string_view text) {
  std::vector<Gender> genders;
  for (char c : text) {
    if (c == 'm') genders.push_back(Gender::Masculine);
    if (c == 'f') genders.push_back(Gender::Feminine);
    if (c == 'n') genders.push_back(Gender::Neuter);
  }
  return genders;
}

void AddCell(Paradigm& paradigm, const Features& features, std::string_view shown) {
  paradigm.cells.push_back({features, CellForms(shown)});
}

// A verb's 126 cells in the drills' order of tenses, those with a form.
void AddVerbCells(Paradigm& paradigm, const std::array<std::string, kVerbSlots>& forms) {
  for (int tense = 1; tense <= kTenseCount; ++tense) {
    for (int person = 1; person <= kPersonCount; ++person) {
      const std::string& form = forms[VerbSlot(tense, person)];
      if (!form.empty()) AddCell(paradigm, VerbSlotFeatures(tense, person), form);
    }
  }
}

// The English words of a verb's gloss: "love, loved, loved, loving".
std::string JoinedGloss(const std::vector<std::string>& words) {
  std::string gloss;
  for (const std::string& w : words) {
    if (w.empty()) continue;
    if (!gloss.empty()) gloss += ", ";
    gloss += w;
  }
  return gloss;
}

}  // namespace

Features CaseSlotFeatures(int slot) {
  Features features;
  if (slot < 0 || slot >= kCaseSlots) return features;
  features.grammatical_case = static_cast<Case>(slot % 5 + 1);
  features.number = slot < 5 ? Number::Singular : Number::Plural;
  return features;
}

Features VerbSlotFeatures(int tense, int person) {
  Features features;
  if (tense < 1 || tense > kTenseCount) return features;
  const bool passive = tense > kImperative;
  const int t = passive ? tense - kImperative : tense;
  features.voice = passive ? Voice::Passive : Voice::Active;
  if (tense == kImperative) {
    features.tense = Tense::Present;
    features.mood = Mood::Imperative;
  } else if (t <= 6) {
    features.tense = kIndicativeTenses[static_cast<std::size_t>(t - 1)];
    features.mood = Mood::Indicative;
  } else {
    features.tense = kSubjunctiveTenses[static_cast<std::size_t>(t - 7)];
    features.mood = Mood::Subjunctive;
  }
  if (person >= 1 && person <= kPersonCount) {
    features.person = PersonOf(person);
    features.number = NumberOf(person);
  }
  return features;
}

Features PronounCellFeatures(int group_base, int column, int row) {
  Features features = CaseSlotFeatures(row - 1);
  if (column < 0 || column > 2) return features;
  if (group_base == 1) {
    features.person = static_cast<Person>(column + 1);
  } else {
    features.gender = static_cast<Gender>(column + 1);
  }
  return features;
}

std::optional<int> CaseSlotOf(const Features& f) {
  if (f.grammatical_case == Case::None || f.grammatical_case > Case::Ablative ||
      f.number == Number::None) {
    return std::nullopt;
  }
  return CaseSlot(static_cast<int>(f.grammatical_case) - 1, f.number == Number::Plural);
}

std::optional<TensePerson> VerbSlotOf(const Features& f) {
  if (f.verbal != Verbal::None || f.mood == Mood::None) return std::nullopt;
  for (int tense = 1; tense <= kTenseCount; ++tense) {
    const Features t = VerbSlotFeatures(tense, 0);
    if (t.tense != f.tense || t.mood != f.mood || t.voice != f.voice) continue;
    if (f.person == Person::None) return TensePerson{tense, 0};
    const int person = static_cast<int>(f.person) + (f.number == Number::Plural ? 3 : 0);
    return TensePerson{tense, person};
  }
  return std::nullopt;
}

std::string CellKey(const Features& f) {
  constexpr std::string_view kCases[] = {"", "nom", "gen", "dat", "acc", "abl", "voc", "loc"};
  constexpr std::string_view kNumbers[] = {"", "sg", "pl"};
  constexpr std::string_view kGenders[] = {"", "m", "f", "n"};
  constexpr std::string_view kDegrees[] = {"", "pos", "comp", "sup"};
  constexpr std::string_view kTenses[] = {"", "pres", "impf", "fut", "perf", "plup", "futp"};
  constexpr std::string_view kMoods[] = {"", "ind", "subj", "imp"};
  constexpr std::string_view kVoices[] = {"", "act", "pass"};
  constexpr std::string_view kVerbals[] = {"", "inf", "part", "ger", "gerv", "sup", "adv"};
  const auto at = [](const auto& codes, auto value) {
    return codes[static_cast<std::size_t>(value)];
  };
  const bool plain = f.gender == Gender::None && f.degree == Degree::None &&
                     f.verbal == Verbal::None && f.person == Person::None;
  if (plain && f.mood == Mood::None) {
    if (const auto slot = CaseSlotOf(f)) {
      return std::string(at(kCases, f.grammatical_case)) + "." +
             std::string(at(kNumbers, f.number));
    }
  }
  if (f.verbal == Verbal::None && f.grammatical_case == Case::None && f.person != Person::None) {
    if (const auto slot = VerbSlotOf(f); slot && slot->person != 0) {
      char text[16];
      std::snprintf(text, sizeof text, "t%02d.%d%s", slot->tense, static_cast<int>(f.person),
                    f.number == Number::Plural ? "pl" : "sg");
      return text;
    }
  }
  std::string key;
  const auto add = [&key](std::string_view code) {
    if (code.empty()) return;
    if (!key.empty()) key += '.';
    key += code;
  };
  add(at(kVerbals, f.verbal));
  add(at(kDegrees, f.degree));
  add(at(kTenses, f.tense));
  add(at(kMoods, f.mood));
  add(at(kVoices, f.voice));
  if (f.person != Person::None) {
    add(std::to_string(static_cast<int>(f.person)) + std::string(at(kNumbers, f.number)));
  } else {
    add(at(kCases, f.grammatical_case));
    add(at(kNumbers, f.number));
  }
  if (f.person != Person::None) add(at(kCases, f.grammatical_case));
  add(at(kGenders, f.gender));
  return key;
}

std::vector<std::string> CellForms(std::string_view shown) {
  if (shown.empty()) return {};
  std::vector<std::string> forms{std::string(shown)};
  // "ama:tus -a -um sum": the participle in -us, its feminine and neuter endings, the
  // form of esse.
  constexpr std::string_view kEndings = " -a -um ";
  const std::size_t at = shown.find(kEndings);
  if (at == std::string_view::npos || at < 2 || shown.substr(at - 2, 2) != "us") return forms;
  const std::string_view stem = shown.substr(0, at - 2);
  const std::string_view rest = shown.substr(at + kEndings.size());
  if (stem.empty() || rest.empty()) return forms;
  for (std::string_view ending : {"us", "a", "um"}) {
    forms.push_back(std::string(stem) + std::string(ending) + " " + std::string(rest));
  }
  return forms;
}

Paradigm NounParadigm(const base::NounEntry* entry, int noun_class, int position,
                      std::string_view mark) {
  Paradigm paradigm;
  Word& word = paradigm.word;
  word.kind = WordKind::Noun;
  word.group = DeclensionOf(noun_class);
  const DeclinedNoun noun = DeclineNoun(entry, noun_class, position, base::Language::English, mark);
  word.headword = noun.forms[0];
  word.principal_parts = {noun.forms[0], noun.forms[CaseSlot(1, false)]};
  word.stems = {noun.main_stem};
  if (!noun.secondary_stem.empty()) word.stems.push_back(noun.secondary_stem);
  if (noun.title != nullptr && std::string_view(noun.title) !=
                                   DeclensionTitleFor(noun_class, false, base::Language::English)) {
    word.varieties.push_back("i-stem");
  }
  const bool built_in = noun_class >= 5 && noun_class <= 7;
  word.origin.source = built_in ? WordOrigin::Source::BuiltIn : WordOrigin::Source::Lexicon;
  if (built_in) {
    const BuiltInNounList list = BuiltInNouns(noun_class);
    if (position >= 1 && position <= list.count) {
      const BuiltInNoun& b = list.nouns[position - 1];
      word.meaning.english = b.english;
      word.meaning.others = {{base::Language::Spanish, b.spanish},
                             {base::Language::German, b.german},
                             {base::Language::Latin, b.latin}};
    }
  } else if (entry != nullptr) {
    word.genders = GendersOf(entry->Gender);
    word.meaning.english = entry->EnglNTrans;
    word.meaning.others = {{base::Language::Spanish, entry->SpanNTrans},
                           {base::Language::French, entry->FrenNTrans},
                           {base::Language::German, entry->GermNTrans}};
  }
  word.lemma = word.principal_parts[0];
  if (!word.principal_parts[1].empty()) word.lemma += ", " + word.principal_parts[1];
  for (int slot = 0; slot < kCaseSlots; ++slot)
    AddCell(paradigm, CaseSlotFeatures(slot), noun.forms[slot]);
  return paradigm;
}

Paradigm VerbParadigm(const base::Lexicon& lexicon, int conjugation, int position,
                      std::string_view mark) {
  Paradigm paradigm;
  Word& word = paradigm.word;
  word.kind = WordKind::Verb;
  word.origin.source = WordOrigin::Source::Lexicon;
  std::array<std::string, kVerbSlots> forms{};
  std::string infinitive;
  if (const auto group = LexiconGroupOf(conjugation)) {
    const int count = std::clamp<int>(lexicon.Count(*group), 0, base::Lexicon::kVerbCapacity);
    if (position < 1 || position > count) return paradigm;
    const base::VerbEntry& entry = lexicon.Verb(*group, position);
    ConjugatedVerb verb = ConjugateVerb(entry, conjugation, mark);
    forms = std::move(verb.forms);
    infinitive = std::move(verb.infinitive);
    word.group = conjugation == kThirdIoConjugation ? kThirdConjugation : conjugation;
    if (conjugation == kThirdIoConjugation) word.varieties.push_back("-io");
    word.stems = {entry.PresentStem, entry.PerfectStem, entry.ParticipleStem};
    word.meaning.english =
        JoinedGloss({verb.gloss_base, verb.gloss_past, verb.gloss_participle, verb.gloss_ing});
  } else if (conjugation >= kEsse && conjugation <= kFerre && position == 0) {
    auto tables = std::make_unique<ConjugationTables>();
    BuildIrregularVerbs(*tables, base::Language::English, mark);
    forms = tables->VerbForms[conjugation];
    infinitive = tables->ConjInfinitive[conjugation];
    word.group = 0;
    word.varieties.push_back("irregular");
    word.meaning.english =
        JoinedGloss({tables->VerbGlossBase[conjugation], tables->VerbGlossPast[conjugation],
                     tables->VerbGlossParticiple[conjugation], tables->VerbGlossIng[conjugation]});
  } else {
    return paradigm;
  }
  word.headword = forms[VerbSlot(1, 1)];
  if (word.headword.empty()) return paradigm;
  // The supine from the perfect participle the passive perfect is made of.
  const std::string& perfect_passive = forms[VerbSlot(15, 1)];
  const std::string participle = perfect_passive.substr(0, perfect_passive.find(' '));
  const std::string supine =
      participle.ends_with("us") ? participle.substr(0, participle.size() - 2) + "um" : "";
  word.principal_parts = {word.headword, infinitive, forms[VerbSlot(4, 1)], supine};
  for (const std::string& part : word.principal_parts) {
    if (part.empty()) continue;
    if (!word.lemma.empty()) word.lemma += ", ";
    word.lemma += part;
  }
  AddVerbCells(paradigm, forms);
  return paradigm;
}

Paradigm PronounParadigm(const PronounTables& tables, int group_base) {
  Paradigm paradigm;
  Word& word = paradigm.word;
  word.kind = WordKind::Pronoun;
  word.group = group_base;
  word.origin.source = WordOrigin::Source::BuiltIn;
  if (std::find(kPronounGroupBases.begin(), kPronounGroupBases.end(), group_base) ==
      kPronounGroupBases.end()) {
    return paradigm;
  }
  for (int c = 0; c < 3; ++c) {
    std::string first;
    for (int row = 1; row <= kPronounRowCount && first.empty(); ++row) {
      if (!tables.PronounBlank[group_base + c][row])
        first = tables.PronounForms[group_base + c][row];
    }
    word.principal_parts.push_back(first);
    if (first.empty()) continue;
    if (!word.lemma.empty()) word.lemma += ", ";
    word.lemma += first;
  }
  word.headword = word.principal_parts[0];
  for (int row = 1; row <= kPronounRowCount; ++row) {
    for (int c = 0; c < 3; ++c) {
      AddCell(paradigm, PronounCellFeatures(group_base, c, row),
              tables.PronounForms[group_base + c][row]);
    }
  }
  return paradigm;
}

}  // namespace verbarium::paradigm
