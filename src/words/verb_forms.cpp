// The regular present systems, the perfect systems and the verbals, and the assembly of a
// verb's cells from them.

#include <algorithm>

#include "words/entry_text.h"
#include "words/verb_entry.h"
#include "words/verb_system.h"

namespace verbarium::words::verbs {
namespace {

using paradigm::Case;
using paradigm::Cell;
using paradigm::Features;
using paradigm::Gender;
using paradigm::Mood;
using paradigm::Number;
using paradigm::Person;
using paradigm::Tense;
using paradigm::Verbal;
using paradigm::Voice;

using Six = std::array<const char*, 6>;

// One regular conjugation's endings after the root (a PresentTable).
using ConjugationEndings = PresentTable;

// clang-format off
// Allen and Greenough 184-189.
constexpr ConjugationEndings kFirst = {
    {{{"o:", "a:s", "at", "a:mus", "a:tis", "ant"},
      {"a:bam", "a:ba:s", "a:bat", "a:ba:mus", "a:ba:tis", "a:bant"},
      {"a:bo:", "a:bis", "a:bit", "a:bimus", "a:bitis", "a:bunt"},
      {"em", "e:s", "et", "e:mus", "e:tis", "ent"},
      {"a:rem", "a:re:s", "a:ret", "a:re:mus", "a:re:tis", "a:rent"}}},
    {{{"or", "a:ris", "a:tur", "a:mur", "a:mini:", "antur"},
      {"a:bar", "a:ba:ris", "a:ba:tur", "a:ba:mur", "a:ba:mini:", "a:bantur"},
      {"a:bor", "a:beris", "a:bitur", "a:bimur", "a:bimini:", "a:buntur"},
      {"er", "e:ris", "e:tur", "e:mur", "e:mini:", "entur"},
      {"a:rer", "a:re:ris", "a:re:tur", "a:re:mur", "a:re:mini:", "a:rentur"}}},
    {"a:", "a:te"},
    {"a:to:", "a:to:", "a:to:te", "anto:"},
    {"a:re", "a:mini:"},
    {"a:tor", "a:tor", "antor"},
    "a:re", "a:ri:", "a:ns", "ant", "and"};

constexpr ConjugationEndings kSecond = {
    {{{"eo:", "e:s", "et", "e:mus", "e:tis", "ent"},
      {"e:bam", "e:ba:s", "e:bat", "e:ba:mus", "e:ba:tis", "e:bant"},
      {"e:bo:", "e:bis", "e:bit", "e:bimus", "e:bitis", "e:bunt"},
      {"eam", "ea:s", "eat", "ea:mus", "ea:tis", "eant"},
      {"e:rem", "e:re:s", "e:ret", "e:re:mus", "e:re:tis", "e:rent"}}},
    {{{"eor", "e:ris", "e:tur", "e:mur", "e:mini:", "entur"},
      {"e:bar", "e:ba:ris", "e:ba:tur", "e:ba:mur", "e:ba:mini:", "e:bantur"},
      {"e:bor", "e:beris", "e:bitur", "e:bimur", "e:bimini:", "e:buntur"},
      {"ear", "ea:ris", "ea:tur", "ea:mur", "ea:mini:", "eantur"},
      {"e:rer", "e:re:ris", "e:re:tur", "e:re:mur", "e:re:mini:", "e:rentur"}}},
    {"e:", "e:te"},
    {"e:to:", "e:to:", "e:to:te", "ento:"},
    {"e:re", "e:mini:"},
    {"e:tor", "e:tor", "entor"},
    "e:re", "e:ri:", "e:ns", "ent", "end"};

constexpr ConjugationEndings kThird = {
    {{{"o:", "is", "it", "imus", "itis", "unt"},
      {"e:bam", "e:ba:s", "e:bat", "e:ba:mus", "e:ba:tis", "e:bant"},
      {"am", "e:s", "et", "e:mus", "e:tis", "ent"},
      {"am", "a:s", "at", "a:mus", "a:tis", "ant"},
      {"erem", "ere:s", "eret", "ere:mus", "ere:tis", "erent"}}},
    {{{"or", "eris", "itur", "imur", "imini:", "untur"},
      {"e:bar", "e:ba:ris", "e:ba:tur", "e:ba:mur", "e:ba:mini:", "e:bantur"},
      {"ar", "e:ris", "e:tur", "e:mur", "e:mini:", "entur"},
      {"ar", "a:ris", "a:tur", "a:mur", "a:mini:", "antur"},
      {"erer", "ere:ris", "ere:tur", "ere:mur", "ere:mini:", "erentur"}}},
    {"e", "ite"},
    {"ito:", "ito:", "ito:te", "unto:"},
    {"ere", "imini:"},
    {"itor", "itor", "untor"},
    "ere", "i:", "e:ns", "ent", "end"};

constexpr ConjugationEndings kThirdIo = {
    {{{"io:", "is", "it", "imus", "itis", "iunt"},
      {"ie:bam", "ie:ba:s", "ie:bat", "ie:ba:mus", "ie:ba:tis", "ie:bant"},
      {"iam", "ie:s", "iet", "ie:mus", "ie:tis", "ient"},
      {"iam", "ia:s", "iat", "ia:mus", "ia:tis", "iant"},
      {"erem", "ere:s", "eret", "ere:mus", "ere:tis", "erent"}}},
    {{{"ior", "eris", "itur", "imur", "imini:", "iuntur"},
      {"ie:bar", "ie:ba:ris", "ie:ba:tur", "ie:ba:mur", "ie:ba:mini:", "ie:bantur"},
      {"iar", "ie:ris", "ie:tur", "ie:mur", "ie:mini:", "ientur"},
      {"iar", "ia:ris", "ia:tur", "ia:mur", "ia:mini:", "iantur"},
      {"erer", "ere:ris", "ere:tur", "ere:mur", "ere:mini:", "erentur"}}},
    {"e", "ite"},
    {"ito:", "ito:", "ito:te", "iunto:"},
    {"ere", "imini:"},
    {"itor", "itor", "iuntor"},
    "ere", "i:", "ie:ns", "ient", "iend"};

constexpr ConjugationEndings kFourth = {
    {{{"io:", "i:s", "it", "i:mus", "i:tis", "iunt"},
      {"ie:bam", "ie:ba:s", "ie:bat", "ie:ba:mus", "ie:ba:tis", "ie:bant"},
      {"iam", "ie:s", "iet", "ie:mus", "ie:tis", "ient"},
      {"iam", "ia:s", "iat", "ia:mus", "ia:tis", "iant"},
      {"i:rem", "i:re:s", "i:ret", "i:re:mus", "i:re:tis", "i:rent"}}},
    {{{"ior", "i:ris", "i:tur", "i:mur", "i:mini:", "iuntur"},
      {"ie:bar", "ie:ba:ris", "ie:ba:tur", "ie:ba:mur", "ie:ba:mini:", "ie:bantur"},
      {"iar", "ie:ris", "ie:tur", "ie:mur", "ie:mini:", "ientur"},
      {"iar", "ia:ris", "ia:tur", "ia:mur", "ia:mini:", "iantur"},
      {"i:rer", "i:re:ris", "i:re:tur", "i:re:mur", "i:re:mini:", "i:rentur"}}},
    {"i:", "i:te"},
    {"i:to:", "i:to:", "i:to:te", "iunto:"},
    {"i:re", "i:mini:"},
    {"i:tor", "i:tor", "iuntor"},
    "i:re", "i:ri:", "ie:ns", "ient", "iend"};

// clang-format on

const ConjugationEndings& EndingsOf(int conjugation) {
  switch (conjugation) {
    case 1:
      return kFirst;
    case 2:
      return kSecond;
    case 4:
      return kFourth;
    case 5:
      return kThirdIo;
    default:
      return kThird;
  }
}

Forms One(std::string_view root, const char* ending) {
  if (ending == nullptr) return {};
  std::string form(root);
  form += ending;
  return {std::move(form)};
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The second person singular passive in -re beside -ris (Allen and Greenough 163.1).
void AddReVariant(Forms& forms) {
  if (forms.empty() || !EndsWith(forms.front(), "ris")) return;
  std::string re = forms.front();
  re.replace(re.size() - 3, 3, "re");
  forms.push_back(std::move(re));
}

// clang-format off
// The perfect active endings by tense (perfect, pluperfect, future perfect indicative;
// perfect, pluperfect subjunctive), Allen and Greenough 184.
constexpr std::array<Six, 5> kPerfectEndings = {{
    {"i:", "isti:", "it", "imus", "istis", "e:runt"},
    {"eram", "era:s", "erat", "era:mus", "era:tis", "erant"},
    {"ero:", "eris", "erit", "erimus", "eritis", "erint"},
    {"erim", "eri:s", "erit", "eri:mus", "eri:tis", "erint"},
    {"issem", "isse:s", "isset", "isse:mus", "isse:tis", "issent"},
}};

// The forms of `sum` after the perfect participle, by the same tenses.
constexpr std::array<Six, 5> kSumAfterParticiple = {{
    {"sum", "es", "est", "sumus", "estis", "sunt"},
    {"eram", "era:s", "erat", "era:mus", "era:tis", "erant"},
    {"ero:", "eris", "erit", "erimus", "eritis", "erunt"},
    {"sim", "si:s", "sit", "si:mus", "si:tis", "sint"},
    {"essem", "esse:s", "esset", "esse:mus", "esse:tis", "essent"},
}};

// clang-format on

// How a perfect stem shortens (Allen and Greenough 181): stems in -a:v-, -e:v-, -o:v-
// lose v and the vowel after it before s or r (ama:sti:, ama:runt, ama:ram); stems in
// -i:v- drop the v throughout (audii:, audie:runt) and contract before s (audi:sti:,
// audi:ssem); stems that end in short i (redii:) contract before s (redi:sti:).
enum class Shortening { kNone, kVowelV, kIV, kShortI };

struct PerfectStem {
  std::string stem;
  Shortening shortening = Shortening::kNone;
};

PerfectStem ClassifyPerfect(std::string_view stem, std::string_view root) {
  PerfectStem p{std::string(stem), Shortening::kNone};
  const std::string bare = WithoutLength(stem), bare_root = WithoutLength(root);
  if (bare.size() == bare_root.size() + 2 && bare.compare(0, bare_root.size(), bare_root) == 0 &&
      bare.back() == 'v') {
    const char vowel = bare[bare.size() - 2];
    if (vowel == 'a' || vowel == 'e' || vowel == 'o') p.shortening = Shortening::kVowelV;
    if (vowel == 'i') p.shortening = Shortening::kIV;
  } else if (!stem.empty() && stem.back() == 'i') {
    p.shortening = Shortening::kShortI;
  }
  return p;
}

// The forms of one perfect active cell: the full form first, then the shortened ones.
Forms PerfectForms(const PerfectStem& p, std::string_view ending) {
  Forms forms{p.stem + std::string(ending)};
  if (ending == "e:runt") forms.push_back(p.stem + "ere");
  const bool before_s = ending.size() > 1 && ending[0] == 'i' && ending[1] == 's';
  switch (p.shortening) {
    case Shortening::kNone:
      break;
    case Shortening::kVowelV: {
      const std::string base = p.stem.substr(0, p.stem.size() - 1);  // ama:
      if (before_s) {
        forms.push_back(base + std::string(ending.substr(1)));
      } else if (ending.rfind("e:r", 0) == 0) {
        forms.push_back(base + std::string(ending.substr(2)));
      } else if (ending.rfind("er", 0) == 0) {
        forms.push_back(base + std::string(ending.substr(1)));
      }
      break;
    }
    case Shortening::kIV: {
      std::string base = p.stem.substr(0, p.stem.size() - 1);    // audi: or audi
      if (!base.empty() && base.back() == ':') base.pop_back();  // audi
      if (before_s) {
        forms.push_back(base + (p.stem.find(':') != std::string::npos ? ":" : "") +
                        std::string(ending.substr(1)));
      } else {
        forms.push_back(base + std::string(ending));
        if (ending == "e:runt") forms.push_back(base + "ere");
      }
      break;
    }
    case Shortening::kShortI:
      if (before_s) forms.push_back(p.stem + ":" + std::string(ending.substr(1)));
      break;
  }
  return forms;
}

// clang-format off
// The 1st/2nd-declension adjective endings by number, case (nom, gen, dat, acc, abl,
// voc) and gender (m, f, n), Allen and Greenough 110.
constexpr std::array<std::array<std::array<const char*, 3>, 6>, 2> kFirstSecond = {{
    {{{"us", "a", "um"}, {"i:", "ae", "i:"}, {"o:", "ae", "o:"},
      {"um", "am", "um"}, {"o:", "a:", "o:"}, {"e", "a", "um"}}},
    {{{"i:", "ae", "a"}, {"o:rum", "a:rum", "o:rum"}, {"i:s", "i:s", "i:s"},
      {"o:s", "a:s", "a"}, {"i:s", "i:s", "i:s"}, {"i:", "ae", "a"}}},
}};

// clang-format on

constexpr std::array<Case, 6> kCases = {Case::Nominative, Case::Genitive, Case::Dative,
                                        Case::Accusative, Case::Ablative, Case::Vocative};
constexpr std::array<Gender, 3> kGenders = {Gender::Masculine, Gender::Feminine, Gender::Neuter};
constexpr std::array<Number, 2> kNumbers = {Number::Singular, Number::Plural};

Features Finite(Tense tense, Mood mood, Voice voice, int person) {  // person 0..5
  Features f;
  f.person = person % 3 == 0 ? Person::First : person % 3 == 1 ? Person::Second : Person::Third;
  f.number = person < 3 ? Number::Singular : Number::Plural;
  f.tense = tense;
  f.mood = mood;
  f.voice = voice;
  return f;
}

Features Imperative(Tense tense, Voice voice, Person person, Number number) {
  Features f;
  f.person = person;
  f.number = number;
  f.tense = tense;
  f.mood = Mood::Imperative;
  f.voice = voice;
  return f;
}

Features VerbalCell(Verbal verbal, Tense tense, Voice voice) {
  Features f;
  f.verbal = verbal;
  f.tense = tense;
  f.voice = voice;
  return f;
}

// A participle (or the gerundive) of the first and second declension, "ama:tus".
void DeclineFirstSecond(std::vector<Cell>& cells, Features base, std::string_view stem) {
  for (int n = 0; n < 2; ++n)
    for (int c = 0; c < 6; ++c)
      for (int g = 0; g < 3; ++g) {
        Features f = base;
        f.number = kNumbers[n];
        f.grammatical_case = kCases[c];
        f.gender = kGenders[g];
        cells.push_back({f, One(stem, kFirstSecond[n][c][g])});
      }
}

// The present participle, of the third declension with one ending (Allen and Greenough
// 117, 121.b): the ablative singular in -e as a participle, -i: as an adjective; the
// accusative plural -e:s or -i:s.
void DeclinePresentParticiple(std::vector<Cell>& cells, Features base,
                              const std::string& nominative, const std::string& stem) {
  for (int n = 0; n < 2; ++n)
    for (int c = 0; c < 6; ++c)
      for (int g = 0; g < 3; ++g) {
        const bool neuter = g == 2;
        Forms forms;
        if (n == 0) {
          switch (c) {
            case 0:
            case 5:
              forms = {nominative};
              break;
            case 1:
              forms = {stem + "is"};
              break;
            case 2:
              forms = {stem + "i:"};
              break;
            case 3:
              forms = {neuter ? nominative : stem + "em"};
              break;
            case 4:
              forms = {stem + "e", stem + "i:"};
              break;
          }
        } else {
          switch (c) {
            case 0:
            case 5:
              forms = {neuter ? stem + "ia" : stem + "e:s"};
              break;
            case 1:
              forms = {stem + "ium"};
              break;
            case 2:
            case 4:
              forms = {stem + "ibus"};
              break;
            case 3:
              forms = neuter ? Forms{stem + "ia"} : Forms{stem + "e:s", stem + "i:s"};
              break;
          }
        }
        Features f = base;
        f.number = kNumbers[n];
        f.grammatical_case = kCases[c];
        f.gender = kGenders[g];
        cells.push_back({f, std::move(forms)});
      }
}

// "ama:tus esse", "ama:ta esse", ...: the periphrastic forms after a 1st/2nd-declension
// stem, masculine, feminine, neuter singular, then masculine and feminine plural.
Forms Periphrasis(std::string_view stem, std::string_view after) {
  Forms forms;
  for (const char* e : {"us", "a", "um", "i:", "ae"})
    forms.push_back(std::string(stem) + e + " " + std::string(after));
  return forms;
}

void StripLength(std::vector<Cell>& cells) {
  for (auto& cell : cells) {
    Forms stripped;
    for (auto& form : cell.forms) {
      std::string bare = WithoutLength(form);
      if (std::find(stripped.begin(), stripped.end(), bare) == stripped.end())
        stripped.push_back(std::move(bare));
    }
    cell.forms = std::move(stripped);
  }
}

}  // namespace

Row Endings(std::string_view root, const Six& endings) {
  Row row;
  for (int p = 0; p < 6; ++p) row[p] = One(root, endings[p]);
  return row;
}

PresentSystem RegularPresent(int conjugation, std::string_view root) {
  const ConjugationEndings& e = EndingsOf(conjugation);
  PresentSystem s;
  for (int t = 0; t < kPresentTenseCount; ++t) {
    s.active[t] = Endings(root, e.active[t]);
    s.passive[t] = Endings(root, e.passive[t]);
    AddReVariant(s.passive[t][1]);
  }
  for (int i = 0; i < 2; ++i) s.imperative_active[i] = One(root, e.imperative_active[i]);
  for (int i = 0; i < 4; ++i)
    s.future_imperative_active[i] = One(root, e.future_imperative_active[i]);
  for (int i = 0; i < 2; ++i) s.imperative_passive[i] = One(root, e.imperative_passive[i]);
  for (int i = 0; i < 3; ++i)
    s.future_imperative_passive[i] = One(root, e.future_imperative_passive[i]);
  // di:c, du:c, fac and their compounds drop the -e (Allen and Greenough 182).
  const std::string bare = WithoutLength(root);
  if (conjugation == 3 && (EndsWith(bare, "dic") || EndsWith(bare, "duc")))
    s.imperative_active[0] = {std::string(root), std::string(root) + "e"};
  if (conjugation == 5 && bare == "fac") s.imperative_active[0] = {"fac", "face"};
  // scio: and ne:scio: use sci:to: for the singular (A&G 182 a): no sci:.
  if (conjugation == 4 && EndsWith(bare, "sc")) s.imperative_active[0].clear();
  s.infinitive_active = One(root, e.infinitive_active);
  s.infinitive_passive = One(root, e.infinitive_passive);
  s.participle_nominative = std::string(root) + e.participle_nominative;
  s.participle_stem = std::string(root) + e.participle_stem;
  s.gerund_stem = std::string(root) + e.gerund;
  s.gerundive_stem = s.gerund_stem;
  return s;
}

namespace {
std::string FutureParticipleStem(const VerbPlan& plan) {
  return plan.future_participle_stem.empty() ? plan.participle_stem + "u:r"
                                             : plan.future_participle_stem;
}
}  // namespace

std::vector<Cell> AssembleCells(const VerbPlan& plan) {
  std::vector<Cell> cells;
  cells.reserve(420);
  const PresentSystem& s = plan.present;
  // The perfect stem shortens only where it is the root with its long stem vowel and v.
  const std::string& root = plan.root;
  const PerfectStem p = ClassifyPerfect(plan.perfect_stem, root);

  // The grammar book's order of the tenses: which system, which row of it, and the cell.
  struct Step {
    bool perfect;
    int row;
    Tense tense;
    Mood mood;
  };
  constexpr std::array<Step, 10> kSteps = {{
      {false, kPresentIndicative, Tense::Present, Mood::Indicative},
      {false, kImperfectIndicative, Tense::Imperfect, Mood::Indicative},
      {false, kFutureIndicative, Tense::Future, Mood::Indicative},
      {true, 0, Tense::Perfect, Mood::Indicative},
      {true, 1, Tense::Pluperfect, Mood::Indicative},
      {true, 2, Tense::FuturePerfect, Mood::Indicative},
      {false, kPresentSubjunctive, Tense::Present, Mood::Subjunctive},
      {false, kImperfectSubjunctive, Tense::Imperfect, Mood::Subjunctive},
      {true, 3, Tense::Perfect, Mood::Subjunctive},
      {true, 4, Tense::Pluperfect, Mood::Subjunctive},
  }};

  auto perfect_active = [&](int t, int person) -> Forms {
    if (plan.perfect_given) return plan.perfect_rows[t][person];
    if (plan.perfect_stem.empty()) return {};
    return PerfectForms(p, kPerfectEndings[t][person]);
  };
  auto perfect_passive = [&](int t, int person) -> Forms {
    if (!plan.perfect_participle) return {};
    const bool plural = person >= 3;
    Forms forms;
    for (const char* e : plural ? std::array<const char*, 3>{"i:", "ae", "a"}
                                : std::array<const char*, 3>{"us", "a", "um"})
      forms.push_back(plan.participle_stem + e + " " + kSumAfterParticiple[t][person]);
    return forms;
  };

  // Finite forms: the indicative's six tenses, the subjunctive's four, the imperatives.
  auto finite = [&](Voice voice, const std::array<Row, kPresentTenseCount>& rows, bool present,
                    bool perfect_system) {
    for (const Step& step : kSteps) {
      if (step.perfect ? !perfect_system : !present) continue;
      for (int person = 0; person < 6; ++person) {
        Forms forms = !step.perfect            ? rows[step.row][person]
                      : voice == Voice::Active ? perfect_active(step.row, person)
                                               : perfect_passive(step.row, person);
        cells.push_back({Finite(step.tense, step.mood, voice, person), std::move(forms)});
      }
    }
  };
  if (plan.active_finite) {
    finite(Voice::Active, s.active, true, true);
    cells.push_back({Imperative(Tense::Present, Voice::Active, Person::Second, Number::Singular),
                     s.imperative_active[0]});
    cells.push_back({Imperative(Tense::Present, Voice::Active, Person::Second, Number::Plural),
                     s.imperative_active[1]});
    const std::array<std::pair<Person, Number>, 4> future = {{{Person::Second, Number::Singular},
                                                              {Person::Third, Number::Singular},
                                                              {Person::Second, Number::Plural},
                                                              {Person::Third, Number::Plural}}};
    for (int i = 0; i < 4; ++i)
      cells.push_back({Imperative(Tense::Future, Voice::Active, future[i].first, future[i].second),
                       s.future_imperative_active[i]});
  }
  if (plan.passive_present || plan.passive_perfect) {
    finite(Voice::Passive, s.passive, plan.passive_present, plan.passive_perfect);
    if (plan.passive_present) {
      cells.push_back({Imperative(Tense::Present, Voice::Passive, Person::Second, Number::Singular),
                       s.imperative_passive[0]});
      cells.push_back({Imperative(Tense::Present, Voice::Passive, Person::Second, Number::Plural),
                       s.imperative_passive[1]});
      const std::array<std::pair<Person, Number>, 3> future = {{{Person::Second, Number::Singular},
                                                                {Person::Third, Number::Singular},
                                                                {Person::Third, Number::Plural}}};
      for (int i = 0; i < 3; ++i)
        cells.push_back(
            {Imperative(Tense::Future, Voice::Passive, future[i].first, future[i].second),
             s.future_imperative_passive[i]});
    }
  }

  // Infinitives.
  if (plan.active_finite)
    cells.push_back(
        {VerbalCell(Verbal::Infinitive, Tense::Present, Voice::Active), s.infinitive_active});
  if (plan.passive_present)
    cells.push_back(
        {VerbalCell(Verbal::Infinitive, Tense::Present, Voice::Passive), s.infinitive_passive});
  if (plan.active_finite) {
    Forms forms;
    if (plan.perfect_given) {
      forms = plan.perfect_infinitive;
    } else if (!plan.perfect_stem.empty()) {
      forms = PerfectForms(p, "isse");
    }
    cells.push_back({VerbalCell(Verbal::Infinitive, Tense::Perfect, Voice::Active), forms});
  }
  if (plan.passive_perfect)
    cells.push_back(
        {VerbalCell(Verbal::Infinitive, Tense::Perfect, Voice::Passive),
         plan.perfect_participle ? Periphrasis(plan.participle_stem, "esse") : Forms{}});
  {
    Forms forms;
    if (plan.future_participle) forms = Periphrasis(FutureParticipleStem(plan), "esse");
    forms.insert(forms.end(), plan.extra_future_infinitive.begin(),
                 plan.extra_future_infinitive.end());
    cells.push_back({VerbalCell(Verbal::Infinitive, Tense::Future, Voice::Active), forms});
  }
  if (plan.future_passive_infinitive)
    cells.push_back({VerbalCell(Verbal::Infinitive, Tense::Future, Voice::Passive),
                     plan.perfect_participle ? Forms{plan.participle_stem + "um i:ri:"} : Forms{}});

  // Participles, each declined in full.
  if (!s.participle_nominative.empty())
    DeclinePresentParticiple(cells, VerbalCell(Verbal::Participle, Tense::Present, Voice::Active),
                             s.participle_nominative, s.participle_stem);
  if (plan.perfect_participle)
    DeclineFirstSecond(cells, VerbalCell(Verbal::Participle, Tense::Perfect, Voice::Passive),
                       plan.participle_stem);
  if (plan.future_participle)
    DeclineFirstSecond(cells, VerbalCell(Verbal::Participle, Tense::Future, Voice::Active),
                       FutureParticipleStem(plan));
  if (plan.gerundive && !s.gerundive_stem.empty())
    DeclineFirstSecond(cells, VerbalCell(Verbal::Gerundive, Tense::None, Voice::None),
                       s.gerundive_stem);

  // Gerund and supine.
  if (!s.gerund_stem.empty()) {
    const std::array<std::pair<Case, const char*>, 4> gerund = {{{Case::Genitive, "i:"},
                                                                 {Case::Dative, "o:"},
                                                                 {Case::Accusative, "um"},
                                                                 {Case::Ablative, "o:"}}};
    for (const auto& [c, ending] : gerund) {
      Features f = VerbalCell(Verbal::Gerund, Tense::None, Voice::None);
      f.grammatical_case = c;
      cells.push_back({f, One(s.gerund_stem, ending)});
    }
  }
  if (plan.supine) {
    for (const auto& [c, ending] : std::array<std::pair<Case, const char*>, 2>{
             {{Case::Accusative, "um"}, {Case::Ablative, "u:"}}}) {
      Features f = VerbalCell(Verbal::Supine, Tense::None, Voice::None);
      f.grammatical_case = c;
      cells.push_back({f, One(plan.participle_stem, ending)});
    }
  }

  if (plan.unmarked) StripLength(cells);
  return cells;
}

}  // namespace verbarium::words::verbs
