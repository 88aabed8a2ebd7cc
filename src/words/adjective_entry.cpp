#include "words/adjective_entry.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "words/entry_text.h"
#include "words/nominal_forms.h"

namespace verbarium::words {
namespace {

using nominal::Bare;
using nominal::CutSuffix;
using nominal::HasSuffix;
using paradigm::Case;
using paradigm::Cell;
using paradigm::Degree;
using paradigm::Features;
using paradigm::Gender;
using paradigm::Number;
using paradigm::Paradigm;
using paradigm::Verbal;
using paradigm::Word;

Refusal Refuse(RefusalKind kind, std::string_view entry, std::string form) {
  return Refusal{kind, std::string(entry), std::move(form)};
}

bool SameBare(std::string_view a, std::string_view b) { return Bare(a) == Bare(b); }

template <std::size_t N>
bool OneOf(std::string_view bare, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), bare) != list.end();
}

// The nine with genitive -i:us and dative -i: (A&G 113).
constexpr std::array<std::string_view, 9> kPronominal = {
    "unus", "solus", "totus", "nullus", "ullus", "alius", "alter", "uter", "neuter"};
// Adjectives of one ending declined on a consonant stem: ablative -e, genitive plural
// -um (A&G 121 a).
constexpr std::array<std::string_view, 11> kConsonantStems = {
    "vetus",  "pauper",    "dives",   "princeps", "particeps", "compos",
    "sospes", "superstes", "caelebs", "pubes",    "impubes"};
// Adjectives of one ending that no shape gives away (A&G 121 a 3).
constexpr std::array<std::string_view, 6> kOneEnding = {"par",    "dispar", "impar",
                                                        "compar", "memor",  "immemor"};
// One-ending i-stems with the genitive plural -um (A&G 121 b).
constexpr std::array<std::string_view, 4> kGenitivePluralUm = {"inops", "supplex", "memor",
                                                               "immemor"};
// No comparative, but a superlative (A&G 131 a).
constexpr std::array<std::string_view, 13> kNoComparative = {
    "bellus", "inclutus", "inclitus", "novus", "caesius", "invictus", "pius",
    "falsus", "invitus",  "sacer",    "fidus", "meritus", "vafer"};
// A comparative, but no superlative (A&G 131 b; of the many in -ilis and -bilis the two
// it names).
constexpr std::array<std::string_view, 25> kNoSuperlative = {
    "agilis",     "probabilis",  "actuosus", "agrestis", "alacer",     "arcanus",  "caecus",
    "diuturnus",  "exilis",      "ingens",   "ieiunus",  "longinquus", "obliquus", "opimus",
    "proclivis",  "propinquus",  "satur",    "segnis",   "serus",      "supinus",  "surdus",
    "taciturnus", "tempestivus", "teres",    "vicinus"};
// Adjectives whose sense admits no degrees, that a first-year book meets.
constexpr std::array<std::string_view, 4> kUncompared = {"omnis", "cunctus", "ceterus", "reliquus"};
// The six in -lis with the superlative -llimus (A&G 126).
constexpr std::array<std::string_view, 6> kLlimus = {"facilis",    "difficilis", "similis",
                                                     "dissimilis", "gracilis",   "humilis"};

int Syllables(std::string_view form) {
  const std::string b = Bare(form);
  int count = 0;
  bool in_vowel = false;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const bool vowel = std::string_view("aeiouy").find(b[i]) != std::string_view::npos &&
                       !(b[i] == 'u' && i > 0 && b[i - 1] == 'q');
    if (vowel && !in_vowel) ++count;
    in_vowel = vowel;
  }
  return count;
}

bool IsGenderWord(std::string_view word) {
  const std::string b = Bare(word);
  return b == "m." || b == "f." || b == "n." || b == "c." || b == "m./f." || b == "m/f";
}

}  // namespace

