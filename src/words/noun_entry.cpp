#include "words/noun_entry.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "words/entry_text.h"
#include "words/nominal_forms.h"

namespace verbarium::words {
namespace {

using nominal::Bare;
using nominal::CaseForms;
using nominal::CutSuffix;
using nominal::HasSuffix;
using paradigm::Case;
using paradigm::Cell;
using paradigm::Features;
using paradigm::Gender;
using paradigm::Number;
using paradigm::Paradigm;
using paradigm::Word;

Refusal Refuse(RefusalKind kind, std::string_view entry, std::string form) {
  return Refusal{kind, std::string(entry), std::move(form)};
}

// 1: a gender; 2: an abbreviation that is no gender ("x."); 0: no abbreviation at all
// (the meaning has begun).
int ReadGender(std::string_view token, std::vector<Gender>* genders, bool* common) {
  std::string t = Bare(token);
  // "(m)", "(m.)" as the lexicon's own lines and some lists write it.
  if (t.size() > 2 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
  if (t == "m." || t == "m" || t == "masc.") {
    *genders = {Gender::Masculine};
  } else if (t == "f." || t == "f" || t == "fem.") {
    *genders = {Gender::Feminine};
  } else if (t == "n." || t == "n" || t == "neut.") {
    *genders = {Gender::Neuter};
  } else if (t == "m./f." || t == "m/f" || t == "m.f." || t == "m.,f." || t == "m./f" ||
             t == "f./m." || t == "f/m") {
    *genders = {Gender::Masculine, Gender::Feminine};
  } else if (t == "c." || t == "c" || t == "comm.") {
    *genders = {Gender::Masculine, Gender::Feminine};
    *common = true;
  } else {
    const bool abbreviation =
        t.size() <= 5 && t.back() == '.' && std::all_of(t.begin(), t.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || c == '.' || c == '/';
        });
    return abbreviation ? 2 : 0;
  }
  return 1;
}

// What the genitive says of the noun.
struct Shape {
  int group = 0;
  std::string stem;
  bool plural = false;         // the nominative and genitive given are plural
  bool i_stem_plural = false;  // a third-declension plural in -ium
};
enum class Fit { kFits, kNoFit, kNoShape };

bool SameBare(std::string_view a, std::string_view b) { return Bare(a) == Bare(b); }

Fit ReadGenitive(const std::string& nom, const std::string& gen, Shape* s) {
  std::string g;                     // the genitive without its ending
  if (CutSuffix(gen, "arum", &g)) {  // divitiae, -a:rum
    s->group = 1;
    s->plural = true;
    if (!CutSuffix(nom, "ae", &s->stem) || !SameBare(s->stem, g)) return Fit::kNoFit;
    return Fit::kFits;
  }
  if (CutSuffix(gen, "orum", &g)) {  // castra, -o:rum; li:beri:, -o:rum
    s->group = 2;
    s->plural = true;
    if (!CutSuffix(nom, "a", &s->stem) && !CutSuffix(nom, "i", &s->stem)) return Fit::kNoFit;
    return SameBare(s->stem, g) ? Fit::kFits : Fit::kNoFit;
  }
  if (CutSuffix(gen, "um", &g)) {  // moe:nia, -ium; mai:o:re:s, -um
    s->group = 3;
    s->plural = true;
    std::string n;
    if (!CutSuffix(nom, "a", &n) && !CutSuffix(nom, "es", &n)) return Fit::kNoFit;
    std::string gi;
    if (CutSuffix(gen, "ium", &gi)) {
      std::string ni;
      if (SameBare(gi, n) || (CutSuffix(n, "i", &ni) && SameBare(gi, ni))) {
        s->stem = gi;
        s->i_stem_plural = true;
        return Fit::kFits;
      }
    }
    s->stem = g;
    return SameBare(g, n) ? Fit::kFits : Fit::kNoFit;
  }
  if (CutSuffix(gen, "ae", &g)) {
    s->group = 1;
    if (!CutSuffix(nom, "a", &s->stem) || !SameBare(s->stem, g)) return Fit::kNoFit;
    return Fit::kFits;
  }
  if (HasSuffix(nom, "es") && CutSuffix(gen, "ei", &g)) {  // not deus, dei:
    s->group = 5;
    if (!CutSuffix(nom, "es", &s->stem) || !SameBare(s->stem, g)) return Fit::kNoFit;
    return Fit::kFits;
  }
  if (CutSuffix(gen, "i", &g)) {
    s->group = 2;
    std::string n;
    if (CutSuffix(nom, "us", &n) || CutSuffix(nom, "um", &n)) {
      s->stem = n;
      const std::string bn = Bare(n), bg = Bare(gen);
      // fi:lius, fi:li: or fi:lii:
      if (bg == bn + "i" || (!bn.empty() && bn.back() == 'i' && bg == bn)) return Fit::kFits;
      return Fit::kNoFit;
    }
    if (HasSuffix(nom, "er") || HasSuffix(nom, "ir") || HasSuffix(nom, "ur")) {
      if (Bare(gen) == Bare(nom) + "i") {  // puer, pueri:
        s->stem = nom;
        return Fit::kFits;
      }
      std::string without_er;
      if (CutSuffix(nom, "er", &without_er) && Bare(gen) == Bare(without_er) + "ri") {
        s->stem = g;  // ager, agri:
        return Fit::kFits;
      }
    }
    return Fit::kNoFit;
  }
  if (CutSuffix(gen, "us", &g)) {
    s->group = 4;
    std::string n;
    if (!CutSuffix(nom, "us", &n) && !CutSuffix(nom, "u", &n)) return Fit::kNoFit;
    s->stem = n;
    return SameBare(n, g) ? Fit::kFits : Fit::kNoFit;
  }
  if (CutSuffix(gen, "is", &g)) {
    s->group = 3;
    s->stem = g;
    return Bare(g).empty() ? Fit::kNoFit : Fit::kFits;
  }
  return Fit::kNoShape;
}

bool IsConsonant(char c) { return std::string_view("aeiouy").find(c) == std::string_view::npos; }

// The nouns the grammar declines apart, by their bare nominative.
enum class Irregular { kNone, kVis, kDomus, kDeus, kBos, kIuppiter, kCaro, kNix };
Irregular IrregularOf(std::string_view nominative) {
  const std::string b = Bare(nominative);
  if (b == "vis") return Irregular::kVis;
  if (b == "domus") return Irregular::kDomus;
  if (b == "deus") return Irregular::kDeus;
  if (b == "bos") return Irregular::kBos;
  if (b == "iuppiter" || b == "juppiter") return Irregular::kIuppiter;
  if (b == "caro") return Irregular::kCaro;
  if (b == "nix") return Irregular::kNix;
  return Irregular::kNone;
}

// Nouns with a locative of their own (A&G 80, 427.3): the common nouns, and the towns a
// first-year book names; any other town says "(loc.)".
bool HasLocative(std::string_view nominative) {
  static constexpr std::array<std::string_view, 17> kNames = {
      "domus",   "rus",       "humus",     "bellum",     "militia",    "roma",
      "athenae", "corinthus", "carthago",  "karthago",   "brundisium", "tarentum",
      "capua",   "delphi",    "syracusae", "mediolanum", "tibur"};
  const std::string b = Bare(nominative);
  return std::find(kNames.begin(), kNames.end(), b) != kNames.end();
}

// Third-declension masculines and feminines that keep -um in the genitive plural though
// parisyllabic (A&G 78.1 b).
bool IsConsonantException(std::string_view nominative) {
  const std::string b = Bare(nominative);
  return b == "canis" || b == "iuvenis" || b == "vates" || b == "senex";
}

}  // namespace

EntryResult ReadNounEntry(std::string_view entry_in) {
  const std::string_view entry = TrimBlanks(entry_in);
  if (entry.empty()) return Refuse(RefusalKind::kEmpty, entry, "");
  std::string text(entry);
  const bool marked_i_stem = nominal::TakeMarker(text, "(i-stem)");
  const bool marked_plural_only = nominal::TakeMarker(text, "(pl. only)");
  bool plural_only = marked_plural_only;
  const bool singular_only = nominal::TakeMarker(text, "(sg. only)");
  const bool marked_locative = nominal::TakeMarker(text, "(loc.)");
  const std::vector<std::string> parts = SplitParts(text);
  if (parts.size() < 2) return Refuse(RefusalKind::kUnknownShape, entry, "");
  const std::vector<std::string> nom_words = nominal::Words(parts[0]);
  const std::vector<std::string> second = nominal::Words(parts[1]);
  if (nom_words.size() != 1 || second.empty()) return Refuse(RefusalKind::kUnknownShape, entry, "");
  const std::string& nom = nom_words[0];
  const std::string gen_given = nominal::WithHyphen(second[0]);
  const std::string gen = nominal::WholeForm(nom, gen_given);

  // The gender: after the genitive, or in the next part ("re:x, re:gis, m.").
  std::vector<Gender> genders;
  bool common = false;
  std::string gender_text, unknown_gender;
  auto scan = [&](const std::vector<std::string>& words, std::size_t from) {
    for (std::size_t i = from; i < words.size(); ++i) {
      const int r = ReadGender(words[i], &genders, &common);
      if (r == 1) {
        gender_text = words[i];
        continue;
      }
      if (Bare(words[i]) == "pl." && !genders.empty()) {
        plural_only = true;
        gender_text += " pl.";
        continue;
      }
      if (r == 2 && genders.empty()) unknown_gender = words[i];
      break;
    }
  };
  scan(second, 1);
  if (genders.empty() && unknown_gender.empty() && second.size() == 1 && parts.size() >= 3)
    scan(nominal::Words(parts[2]), 0);

  Shape shape;
  const Fit fit = ReadGenitive(nom, gen, &shape);
  const bool gender_given = !genders.empty() || !unknown_gender.empty();
  if (fit == Fit::kNoShape)
    return gender_given ? Refuse(RefusalKind::kNoGenitive, entry, gen_given)
                        : Refuse(RefusalKind::kUnknownShape, entry, "");
  // Three parts and no gender: an adjective's shape ("a:cer, a:cris, a:cre").
  if (!gender_given && parts.size() >= 3 && second.size() == 1)
    return Refuse(RefusalKind::kUnknownShape, entry, "");
  if (fit == Fit::kNoFit) return Refuse(RefusalKind::kNoGenitive, entry, gen_given);
  if (!unknown_gender.empty()) return Refuse(RefusalKind::kUnknownGender, entry, unknown_gender);
  if (genders.empty()) return Refuse(RefusalKind::kNoGender, entry, nom);

  Word word;
  word.kind = paradigm::WordKind::Noun;
  word.headword = nom;
  word.lemma = nom + ", " + gen_given + " " + gender_text;
  if (marked_i_stem) word.lemma += " (i-stem)";
  if (marked_plural_only) word.lemma += " (pl. only)";
  if (singular_only) word.lemma += " (sg. only)";
  if (marked_locative) word.lemma += " (loc.)";
  word.group = shape.group;
  word.genders = genders;
  word.principal_parts = {nom, gen};
  word.stems = {shape.stem};
  const bool neuter = genders.size() == 1 && genders[0] == Gender::Neuter;
  auto add = [&](const char* variety) { word.varieties.emplace_back(variety); };
  if (IrregularOf(nom) != Irregular::kNone) add("irregular");
  if (shape.group == 3 && IrregularOf(nom) == Irregular::kNone) {
    const std::string b = Bare(nom), stem = Bare(shape.stem);
    std::string nom_less_ending;
    const bool parisyllabic =
        (CutSuffix(nom, "is", &nom_less_ending) || CutSuffix(nom, "es", &nom_less_ending)) &&
        Bare(nom_less_ending) == stem;
    const bool two_consonants = (b.back() == 's' || b.back() == 'x') && stem.size() >= 2 &&
                                IsConsonant(stem[stem.size() - 1]) &&
                                IsConsonant(stem[stem.size() - 2]);
    const bool neuter_i =
        neuter && (HasSuffix(nom, "e") || HasSuffix(nom, "al") || HasSuffix(nom, "ar"));
    if (marked_i_stem || neuter_i || (shape.plural && shape.i_stem_plural && neuter)) {
      add("i-stem");
    } else if ((shape.plural && shape.i_stem_plural) ||
               ((parisyllabic || two_consonants) && !IsConsonantException(nom))) {
      add("mixed i-stem");
    }
  }
  const bool locative = marked_locative || HasLocative(nom);
  // A town has no plural of its own; Athe:nae is a plural only.
  const bool town = locative && !nom.empty() && nom[0] >= 'A' && nom[0] <= 'Z';
  if (plural_only || shape.plural) add("pl. only");
  if (singular_only || (town && !plural_only && !shape.plural)) add("sg. only");
  if (locative) add("locative");
  if (common) add("common");
  if (!nominal::IsMarked(text)) add("unmarked");
  return word;
}

namespace {

CaseForms Forms(const std::string& stem, const std::array<const char*, 6>& endings) {
  CaseForms f;
  for (std::size_t i = 0; i < 6; ++i) f[i] = {stem + endings[i]};
  return f;
}

// The fifth declension's plurals (A&G 98 a): only res and dies decline throughout; these
// have the nominative and accusative; the rest have none.
enum class FifthPlural { kAll, kNominativeAccusative, kNone };
FifthPlural FifthPluralOf(std::string_view nominative) {
  const std::string b = Bare(nominative);
  if (b == "res" || b == "dies") return FifthPlural::kAll;
  static constexpr std::array<std::string_view, 9> kNomAcc = {"acies",  "effigies", "eluvies",
                                                              "facies", "glacies",  "pernicies",
                                                              "series", "species",  "spes"};
  if (std::find(kNomAcc.begin(), kNomAcc.end(), b) != kNomAcc.end())
    return FifthPlural::kNominativeAccusative;
  return FifthPlural::kNone;
}

struct Declined {
  CaseForms singular, plural;
  std::vector<std::string> locative_singular, locative_plural;
};

// The nouns the grammar declines apart, in full (A&G 49 g, 79, 93).
Declined DeclineIrregular(Irregular which) {
  Declined d;
  switch (which) {
    case Irregular::kVis:  // A&G 79
      d.singular = {{{"vi:s"}, {"vi:s"}, {"vi:"}, {"vim"}, {"vi:"}, {"vi:s"}}};
      d.plural = {{{"vi:re:s"},
                   {"vi:rium"},
                   {"vi:ribus"},
                   {"vi:ri:s", "vi:re:s"},
                   {"vi:ribus"},
                   {"vi:re:s"}}};
      break;
    case Irregular::kDomus:  // A&G 93
      d.singular = {
          {{"domus"}, {"domu:s"}, {"domui:", "domo:"}, {"domum"}, {"domo:", "domu:"}, {"domus"}}};
      d.plural = {{{"domu:s"},
                   {"domuum", "domo:rum"},
                   {"domibus"},
                   {"domo:s", "domu:s"},
                   {"domibus"},
                   {"domu:s"}}};
      d.locative_singular = {"domi:"};
      break;
    case Irregular::kDeus:  // A&G 49 g
      d.singular = {{{"deus"}, {"dei:"}, {"deo:"}, {"deum"}, {"deo:"}, {"deus"}}};
      d.plural = {{{"di:", "dei:", "dii:"},
                   {"deo:rum", "deum"},
                   {"di:s", "dei:s", "dii:s"},
                   {"deo:s"},
                   {"di:s", "dei:s", "dii:s"},
                   {"di:", "dei:", "dii:"}}};
      break;
    case Irregular::kBos:  // A&G 79
      d.singular = {{{"bo:s"}, {"bovis"}, {"bovi:"}, {"bovem"}, {"bove"}, {"bo:s"}}};
      d.plural = {{{"bove:s"},
                   {"boum"},
                   {"bo:bus", "bu:bus"},
                   {"bove:s"},
                   {"bo:bus", "bu:bus"},
                   {"bove:s"}}};
      break;
    case Irregular::kIuppiter:  // A&G 79: no plural
      d.singular = {{{"Iuppiter"}, {"Iovis"}, {"Iovi:"}, {"Iovem"}, {"Iove"}, {"Iuppiter"}}};
      break;
    case Irregular::kCaro:  // A&G 79: a stem carn- and the genitive plural -ium
      d.singular = {{{"caro:"}, {"carnis"}, {"carni:"}, {"carnem"}, {"carne"}, {"caro:"}}};
      d.plural = {{{"carne:s"}, {"carnium"}, {"carnibus"}, {"carne:s"}, {"carnibus"}, {"carne:s"}}};
      break;
    case Irregular::kNix:  // A&G 79 d
      d.singular = {{{"nix"}, {"nivis"}, {"nivi:"}, {"nivem"}, {"nive"}, {"nix"}}};
      d.plural = {{{"nive:s"}, {"nivium"}, {"nivibus"}, {"nive:s"}, {"nivibus"}, {"nive:s"}}};
      break;
    case Irregular::kNone:
      break;
  }
  return d;
}

// Third-declension nouns that sometimes take the accusative -im (A&G 75 b) and the
// ablative -i: (A&G 76 b, lu:x and imber too); secu:ris has -i: only (A&G 76 a 1).
// The regular form first.
constexpr std::string_view kAccusativeImToo[] = {"febris", "puppis",  "restis",
                                                 "turris", "securis", "sementis"};
constexpr std::string_view kAblativeIToo[] = {"avis",   "clavis",   "febris",    "finis", "ignis",
                                              "imber",  "lux",      "navis",     "ovis",  "pelvis",
                                              "puppis", "sementis", "strigilis", "turris"};
// The fourth declension's -ubus (A&G 92 c); portus and specus have both.
constexpr std::string_view kDativeUbus[] = {"tribus", "partus", "artus", "lacus"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&list)[N]) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

Declined DeclineRegular(const Word& word) {
  Declined d;
  const std::string& nom = word.principal_parts.empty() ? word.headword : word.principal_parts[0];
  const std::string stem = word.stems.empty() ? std::string() : word.stems[0];
  const bool neuter = word.genders.size() == 1 && word.genders[0] == Gender::Neuter;
  const bool plural_only = word.Has("pl. only");
  CaseForms& sg = d.singular;
  CaseForms& pl = d.plural;
  switch (word.group) {
    case 1: {  // A&G 40
      sg = Forms(stem, {"a", "ae", "ae", "am", "a:", "a"});
      if (!plural_only) sg[0] = sg[5] = {nom};
      pl = Forms(stem, {"ae", "a:rum", "i:s", "a:s", "i:s", "ae"});
      const std::string b = Bare(nom);
      if (b == "dea" || b == "filia") pl[2] = pl[4] = {stem + "a:bus"};  // A&G 43 e
      break;
    }
    case 2: {  // A&G 45-49
      const bool neuter_form = HasSuffix(nom, "um") || (plural_only && HasSuffix(nom, "a"));
      const bool us = HasSuffix(nom, "us");
      const std::string bs = Bare(stem);
      const bool ius = !bs.empty() && bs.back() == 'i' && (us || neuter_form) && !plural_only;
      if (neuter_form) {
        sg = Forms(stem, {"um", "i:", "o:", "um", "o:", "um"});
        pl = Forms(stem, {"a", "o:rum", "i:s", "a", "i:s", "a"});
      } else {
        sg = Forms(stem, {"us", "i:", "o:", "um", "o:", "e"});
        pl = Forms(stem, {"i:", "o:rum", "i:s", "o:s", "i:s", "i:"});
        if (!us) sg[0] = sg[5] = {nom};  // puer, ager, vir
      }
      if (!plural_only && !neuter_form) sg[0] = {nom};
      if (const std::string b = Bare(nom); b == "locus" || b == "iocus") {
        // loca, ioca beside loci:, ioci: (A&G 106 b)
        pl[0] = pl[5] = {stem + "a", stem + "i:"};
        pl[3] = {stem + "a", stem + "o:s"};
      }
      if (ius) {
        sg[1] = {stem + ":", stem + "i:"};  // fi:li:, fi:lii: (A&G 49 b)
        if (us) sg[5] = {stem + ":"};       // fi:li:, Vergili: (A&G 49 c)
      }
      break;
    }
    case 3: {  // A&G 56-78
      const bool pure = word.Has("i-stem");
      const bool i_stem = pure || word.Has("mixed i-stem");
      sg = {{{nom}, {stem + "is"}, {stem + "i:"}, {stem + "em"}, {stem + "e"}, {nom}}};
      if (neuter) {
        sg[3] = {nom};
        if (pure) sg[4] = {stem + "i:"};
        const std::string a = pure ? "ia" : "a";
        pl = {{{stem + a},
               {stem + (i_stem ? "ium" : "um")},
               {stem + "ibus"},
               {stem + a},
               {stem + "ibus"},
               {stem + a}}};
        if (Bare(nom) == "vas" && Bare(stem) == "vas") {  // plural of the second (A&G 79 e)
          pl[1] = {stem + "o:rum"};
          pl[2] = pl[4] = {stem + "i:s", stem + "ibus"};
        }
      } else {
        if (pure) {
          sg[3] = {stem + "im"};
          sg[4] = {stem + "i:"};
        } else {
          const std::string b = Bare(nom);
          if (IsOneOf(b, kAccusativeImToo)) sg[3].push_back(stem + "im");
          if (b == "securis") {
            sg[4] = {stem + "i:"};
          } else if (IsOneOf(b, kAblativeIToo)) {
            sg[4].push_back(stem + "i:");
          }
        }
        pl = {{{stem + "e:s"},
               {stem + (i_stem ? "ium" : "um")},
               {stem + "ibus"},
               i_stem ? std::vector<std::string>{stem + "i:s", stem + "e:s"}
                      : std::vector<std::string>{stem + "e:s"},
               {stem + "ibus"},
               {stem + "e:s"}}};
      }
      break;
    }
    case 4: {  // A&G 89
      if (HasSuffix(nom, "u")) {
        sg = Forms(stem, {"u:", "u:s", "u:", "u:", "u:", "u:"});
        pl = Forms(stem, {"ua", "uum", "ibus", "ua", "ibus", "ua"});
      } else {
        sg = Forms(stem, {"us", "u:s", "ui:", "um", "u:", "us"});
        pl = Forms(stem, {"u:s", "uum", "ibus", "u:s", "ibus", "u:s"});
        const std::string b = Bare(nom);
        if (IsOneOf(b, kDativeUbus)) {
          pl[2] = pl[4] = {stem + "ubus"};
        } else if (b == "portus" || b == "specus") {
          pl[2] = pl[4] = {stem + "ibus", stem + "ubus"};
        }
      }
      break;
    }
    case 5: {  // A&G 96-98
      const std::string bs = Bare(stem);
      const bool after_vowel = !bs.empty() && !IsConsonant(bs.back());
      const char* g = after_vowel ? "e:i:" : "ei:";
      sg = Forms(stem, {"e:s", g, g, "em", "e:", "e:s"});
      pl = Forms(stem, {"e:s", "e:rum", "e:bus", "e:s", "e:bus", "e:s"});
      switch (FifthPluralOf(nom)) {
        case FifthPlural::kAll:
          break;
        case FifthPlural::kNominativeAccusative:
          for (const int i : {1, 2, 4, 5}) pl[i].clear();
          break;
        case FifthPlural::kNone:
          for (auto& forms : pl) forms.clear();
          break;
      }
      break;
    }
    default:
      break;
  }
  if (plural_only)
    for (auto& forms : sg) forms.clear();
  if (word.Has("sg. only"))
    for (auto& forms : pl) forms.clear();
  // The locative (A&G 80): a singular of the first and second declension reads as its
  // genitive, of the third as its dative or ablative; a plural as its ablative.
  if (word.Has("locative")) {
    if (plural_only) {
      d.locative_plural = pl[4];
    } else if (word.group == 3) {
      d.locative_singular = {stem + "i:", stem + "e"};
    } else if (word.group == 1 || word.group == 2) {
      d.locative_singular = {sg[1].front()};
    }
  }
  return d;
}

}  // namespace

paradigm::Paradigm DeclineNounWord(const paradigm::Word& word) {
  Paradigm p;
  p.word = word;
  const Irregular irregular = word.Has("irregular") ? IrregularOf(word.headword) : Irregular::kNone;
  Declined d = irregular != Irregular::kNone ? DeclineIrregular(irregular) : DeclineRegular(word);
  const bool unmarked = word.Has("unmarked");
  auto add = [&](Number number, Case c, std::vector<std::string> forms) {
    if (unmarked) nominal::DropLength(forms);
    Features f;
    f.grammatical_case = c;
    f.number = number;
    p.cells.push_back(Cell{f, std::move(forms)});
  };
  for (std::size_t i = 0; i < 6; ++i)
    add(Number::Singular, nominal::kCases[i], std::move(d.singular[i]));
  if (!d.locative_singular.empty())
    add(Number::Singular, Case::Locative, std::move(d.locative_singular));
  for (std::size_t i = 0; i < 6; ++i)
    add(Number::Plural, nominal::kCases[i], std::move(d.plural[i]));
  if (!d.locative_plural.empty()) add(Number::Plural, Case::Locative, std::move(d.locative_plural));
  return p;
}

}  // namespace verbarium::words
