// Reading a verb's principal parts, and the plan of its conjugation from the word read.

#include "words/verb_entry.h"

#include <cctype>
#include <optional>

#include "words/entry_text.h"
#include "words/verb_system.h"

namespace verbarium::words {
namespace {

using paradigm::Word;

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// `form` without the letters of `ending` at its end, the colons between them dropped
// too ("ama:re" less "are" is "am"); nullopt where `form` does not end so.
std::optional<std::string> Without(std::string_view form, std::string_view ending) {
  std::size_t i = form.size();
  for (std::size_t k = ending.size(); k-- > 0;) {
    while (i > 0 && form[i - 1] == ':') --i;
    if (i == 0 || std::tolower(static_cast<unsigned char>(form[i - 1])) != ending[k])
      return std::nullopt;
    --i;
  }
  return std::string(form.substr(0, i));
}

// A place of the entry that gives no form: "–" (en dash), "—", "-", or nothing.
bool IsMissing(std::string_view part) {
  return part.empty() || part == "-" || part == "\xE2\x80\x93" || part == "\xE2\x80\x94";
}

// The entry's parts, the meaning after them cut off: everything after " = " or a tab,
// and everything after the first word of a part (the first two of "... sum").
std::vector<std::string> PartsOf(std::string_view text) {
  for (std::string_view cut : {std::string_view(" = "), std::string_view("\t")}) {
    const std::size_t at = text.find(cut);
    if (at != std::string_view::npos) text = text.substr(0, at);
  }
  std::vector<std::string> parts;
  for (std::string& part : SplitParts(text)) {
    const std::size_t blank = part.find(' ');
    if (blank == std::string::npos) {
      parts.push_back(std::move(part));
      continue;
    }
    std::string_view rest = TrimBlanks(std::string_view(part).substr(blank));
    if (rest == "sum") {  // "horta:tus sum", a part of its own
      parts.push_back(part.substr(0, blank) + " sum");
      continue;
    }
    if (rest.rfind("sum ", 0) == 0) {  // "horta:tus sum urge"
      parts.push_back(part.substr(0, blank) + " sum");
    } else {
      parts.push_back(part.substr(0, blank));
    }
    break;  // the rest is the meaning
  }
  return parts;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::size_t last = parts.size();
  while (last > 1 && parts[last - 1].empty()) --last;
  std::string out;
  for (std::size_t i = 0; i < last; ++i) {
    if (i > 0) out += ", ";
    out += parts[i].empty() ? "\xE2\x80\x93" : parts[i];
  }
  return out;
}

Refusal Refuse(RefusalKind kind, std::string_view entry, std::string_view form) {
  return Refusal{kind, std::string(entry), std::string(form)};
}

// The irregular verbs by their first part and infinitive (without marks): the key the
// conjugation knows them by, and the prefix of a compound.
struct Irregular {
  std::string key;
  std::string prefix;
  bool perfect_first = false;  // o:di:, memini:, coepi: begin with their perfect
};

std::optional<Irregular> IrregularOf(std::string_view first, std::string_view second,
                                     std::string_view third) {
  const std::string f = Lower(WithoutLength(first)), i = Lower(WithoutLength(second));
  auto prefix = [&](std::string_view ending) { return Without(first, ending).value_or(""); };
  if (f == "possum") return Irregular{"possum", ""};
  if (EndsWith(f, "sum") && (EndsWith(i, "esse") || f == "sum"))
    return Irregular{"sum", prefix("sum")};
  if (EndsWith(f, "eo") && EndsWith(i, "ire")) return Irregular{"eo", prefix("eo")};
  if (f == "volo" && i == "velle") return Irregular{"volo", ""};
  if (f == "nolo" && i == "nolle") return Irregular{"nolo", ""};
  if (f == "malo" && i == "malle") return Irregular{"malo", ""};
  if (EndsWith(f, "fero") && EndsWith(i, "ferre")) return Irregular{"fero", prefix("fero")};
  if (f == "fio" && i == "fieri") return Irregular{"fio", ""};
  if (f == "do" && i == "dare") return Irregular{"do", ""};
  // e:do:, e:dere, e:didi: "put forth" is a regular verb; edo: "eat" has a short e and
  // the perfect e:di:.
  const std::string perfect = Lower(WithoutLength(third));
  if (f == "edo" && (i == "edere" || i == "esse") && first.rfind("e:", 0) != 0 &&
      (perfect.empty() || perfect == "edi"))
    return Irregular{"edo", ""};
  if (f == "odi" || f == "memini" || f == "coepi") return Irregular{f, "", true};
  if (f == "inquam") return Irregular{"inquam", ""};
  if (f == "aio" || f == "ajo") return Irregular{"aio", ""};
  return std::nullopt;
}

// The conjugation of a regular verb from its first person and infinitive (without
// marks): 1..4, 5 for the third in -io:; and the endings the root is found without.
struct Conjugation {
  int number = 0;
  const char* first_ending = "";
  const char* infinitive_ending = "";
};

std::optional<Conjugation> ConjugationOf(std::string_view f, std::string_view i, bool deponent) {
  if (!deponent) {
    if (EndsWith(i, "are") && EndsWith(f, "o")) return Conjugation{1, "o", "are"};
    if (EndsWith(i, "ire") && EndsWith(f, "io")) return Conjugation{4, "io", "ire"};
    if (EndsWith(i, "ere")) {
      if (EndsWith(f, "eo")) return Conjugation{2, "eo", "ere"};
      if (EndsWith(f, "io")) return Conjugation{5, "io", "ere"};
      if (EndsWith(f, "o")) return Conjugation{3, "o", "ere"};
    }
    return std::nullopt;
  }
  if (EndsWith(i, "ari") && EndsWith(f, "or") && !EndsWith(f, "eor") && !EndsWith(f, "ior"))
    return Conjugation{1, "or", "ari"};
  if (EndsWith(i, "eri") && EndsWith(f, "eor")) return Conjugation{2, "eor", "eri"};
  if (EndsWith(i, "iri") && EndsWith(f, "ior")) return Conjugation{4, "ior", "iri"};
  if (EndsWith(i, "i") && EndsWith(f, "ior")) return Conjugation{5, "ior", "i"};
  if (EndsWith(i, "i") && EndsWith(f, "or")) return Conjugation{3, "or", "i"};
  return std::nullopt;
}

// What an abbreviated part ("-e:re", "-ui:", "-a:tus sum") follows: the first part
// without its personal ending ("moneo" gives "mon").
std::string AbbreviationBase(std::string_view first) {
  for (std::string_view ending : {"eor", "ior", "or", "eo", "io", "o"})
    if (auto base = Without(first, ending)) return *base;
  return std::string(first);
}

bool LooksLikeInfinitive(std::string_view bare) {
  return EndsWith(bare, "re") || EndsWith(bare, "ri") || EndsWith(bare, "i") ||
         EndsWith(bare, "se") || EndsWith(bare, "lle");
}

// Reads the fourth part (or the participle of "... sum") into the word's third stem;
// false where it is none of supine, perfect participle, future participle.
bool ReadParticiple(const std::string& part, Word& word) {
  const std::string bare = WithoutLength(part);
  if (EndsWith(bare, "urus")) {
    word.stems[2] = Without(part, "urus").value_or("");
    word.varieties.emplace_back("future participle only");
  } else if (EndsWith(bare, "um")) {
    word.stems[2] = Without(part, "um").value_or("");
  } else if (EndsWith(bare, "us")) {
    word.stems[2] = Without(part, "us").value_or("");
  } else {
    return false;
  }
  return !word.stems[2].empty();
}

}  // namespace

EntryResult ReadVerbEntry(std::string_view entry) {
  const std::string text = ToColonNotation(TrimBlanks(entry));
  std::vector<std::string> parts = PartsOf(text);
  // The entry as the refusals name it: its parts without the meaning.
  std::string named;
  for (std::size_t k = 0; k < parts.size(); ++k) named += (k ? ", " : "") + parts[k];
  if (parts.empty() || (parts.size() == 1 && parts[0].empty()))
    return Refuse(RefusalKind::kEmpty, named, "");
  for (auto& part : parts)
    if (IsMissing(part)) part.clear();

  const std::string& first = parts[0];
  // A verb's first part is a word: not an abbreviation, not marks alone.
  if (first.empty() || !std::isalpha(static_cast<unsigned char>(first[0])))
    return Refuse(RefusalKind::kUnknownShape, named, "");
  const std::string f = Lower(WithoutLength(first));
  const bool deponent = EndsWith(f, "or");
  const bool verb_like_first = EndsWith(f, "o") || deponent;

  Word word;
  word.kind = paradigm::WordKind::Verb;
  word.headword = first;
  word.stems.assign(3, std::string());

  // Abbreviated parts follow the first part's base.
  const std::string base = AbbreviationBase(first);
  for (std::size_t k = 1; k < parts.size(); ++k)
    if (parts[k].size() > 1 && parts[k][0] == '-') parts[k] = base + parts[k].substr(1);

  const std::string second = parts.size() > 1 ? parts[1] : std::string();

  bool marked = false;
  for (const auto& part : parts)
    if (part.find(':') != std::string::npos) marked = true;
  if (!marked) word.varieties.emplace_back("no vowel length");

  const std::optional<Irregular> irregular =
      IrregularOf(first, second, parts.size() > 2 ? parts[2] : std::string());
  if (irregular) {
    const std::size_t most = irregular->perfect_first ? 3 : 4;
    if (parts.size() > most) return Refuse(RefusalKind::kTooManyParts, named, parts[most]);
    word.group = 0;
    word.varieties.emplace_back("irregular");
    word.stems.push_back(irregular->key);
    word.stems[0] = irregular->prefix;
    if (irregular->perfect_first) {
      word.stems[1] = Without(first, "i").value_or("");
      if (parts.size() > 2 && !parts[2].empty() && !ReadParticiple(parts[2], word))
        return Refuse(RefusalKind::kBadSupine, named, parts[2]);
    } else if (irregular->key == "fio") {
      if (parts.size() > 2 && !parts[2].empty()) {
        if (!EndsWith(WithoutLength(parts[2]), "us sum"))
          return Refuse(RefusalKind::kBadPerfect, named, parts[2]);
        word.stems[2] = Without(parts[2], "us sum").value_or("");
      }
      if (parts.size() > 3) return Refuse(RefusalKind::kTooManyParts, named, parts[3]);
    } else {
      if (parts.size() > 2 && !parts[2].empty()) {
        if (!EndsWith(WithoutLength(parts[2]), "i"))
          return Refuse(RefusalKind::kBadPerfect, named, parts[2]);
        word.stems[1] = Without(parts[2], "i").value_or("");
      }
      if (parts.size() > 3 && !parts[3].empty() && !ReadParticiple(parts[3], word))
        return Refuse(RefusalKind::kBadSupine, named, parts[3]);
    }
    word.principal_parts = parts;
    word.lemma = Joined(parts);
    return word;
  }

  // Shapes that are no verb at all are left to the other readers.
  const std::string i = Lower(WithoutLength(second));
  if (!verb_like_first) return Refuse(RefusalKind::kUnknownShape, named, "");
  if (parts.size() == 1) return Refuse(RefusalKind::kUnknownShape, named, "");
  if (second.empty()) return Refuse(RefusalKind::kTooFewParts, named, "");
  if (!LooksLikeInfinitive(i)) return Refuse(RefusalKind::kUnknownShape, named, "");

  const std::optional<Conjugation> conjugation = ConjugationOf(f, i, deponent);
  if (!conjugation) return Refuse(RefusalKind::kNoConjugation, named, second);
  const std::optional<std::string> root = Without(second, conjugation->infinitive_ending);
  const std::optional<std::string> first_root = Without(first, conjugation->first_ending);
  if (!root || !first_root || root->empty() ||
      Lower(WithoutLength(*root)) != Lower(WithoutLength(*first_root)))
    return Refuse(RefusalKind::kNoInfinitive, named, second);

  word.group = conjugation->number == 5 ? 3 : conjugation->number;
  if (conjugation->number == 5) word.varieties.emplace_back("-io");
  word.stems[0] = *root;

  const std::string third = parts.size() > 2 ? parts[2] : std::string();
  const bool sum_perfect = EndsWith(WithoutLength(third), "us sum");
  if (deponent) {
    word.varieties.emplace_back("deponent");
    if (parts.size() > 3) return Refuse(RefusalKind::kTooManyParts, named, parts[3]);
    if (!third.empty()) {
      if (!sum_perfect) return Refuse(RefusalKind::kBadPerfect, named, third);
      word.stems[2] = Without(third, "us sum").value_or("");
    }
  } else if (sum_perfect) {
    word.varieties.emplace_back("semi-deponent");
    if (parts.size() > 3) return Refuse(RefusalKind::kTooManyParts, named, parts[3]);
    word.stems[2] = Without(third, "us sum").value_or("");
  } else {
    if (parts.size() > 4) return Refuse(RefusalKind::kTooManyParts, named, parts[4]);
    if (!third.empty()) {
      if (!EndsWith(WithoutLength(third), "i") || WithoutLength(third).size() < 2)
        return Refuse(RefusalKind::kBadPerfect, named, third);
      word.stems[1] = Without(third, "i").value_or("");
    }
    if (parts.size() > 3 && !parts[3].empty() && !ReadParticiple(parts[3], word))
      return Refuse(RefusalKind::kBadSupine, named, parts[3]);
  }
  word.principal_parts = parts;
  word.lemma = Joined(parts);
  return word;
}

paradigm::Paradigm ConjugateVerbWord(const paradigm::Word& word) {
  verbs::VerbPlan plan;
  auto stem = [&](std::size_t k) -> std::string {
    return k < word.stems.size() ? word.stems[k] : std::string();
  };
  const std::string key = stem(3);
  if (word.Has("irregular")) {
    verbs::IrregularPlan(key, stem(0), plan);
  } else {
    const int conjugation = word.group == 3 && word.Has("-io") ? 5 : word.group;
    plan.present = verbs::RegularPresent(conjugation, stem(0));
    plan.root = stem(0);
    // orior takes the third conjugation's present indicative (oreris, oritur, orimur).
    if (conjugation == 4 && word.Has("deponent") && WithoutLength(stem(0)) == "or") {
      auto& present = plan.present.passive[verbs::kPresentIndicative];
      present[1] = {stem(0) + "eris", stem(0) + "ere"};
      present[2] = {stem(0) + "itur"};
      present[3] = {stem(0) + "imur"};
    }
  }
  if (!plan.perfect_given) plan.perfect_stem = stem(1);
  plan.participle_stem = stem(2);
  if (word.Has("deponent")) {
    // morior and orior (and their compounds) build the future participle on the present
    // root (Lane 905): moritu:rus beside mortuus, oritu:rus beside ortus.
    const std::string root = WithoutLength(stem(0));
    const std::string participle = WithoutLength(stem(2));
    const auto ends = [](const std::string& text, std::string_view end) {
      return text.size() >= end.size() &&
             text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    const bool morior =
        ends(root, "mor") && participle == root.substr(0, root.size() - 3) + "mortu";
    const bool orior = ends(root, "or") && participle == root.substr(0, root.size() - 2) + "ort";
    if (morior || orior) plan.future_participle_stem = stem(0) + "itu:r";
  }
  const bool has_participle = !plan.participle_stem.empty();
  const bool future_only = word.Has("future participle only");
  if (word.Has("deponent")) {
    plan.active_finite = false;
    plan.future_passive_infinitive = false;
  }
  if (word.Has("semi-deponent")) {
    plan.passive_present = false;
    plan.supine_allowed = false;
    plan.future_passive_infinitive = false;
  }
  if (future_only) {  // an intransitive verb: no passive
    plan.passive_present = plan.passive_perfect = false;
    plan.gerundive = plan.future_passive_infinitive = false;
  }
  plan.perfect_participle = has_participle && !future_only && plan.passive_perfect;
  plan.supine = has_participle && !future_only && plan.supine_allowed;
  plan.future_participle = has_participle && key != "fio";
  plan.unmarked = word.Has("no vowel length");
  return paradigm::Paradigm{word, verbs::AssembleCells(plan)};
}

}  // namespace verbarium::words