EntryResult ReadAdjectiveEntry(std::string_view entry_in) {
  const std::string_view entry = TrimBlanks(entry_in);
  if (entry.empty()) return Refuse(RefusalKind::kEmpty, entry, "");
  std::string text(entry);
  const bool marked_no_comparison = nominal::TakeMarker(text, "(no comparison)");
  // The forms: each part's first word, up to the part that goes on into the meaning.
  std::vector<std::string> given;
  for (const auto& part : SplitParts(text)) {
    const std::vector<std::string> words = nominal::Words(part);
    if (words.empty()) return Refuse(RefusalKind::kUnknownShape, entry, "");
    given.push_back(nominal::WithHyphen(words[0]));
    if (words.size() > 1) {
      if (IsGenderWord(words[1])) return Refuse(RefusalKind::kUnknownShape, entry, "");
      break;
    }
  }
  if (given.size() < 2 || given.size() > 3) return Refuse(RefusalKind::kUnknownShape, entry, "");
  const std::string& m = given[0];
  std::vector<std::string> whole = {m};
  for (std::size_t i = 1; i < given.size(); ++i) whole.push_back(nominal::WholeForm(m, given[i]));

  Word word;
  word.kind = paradigm::WordKind::Adjective;
  word.headword = m;
  word.principal_parts = whole;
  std::string lemma;
  for (const auto& g : given) lemma += (lemma.empty() ? "" : ", ") + g;
  word.lemma = marked_no_comparison ? lemma + " (no comparison)" : lemma;
  auto add = [&](const char* variety) { word.varieties.emplace_back(variety); };
  const std::string head = Bare(m);
  std::string stem;

  if (given.size() == 3) {
    const std::string& f = whole[1];
    const std::string& n = whole[2];
    if (HasSuffix(f, "a") && (HasSuffix(n, "um") || HasSuffix(n, "ud"))) {
      if (CutSuffix(m, "us", &stem)) {
        if (!SameBare(f, stem + "a")) return Refuse(RefusalKind::kNoAdjectiveForm, entry, given[1]);
      } else if (HasSuffix(m, "er") || HasSuffix(m, "ur")) {
        std::string without_er;
        if (SameBare(f, m + "a")) {
          stem = m;  // li:ber, li:bera
        } else if (CutSuffix(m, "er", &without_er) && SameBare(f, without_er + "ra")) {
          CutSuffix(f, "a", &stem);  // pulcher, pulchra
        } else {
          return Refuse(RefusalKind::kNoAdjectiveForm, entry, given[1]);
        }
      } else {
        return Refuse(RefusalKind::kNoAdjectiveForm, entry, m);
      }
      const bool aliud = head == "alius" && SameBare(n, stem + "ud");
      if (!aliud && !SameBare(n, stem + "um"))
        return Refuse(RefusalKind::kNoAdjectiveForm, entry, given[2]);
      word.group = 1;
      add("three endings");
    } else if (HasSuffix(f, "is") && HasSuffix(n, "e")) {
      std::string without_er;
      if (!CutSuffix(m, "er", &without_er))  // omnis, omnis, omne
        return Refuse(RefusalKind::kWrongEndingCount, entry, m);
      CutSuffix(f, "is", &stem);
      if (!SameBare(stem, without_er + "r") && !SameBare(stem, m))
        return Refuse(RefusalKind::kNoAdjectiveForm, entry, given[1]);
      if (!SameBare(n, stem + "e")) return Refuse(RefusalKind::kNoAdjectiveForm, entry, given[2]);
      word.group = 3;
      add("three endings");
      add("i-stem");
    } else if (HasSuffix(m, "us") || HasSuffix(m, "er")) {
      // The part that breaks the pattern: the neuter after a feminine that fits.
      const bool feminine_fits = HasSuffix(f, "a") || (HasSuffix(m, "er") && HasSuffix(f, "is"));
      return Refuse(RefusalKind::kNoAdjectiveForm, entry, given[feminine_fits ? 2 : 1]);
    } else {
      return Refuse(RefusalKind::kUnknownShape, entry, "");
    }
  } else {
    const std::string& second = whole[1];
    std::string second_stem;
    if (CutSuffix(m, "ior", &stem) && CutSuffix(second, "ius", &second_stem) &&
        SameBare(stem, second_stem)) {
      word.group = 3;  // propior, propius: a comparative with no positive
      add("two endings");
      add("comparative");
    } else if (CutSuffix(m, "is", &stem) && HasSuffix(second, "e")) {
      if (!SameBare(second, stem + "e"))
        return Refuse(RefusalKind::kNoAdjectiveForm, entry, given[1]);
      word.group = 3;
      add("two endings");
      add("i-stem");
    } else if ((HasSuffix(m, "er") && HasSuffix(second, "e") && !HasSuffix(second, "ae")) ||
               ((HasSuffix(m, "us") || HasSuffix(m, "er")) &&
                (HasSuffix(second, "a") || HasSuffix(second, "um")))) {
      return Refuse(RefusalKind::kWrongEndingCount, entry, m);  // bonus, -a; a:cer, a:cre
    } else if (CutSuffix(second, "is", &stem) && !Bare(stem).empty()) {
      const bool consonant = OneOf(head, kConsonantStems);
      const std::string bs = Bare(second);
      const bool i_stem_shape =
          Syllables(m) >= 2 &&
          ((HasSuffix(m, "x") && HasSuffix(bs, "cis")) ||
           (HasSuffix(m, "ns") && HasSuffix(bs, "ntis")) ||
           (HasSuffix(m, "rs") && (HasSuffix(bs, "rtis") || HasSuffix(bs, "rdis"))) ||
           (HasSuffix(m, "ps") && HasSuffix(bs, "pis")));
      if (!consonant && !i_stem_shape && !OneOf(head, kOneEnding))
        return Refuse(RefusalKind::kUnknownShape, entry, "");
      word.group = 3;
      add("one ending");
      add(consonant ? "consonant stem" : "i-stem");
    } else {
      return Refuse(RefusalKind::kUnknownShape, entry, "");
    }
  }
  word.stems = {stem};
  if (OneOf(head, kPronominal) && word.group == 1) add("pronominal");
  // No comparison: the nine, and -us after a vowel but not -quus (A&G 128).
  const std::string bare_stem = Bare(stem);
  const bool vowel_before_us =
      word.group == 1 && HasSuffix(m, "us") && !bare_stem.empty() &&
      std::string_view("eiu").find(bare_stem.back()) != std::string_view::npos &&
      !HasSuffix(bare_stem, "qu") && head != "pius";  // piissimus (A&G 128 N.)
  // Consonant stems compare only in pauper and di:ves (vetus has its own comparison).
  const bool consonant_uncompared =
      word.Has("consonant stem") && head != "pauper" && head != "dives" && head != "vetus";
  if (marked_no_comparison || word.Has("pronominal") || vowel_before_us || consonant_uncompared ||
      OneOf(head, kUncompared))
    add("no comparison");
  if (!word.Has("no comparison") && !word.Has("comparative")) {
    if (OneOf(head, kNoComparative)) add("no comparative");
    if (OneOf(head, kNoSuperlative)) add("no superlative");
  }
  if (!nominal::IsMarked(text)) add("unmarked");
  return word;
}

namespace {

// One degree: [number][case][gender], the genders masculine, feminine, neuter.
using GenderForms = std::array<std::vector<std::string>, 3>;
using NumberForms = std::array<GenderForms, 6>;
using DegreeForms = std::array<NumberForms, 2>;

void Set(NumberForms& number, std::size_t c, const std::string& m, const std::string& f,
         const std::string& n) {
  number[c] = {std::vector<std::string>{m}, {f}, {n}};
}

struct FirstSecondOptions {
  bool pronominal = false;
  std::string headword;  // the masculine nominative where it is no stem + "us"
};

// bonus, li:ber, pulcher; the nine (A&G 110, 113).
DegreeForms FirstSecond(const std::string& s, const FirstSecondOptions& o) {
  DegreeForms d;
  NumberForms& sg = d[0];
  NumberForms& pl = d[1];
  const std::string m = o.headword.empty() ? s + "us" : o.headword;
  const bool us = HasSuffix(m, "us");
  const std::string n = Bare(m) == "alius" ? s + "ud" : s + "um";
  Set(sg, 0, m, s + "a", n);
  Set(sg, 1, s + "i:", s + "ae", s + "i:");
  Set(sg, 2, s + "o:", s + "ae", s + "o:");
  Set(sg, 3, s + "um", s + "am", n);
  Set(sg, 4, s + "o:", s + "a:", s + "o:");
  Set(sg, 5, us ? s + "e" : m, s + "a", n);
  Set(pl, 0, s + "i:", s + "ae", s + "a");
  Set(pl, 1, s + "o:rum", s + "a:rum", s + "o:rum");
  Set(pl, 2, s + "i:s", s + "i:s", s + "i:s");
  Set(pl, 3, s + "o:s", s + "a:s", s + "a");
  Set(pl, 4, s + "i:s", s + "i:s", s + "i:s");
  Set(pl, 5, s + "i:", s + "ae", s + "a");
  if (o.pronominal) {
    const std::string b = Bare(m);
    const std::string genitive = b == "alius" ? s + ":us" : s + "i:us";
    Set(sg, 1, genitive, genitive, genitive);
    Set(sg, 2, s + "i:", s + "i:", s + "i:");
    sg[5] = {};  // the grammar gives these no vocative
    pl[5] = {};
  }
  return d;
}

struct ThirdOptions {
  std::string m, f, n;              // the nominatives singular
  bool i_stem = true;               // else a consonant stem (vetus)
  bool ablative_e = false;          // one ending: -i: or -e (A&G 119)
  bool genitive_plural_um = false;  // celer
  bool neuter_plural = true;        // vetera; pauper and the like have none
  std::string neuter_plural_stem;   // di:ves: di:tia
};

// a:cer, omnis, fe:li:x, vetus (A&G 114-121).
DegreeForms Third(const std::string& s, const ThirdOptions& o) {
  DegreeForms d;
  NumberForms& sg = d[0];
  NumberForms& pl = d[1];
  Set(sg, 0, o.m, o.f, o.n);
  Set(sg, 1, s + "is", s + "is", s + "is");
  Set(sg, 2, s + "i:", s + "i:", s + "i:");
  Set(sg, 3, s + "em", s + "em", o.n);
  if (o.i_stem) {
    Set(sg, 4, s + "i:", s + "i:", s + "i:");
    if (o.ablative_e)
      for (auto& forms : sg[4]) forms.push_back(s + "e");
  } else {
    Set(sg, 4, s + "e", s + "e", s + "e");
  }
  Set(sg, 5, o.m, o.f, o.n);
  const std::string gen = s + (o.i_stem && !o.genitive_plural_um ? "ium" : "um");
  const std::string neuter =
      !o.neuter_plural_stem.empty() ? o.neuter_plural_stem + "ia" : s + (o.i_stem ? "ia" : "a");
  Set(pl, 0, s + "e:s", s + "e:s", neuter);
  Set(pl, 1, gen, gen, gen);
  Set(pl, 2, s + "ibus", s + "ibus", s + "ibus");
  Set(pl, 3, s + "e:s", s + "e:s", neuter);
  if (o.i_stem) pl[3][0] = pl[3][1] = {s + "i:s", s + "e:s"};
  Set(pl, 4, s + "ibus", s + "ibus", s + "ibus");
  Set(pl, 5, s + "e:s", s + "e:s", neuter);
  if (!o.neuter_plural)
    for (const std::size_t c : {0, 3, 5}) pl[c][2].clear();
  return d;
}

// melior, melius (A&G 120): a consonant stem in -o:r, with the rarer ablative -i: and
// accusative plural -i:s after the book's first forms.
DegreeForms Comparative(const std::string& m, const std::string& n, const std::string& stem) {
  ThirdOptions o;
  o.m = o.f = m;
  o.n = n;
  o.i_stem = false;
  DegreeForms d = Third(stem, o);
  for (auto& forms : d[0][4]) forms.push_back(stem + "i:");
  d[1][3][0].push_back(stem + "i:s");
  d[1][3][1].push_back(stem + "i:s");
  return d;
}

// plu:s (A&G 120): in the singular a neuter noun only.
DegreeForms Plus() {
  DegreeForms d;
  d[0][0][2] = {"plu:s"};
  d[0][1][2] = {"plu:ris"};
  d[0][3][2] = {"plu:s"};
  d[0][4][2] = {"plu:re"};
  Set(d[1], 0, "plu:re:s", "plu:re:s", "plu:ra");
  Set(d[1], 1, "plu:rium", "plu:rium", "plu:rium");
  Set(d[1], 2, "plu:ribus", "plu:ribus", "plu:ribus");
  Set(d[1], 3, "plu:re:s", "plu:re:s", "plu:ra");
  d[1][3][0].push_back("plu:ri:s");
  d[1][3][1].push_back("plu:ri:s");
  Set(d[1], 4, "plu:ribus", "plu:ribus", "plu:ribus");
  return d;
}

// Every form of `other` added to `into`'s cells after their own (summus after
// su:premus).
void Merge(DegreeForms& into, const DegreeForms& other) {
  for (std::size_t n = 0; n < 2; ++n)
    for (std::size_t c = 0; c < 6; ++c)
      for (std::size_t g = 0; g < 3; ++g)
        for (const auto& form : other[n][c][g]) into[n][c][g].push_back(form);
}

// The comparisons the rules do not give (A&G 129-131, 218).
struct IrregularComparison {
  std::string_view headword;  // bare
  const char* comparative_m;  // "" for none (multus: plu:s)
  const char* comparative_n;
  const char* comparative_stem;
  std::array<const char*, 2> superlative_stems;  // "optim"; "" for none
  const char* adverb;                            // "" for none
  const char* adverb_comparative;
  std::array<const char*, 2> adverb_superlative;
};
// clang-format off
constexpr std::array<IrregularComparison, 19> kIrregular = {{
    {"bonus", "melior", "melius", "melio:r", {"optim", ""}, "bene", "melius", {"optime:", ""}},
    {"malus", "peior", "peius", "peio:r", {"pessim", ""}, "male", "peius", {"pessime:", ""}},
    {"magnus", "maior", "maius", "maio:r", {"maxim", ""}, "magnopere", "magis", {"maxime:", ""}},
    {"parvus", "minor", "minus", "mino:r", {"minim", ""}, "parum", "minus", {"minime:", ""}},
    {"multus", "", "", "", {"plu:rim", ""}, "multum", "plu:s", {"plu:rimum", ""}},
    {"superus", "superior", "superius", "superio:r", {"supre:m", "summ"}, "", "", {"", ""}},
    {"inferus", "i:nferior", "i:nferius", "i:nferio:r", {"i:nfim", "i:m"}, "", "", {"", ""}},
    {"exterus", "exterior", "exterius", "exterio:r", {"extre:m", "extim"}, "", "", {"", ""}},
    {"posterus", "posterior", "posterius", "posterio:r", {"postre:m", "postum"}, "", "", {"", ""}},
    {"propior", "propior", "propius", "propio:r", {"proxim", ""}, "prope", "propius", {"proxime:", ""}},
    {"prior", "prior", "prius", "prio:r", {"pri:m", ""}, "", "prius", {"pri:mum", "pri:mo:"}},
    {"citerior", "citerior", "citerius", "citerio:r", {"citim", ""}, "", "", {"", ""}},
    {"ulterior", "ulterior", "ulterius", "ulterio:r", {"ultim", ""}, "", "ulterius", {"ultime:", ""}},
    {"interior", "interior", "interius", "interio:r", {"intim", ""}, "", "", {"", ""}},
    {"deterior", "de:terior", "de:terius", "de:terio:r", {"de:terrim", ""}, "", "", {"", ""}},
    {"ocior", "o:cior", "o:cius", "o:cio:r", {"o:cissim", ""}, "", "o:cius", {"o:cissime:", ""}},
    {"vetus", "vetustior", "vetustius", "vetustio:r", {"veterrim", ""}, "", "", {"", ""}},
    {"dexter", "dexterior", "dexterius", "dexterio:r", {"dextim", ""}, "dextre:", "dexterius", {"", ""}},  // A&G 129
    // The regular superlative and beside it the rare -rrimus (A&G 125 a).
    {"maturus", "ma:tu:rior", "ma:tu:rius", "ma:tu:rio:r", {"ma:tu:rissim", "ma:tu:rrim"}, "ma:tu:re:", "ma:tu:rius", {"ma:tu:rissime:", "ma:tu:rrime:"}},
}};
// clang-format on

// The stem the comparative and superlative join: the positive's, but the compounds in
// -dicus, -ficus, -volus compare as the participles in -di:ce:ns, -fice:ns, -vole:ns
// (A&G 127): maledi:centior, ma:gnificentissimus, benevolentior. pudi:cus and the
// like are no compounds of di:co:; fri:volus none of volo:.
std::string ComparisonStem(const std::string& head, const std::string& stem) {
  const bool dicus = HasSuffix(head, "dicus") && !HasSuffix(head, "pudicus") && head != "dicus";
  const bool ficus = HasSuffix(head, "ficus") && head != "ficus";
  const bool volus = HasSuffix(head, "evolus");
  std::string base;
  if (dicus && CutSuffix(stem, "dic", &base)) return base + "di:cent";
  if (ficus && CutSuffix(stem, "fic", &base)) return base + "ficent";
  if (volus && CutSuffix(stem, "vol", &base)) return base + "volent";
  return stem;
}

const IrregularComparison* IrregularOf(std::string_view headword) {
  const std::string b = Bare(headword);
  for (const auto& row : kIrregular)
    if (row.headword == b) return &row;
  return nullptr;
}

}  // namespace

paradigm::Paradigm DeclineAdjectiveWord(const paradigm::Word& word) {
  Paradigm p;
  p.word = word;
  const std::string& m = word.headword;
  const std::string stem = word.stems.empty() ? std::string() : word.stems[0];
  const std::vector<std::string>& parts = word.principal_parts;
  const std::string head = Bare(m);

  std::vector<std::pair<Degree, DegreeForms>> degrees;
  std::vector<std::pair<Degree, std::vector<std::string>>> adverbs;
  // The positive.
  if (!word.Has("comparative")) {
    if (word.group == 1) {
      FirstSecondOptions o;
      o.pronominal = word.Has("pronominal");
      o.headword = m;
      DegreeForms positive = FirstSecond(stem, o);
      // No masculine nominative singular in classical use (A&G 111 b).
      if (head == "ceterus" || head == "inferus" || head == "posterus" || head == "superus") {
        positive[0][0][0].clear();
        positive[0][5][0].clear();
      }
      degrees.emplace_back(Degree::Positive, std::move(positive));
    } else {
      ThirdOptions o;
      o.m = m;
      if (word.Has("three endings") && parts.size() == 3) {
        o.f = parts[1];
        o.n = parts[2];
      } else if (word.Has("two endings") && parts.size() == 2) {
        o.f = m;
        o.n = parts[1];
      } else {
        o.f = o.n = m;
        o.ablative_e = true;
      }
      o.i_stem = !word.Has("consonant stem");
      o.genitive_plural_um = head == "celer" || OneOf(head, kGenitivePluralUm);  // A&G 115 n, 121 b
      // vetera (A&G 121 d), di:tia (B. 70 1); the other consonant stems have none.
      o.neuter_plural = o.i_stem || head == "vetus" || head == "dives";
      if (head == "dives") o.neuter_plural_stem = word.Has("unmarked") ? "dit" : "di:t";
      degrees.emplace_back(Degree::Positive, Third(stem, o));
    }
  }
  // The comparative and superlative, and the adverb in its degrees.
  const IrregularComparison* irregular = IrregularOf(m);
  std::vector<std::string> positive_adverb;
  if (!word.Has("comparative") && !word.Has("consonant stem")) {
    if (word.group == 1) {
      positive_adverb = {stem + "e:"};
    } else if (head == "facilis") {
      positive_adverb = {"facile"};  // A&G 214 d
    } else if (head == "audax") {
      positive_adverb = {"auda:cter"};  // A&G 214 b
    } else if (HasSuffix(stem, "nt")) {
      positive_adverb = {stem + "er"};  // prudenter (A&G 214 b)
    } else {
      positive_adverb = {stem + "iter"};
    }
  }
  // An adjective without degrees is given no adverb: the rule would make up omniter.
  if (word.Has("no comparison")) positive_adverb.clear();
  if (irregular != nullptr) {
    positive_adverb.clear();
    if (*irregular->adverb != '\0') positive_adverb = {irregular->adverb};
    if (*irregular->comparative_m != '\0')
      degrees.emplace_back(Degree::Comparative,
                           Comparative(irregular->comparative_m, irregular->comparative_n,
                                       irregular->comparative_stem));
    else
      degrees.emplace_back(Degree::Comparative, Plus());
    DegreeForms superlative;
    bool first = true;
    for (const char* s : irregular->superlative_stems) {
      if (*s == '\0') continue;
      const DegreeForms forms = FirstSecond(s, {});
      if (first)
        superlative = forms;
      else
        Merge(superlative, forms);
      first = false;
    }
    if (!first) degrees.emplace_back(Degree::Superlative, superlative);
    if (!positive_adverb.empty()) adverbs.emplace_back(Degree::Positive, positive_adverb);
    if (*irregular->adverb_comparative != '\0')
      adverbs.emplace_back(Degree::Comparative,
                           std::vector<std::string>{irregular->adverb_comparative});
    std::vector<std::string> sup;
    for (const char* s : irregular->adverb_superlative)
      if (*s != '\0') sup.emplace_back(s);
    if (!sup.empty()) adverbs.emplace_back(Degree::Superlative, sup);
  } else if (word.Has("comparative")) {
    // A comparative the grammar gives no superlative for.
    std::string base;
    CutSuffix(m, "ior", &base);
    degrees.emplace_back(Degree::Comparative,
                         Comparative(m, parts.size() > 1 ? parts[1] : base + "ius", base + "io:r"));
  } else {
    if (!positive_adverb.empty()) adverbs.emplace_back(Degree::Positive, positive_adverb);
    if (!word.Has("no comparison")) {
      // -ior, -issimus; -errimus after -er; -llimus for the six in -lis (A&G 124-126).
      const bool comparative = !word.Has("no comparative");
      const bool has_superlative = !word.Has("no superlative");
      const std::string c = ComparisonStem(head, stem);
      if (comparative) {
        DegreeForms forms = Comparative(c + "ior", c + "ius", c + "io:r");
        if (head == "dives") Merge(forms, Comparative("di:tior", "di:tius", "di:tio:r"));
        degrees.emplace_back(Degree::Comparative, std::move(forms));
      }
      std::string superlative;
      if (HasSuffix(m, "er")) {
        superlative = m + "rim";
      } else if (std::find(kLlimus.begin(), kLlimus.end(), head) != kLlimus.end()) {
        superlative = stem + "lim";
      } else {
        superlative = c + "issim";
      }
      if (has_superlative) {
        DegreeForms forms = FirstSecond(superlative, {});
        if (head == "dives") Merge(forms, FirstSecond("di:tissim", {}));  // B. 71 6
        degrees.emplace_back(Degree::Superlative, std::move(forms));
      }
      if (!word.Has("consonant stem")) {
        if (comparative)
          adverbs.emplace_back(Degree::Comparative, std::vector<std::string>{c + "ius"});
        if (has_superlative)
          adverbs.emplace_back(Degree::Superlative, std::vector<std::string>{superlative + "e:"});
      }
    }
  }

  const bool unmarked = word.Has("unmarked");
  auto push = [&](Features f, std::vector<std::string> forms) {
    if (unmarked) nominal::DropLength(forms);
    p.cells.push_back(Cell{f, std::move(forms)});
  };
  for (auto& [degree, forms] : degrees) {
    for (std::size_t n = 0; n < 2; ++n) {
      for (std::size_t c = 0; c < 6; ++c) {
        for (std::size_t g = 0; g < 3; ++g) {
          Features f;
          f.grammatical_case = nominal::kCases[c];
          f.number = n == 0 ? Number::Singular : Number::Plural;
          f.gender = nominal::kGenders[g];
          f.degree = degree;
          push(f, std::move(forms[n][c][g]));
        }
      }
    }
  }
  for (auto& [degree, forms] : adverbs) {
    Features f;
    f.verbal = Verbal::Adverb;
    f.degree = degree;
    push(f, std::move(forms));
  }
  return p;
}

}  // namespace verbarium::words
