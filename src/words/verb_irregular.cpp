// The irregular and defective verbs' present systems (Allen and Greenough 170, 196-206):
// each written out form by form, variants after a '/', "" where the verb lacks the form.
// The perfect and participle stems come from the entry's parts, as for any verb.

#include <string>

#include "words/entry_text.h"
#include "words/verb_system.h"

namespace verbarium::words::verbs {
namespace {

using Six = std::array<const char*, 6>;

// The table of one verb's present system, in the order of PresentSystem (a PresentTable).
using IrregularTable = PresentTable;

// clang-format off
constexpr Six kNoRow = {"", "", "", "", "", ""};

// sum, Allen and Greenough 170.
constexpr IrregularTable kSum = {
    {{{"sum", "es", "est", "sumus", "estis", "sunt"},
      {"eram", "era:s", "erat", "era:mus", "era:tis", "erant"},
      {"ero:", "eris", "erit", "erimus", "eritis", "erunt"},
      {"sim", "si:s", "sit", "si:mus", "si:tis", "sint"},
      {"essem", "esse:s", "esset", "esse:mus", "esse:tis", "essent"}}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"es", "este"},
    {"esto:", "esto:", "esto:te", "sunto:"},
    {"", ""},
    {"", "", ""},
    "esse", "", "", "", ""};

// possum, Allen and Greenough 198.
constexpr IrregularTable kPossum = {
    {{{"possum", "potes", "potest", "possumus", "potestis", "possunt"},
      {"poteram", "potera:s", "poterat", "potera:mus", "potera:tis", "poterant"},
      {"potero:", "poteris", "poterit", "poterimus", "poteritis", "poterunt"},
      {"possim", "possi:s", "possit", "possi:mus", "possi:tis", "possint"},
      {"possem", "posse:s", "posset", "posse:mus", "posse:tis", "possent"}}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"", ""},
    {"", "", "", ""},
    {"", ""},
    {"", "", ""},
    "posse", "", "", "", ""};

// eo:, Allen and Greenough 203.
constexpr IrregularTable kEo = {
    {{{"eo:", "i:s", "it", "i:mus", "i:tis", "eunt"},
      {"i:bam", "i:ba:s", "i:bat", "i:ba:mus", "i:ba:tis", "i:bant"},
      {"i:bo:", "i:bis", "i:bit", "i:bimus", "i:bitis", "i:bunt"},
      {"eam", "ea:s", "eat", "ea:mus", "ea:tis", "eant"},
      {"i:rem", "i:re:s", "i:ret", "i:re:mus", "i:re:tis", "i:rent"}}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"i:", "i:te"},
    {"i:to:", "i:to:", "i:to:te", "eunto:"},
    {"", ""},
    {"", "", ""},
    "i:re", "", "ie:ns", "eunt", "eund"};

// The transitive compounds of eo: have the whole passive (Allen and Greenough 204.a).
constexpr IrregularTable kEoPassive = {
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {{{"eor", "i:ris/i:re", "i:tur", "i:mur", "i:mini:", "euntur"},
      {"i:bar", "i:ba:ris/i:ba:re", "i:ba:tur", "i:ba:mur", "i:ba:mini:", "i:bantur"},
      {"i:bor", "i:beris/i:bere", "i:bitur", "i:bimur", "i:bimini:", "i:buntur"},
      {"ear", "ea:ris/ea:re", "ea:tur", "ea:mur", "ea:mini:", "eantur"},
      {"i:rer", "i:re:ris/i:re:re", "i:re:tur", "i:re:mur", "i:re:mini:", "i:rentur"}}},
    {"", ""},
    {"", "", "", ""},
    {"i:re", "i:mini:"},
    {"i:tor", "i:tor", "euntor"},
    "", "i:ri:", "", "", ""};

// volo:, no:lo:, ma:lo:, Allen and Greenough 199.
constexpr IrregularTable kVolo = {
    {{{"volo:", "vi:s", "vult/volt", "volumus", "vultis/voltis", "volunt"},
      {"vole:bam", "vole:ba:s", "vole:bat", "vole:ba:mus", "vole:ba:tis", "vole:bant"},
      {"volam", "vole:s", "volet", "vole:mus", "vole:tis", "volent"},
      {"velim", "veli:s", "velit", "veli:mus", "veli:tis", "velint"},
      {"vellem", "velle:s", "vellet", "velle:mus", "velle:tis", "vellent"}}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"", ""},
    {"", "", "", ""},
    {"", ""},
    {"", "", ""},
    "velle", "", "vole:ns", "volent", ""};

constexpr IrregularTable kNolo = {
    {{{"no:lo:", "no:n vi:s", "no:n vult", "no:lumus", "no:n vultis", "no:lunt"},
      {"no:le:bam", "no:le:ba:s", "no:le:bat", "no:le:ba:mus", "no:le:ba:tis", "no:le:bant"},
      {"no:lam", "no:le:s", "no:let", "no:le:mus", "no:le:tis", "no:lent"},
      {"no:lim", "no:li:s", "no:lit", "no:li:mus", "no:li:tis", "no:lint"},
      {"no:llem", "no:lle:s", "no:llet", "no:lle:mus", "no:lle:tis", "no:llent"}}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"no:li:", "no:li:te"},
    {"no:li:to:", "no:li:to:", "no:li:to:te", "no:lunto:"},
    {"", ""},
    {"", "", ""},
    "no:lle", "", "no:le:ns", "no:lent", ""};

constexpr IrregularTable kMalo = {
    {{{"ma:lo:", "ma:vi:s", "ma:vult", "ma:lumus", "ma:vultis", "ma:lunt"},
      {"ma:le:bam", "ma:le:ba:s", "ma:le:bat", "ma:le:ba:mus", "ma:le:ba:tis", "ma:le:bant"},
      {"ma:lam", "ma:le:s", "ma:let", "ma:le:mus", "ma:le:tis", "ma:lent"},
      {"ma:lim", "ma:li:s", "ma:lit", "ma:li:mus", "ma:li:tis", "ma:lint"},
      {"ma:llem", "ma:lle:s", "ma:llet", "ma:lle:mus", "ma:lle:tis", "ma:llent"}}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"", ""},
    {"", "", "", ""},
    {"", ""},
    {"", "", ""},
    "ma:lle", "", "", "", ""};

// fero:, Allen and Greenough 200.
constexpr IrregularTable kFero = {
    {{{"fero:", "fers", "fert", "ferimus", "fertis", "ferunt"},
      {"fere:bam", "fere:ba:s", "fere:bat", "fere:ba:mus", "fere:ba:tis", "fere:bant"},
      {"feram", "fere:s", "feret", "fere:mus", "fere:tis", "ferent"},
      {"feram", "fera:s", "ferat", "fera:mus", "fera:tis", "ferant"},
      {"ferrem", "ferre:s", "ferret", "ferre:mus", "ferre:tis", "ferrent"}}},
    {{{"feror", "ferris/ferre", "fertur", "ferimur", "ferimini:", "feruntur"},
      {"fere:bar", "fere:ba:ris/fere:ba:re", "fere:ba:tur", "fere:ba:mur", "fere:ba:mini:",
       "fere:bantur"},
      {"ferar", "fere:ris/fere:re", "fere:tur", "fere:mur", "fere:mini:", "ferentur"},
      {"ferar", "fera:ris/fera:re", "fera:tur", "fera:mur", "fera:mini:", "ferantur"},
      {"ferrer", "ferre:ris/ferre:re", "ferre:tur", "ferre:mur", "ferre:mini:", "ferrentur"}}},
    {"fer", "ferte"},
    {"ferto:", "ferto:", "ferto:te", "ferunto:"},
    {"ferre", "ferimini:"},
    {"fertor", "fertor", "feruntor"},
    "ferre", "ferri:", "fere:ns", "ferent", "ferend"};

// fi:o:, Allen and Greenough 204: the present system, active in form.
constexpr IrregularTable kFio = {
    {{{"fi:o:", "fi:s", "fit", "fi:mus", "fi:tis", "fi:unt"},
      {"fi:e:bam", "fi:e:ba:s", "fi:e:bat", "fi:e:ba:mus", "fi:e:ba:tis", "fi:e:bant"},
      {"fi:am", "fi:e:s", "fi:et", "fi:e:mus", "fi:e:tis", "fi:ent"},
      {"fi:am", "fi:a:s", "fi:at", "fi:a:mus", "fi:a:tis", "fi:ant"},
      {"fierem", "fiere:s", "fieret", "fiere:mus", "fiere:tis", "fierent"}}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"fi:", "fi:te"},
    {"", "", "", ""},
    {"", ""},
    {"", "", ""},
    "fieri:", "", "", "", ""};

// do:, Allen and Greenough 202: the first conjugation with short a, no "dor", "der".
constexpr IrregularTable kDo = {
    {{{"do:", "da:s", "dat", "damus", "datis", "dant"},
      {"dabam", "daba:s", "dabat", "daba:mus", "daba:tis", "dabant"},
      {"dabo:", "dabis", "dabit", "dabimus", "dabitis", "dabunt"},
      {"dem", "de:s", "det", "de:mus", "de:tis", "dent"},
      {"darem", "dare:s", "daret", "dare:mus", "dare:tis", "darent"}}},
    {{{"", "daris/dare", "datur", "damur", "damini:", "dantur"},
      {"dabar", "daba:ris/daba:re", "daba:tur", "daba:mur", "daba:mini:", "dabantur"},
      {"dabor", "daberis/dabere", "dabitur", "dabimur", "dabimini:", "dabuntur"},
      {"", "de:ris/de:re", "de:tur", "de:mur", "de:mini:", "dentur"},
      {"darer", "dare:ris/dare:re", "dare:tur", "dare:mur", "dare:mini:", "darentur"}}},
    {"da:", "date"},
    {"dato:", "dato:", "dato:te", "danto:"},
    {"dare", "damini:"},
    {"dator", "dator", "dantor"},
    "dare", "dari:", "da:ns", "dant", "dand"};

// edo:, Allen and Greenough 201: the third conjugation, the forms in es- beside them.
constexpr IrregularTable kEdo = {
    {{{"edo:", "edis/e:s", "edit/e:st", "edimus", "editis/e:stis", "edunt"},
      {"ede:bam", "ede:ba:s", "ede:bat", "ede:ba:mus", "ede:ba:tis", "ede:bant"},
      {"edam", "ede:s", "edet", "ede:mus", "ede:tis", "edent"},
      {"edam/edim", "eda:s/edi:s", "edat/edit", "eda:mus/edi:mus", "eda:tis/edi:tis",
       "edant/edint"},
      {"ederem/e:ssem", "edere:s/e:sse:s", "ederet/e:sset", "edere:mus/e:sse:mus",
       "edere:tis/e:sse:tis", "ederent/e:ssent"}}},
    {{{"edor", "ederis/edere", "editur/e:stur", "edimur", "edimini:", "eduntur"},
      {"ede:bar", "ede:ba:ris/ede:ba:re", "ede:ba:tur", "ede:ba:mur", "ede:ba:mini:",
       "ede:bantur"},
      {"edar", "ede:ris/ede:re", "ede:tur", "ede:mur", "ede:mini:", "edentur"},
      {"edar", "eda:ris/eda:re", "eda:tur", "eda:mur", "eda:mini:", "edantur"},
      {"ederer", "edere:ris/edere:re", "edere:tur/e:sse:tur", "edere:mur", "edere:mini:",
       "ederentur"}}},
    {"ede/e:s", "edite/e:ste"},
    {"edito:/e:sto:", "edito:/e:sto:", "edito:te/e:sto:te", "edunto:"},
    {"edere", "edimini:"},
    {"editor", "editor", "eduntor"},
    "edere/e:sse", "edi:", "ede:ns", "edent", "edend"};

// inquam and aio:, Allen and Greenough 206: the few forms there are.
constexpr IrregularTable kInquam = {
    {{{"inquam", "inquis", "inquit", "inquimus", "inquitis", "inquiunt"},
      {"", "", "inquie:bat", "", "", ""},
      {"", "inquie:s", "inquiet", "", "", ""},
      kNoRow, kNoRow}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"inque", ""},
    {"", "inquito:", "", ""},
    {"", ""},
    {"", "", ""},
    "", "", "", "", ""};

constexpr IrregularTable kAio = {
    {{{"a:io:", "ais", "ait", "", "", "a:iunt"},
      {"a:ie:bam", "a:ie:ba:s", "a:ie:bat", "a:ie:ba:mus", "a:ie:ba:tis", "a:ie:bant"},
      kNoRow,
      {"", "a:ia:s", "a:iat", "", "", "a:iant"},
      kNoRow}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"", ""},
    {"", "", "", ""},
    {"", ""},
    {"", "", ""},
    "", "", "", "", ""};

// The defectives with only the perfect system (o:di:, memini:, coepi:).
constexpr IrregularTable kPerfectOnly = {
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow}},
    {"", ""},
    {"", "", "", ""},
    {"", ""},
    {"", "", ""},
    "", "", "", "", ""};

// clang-format on

// pro:sum keeps its old d before a vowel (Allen and Greenough 198.a).
std::string Join(std::string_view prefix, std::string_view form) {
  std::string out(prefix);
  if (prefix == "pro:" || prefix == "pro") {
    if (!form.empty() && form.front() == 'e') out += 'd';
  }
  out += form;
  return out;
}

Forms Parse(std::string_view prefix, std::string_view text) {
  Forms forms;
  while (!text.empty()) {
    const std::size_t slash = text.find('/');
    forms.push_back(Join(prefix, text.substr(0, slash)));
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  return forms;
}

Row ParseRow(std::string_view prefix, const Six& row) {
  Row out;
  for (int p = 0; p < 6; ++p) out[p] = Parse(prefix, row[p]);
  return out;
}

PresentSystem FromTable(const IrregularTable& t, std::string_view prefix) {
  PresentSystem s;
  for (int i = 0; i < kPresentTenseCount; ++i) {
    s.active[i] = ParseRow(prefix, t.active[i]);
    s.passive[i] = ParseRow(prefix, t.passive[i]);
  }
  for (int i = 0; i < 2; ++i) s.imperative_active[i] = Parse(prefix, t.imperative_active[i]);
  for (int i = 0; i < 4; ++i)
    s.future_imperative_active[i] = Parse(prefix, t.future_imperative_active[i]);
  for (int i = 0; i < 2; ++i) s.imperative_passive[i] = Parse(prefix, t.imperative_passive[i]);
  for (int i = 0; i < 3; ++i)
    s.future_imperative_passive[i] = Parse(prefix, t.future_imperative_passive[i]);
  s.infinitive_active = Parse(prefix, t.infinitive_active);
  s.infinitive_passive = Parse(prefix, t.infinitive_passive);
  if (*t.participle_nominative != '\0') {
    s.participle_nominative = Join(prefix, t.participle_nominative);
    s.participle_stem = Join(prefix, t.participle_stem);
  }
  if (*t.gerund != '\0') s.gerund_stem = s.gerundive_stem = Join(prefix, t.gerund);
  return s;
}

void NoPassive(VerbPlan& plan) {
  plan.passive_present = plan.passive_perfect = false;
  plan.gerundive = plan.future_passive_infinitive = false;
}

}  // namespace

void IrregularPlan(std::string_view key, std::string_view prefix, VerbPlan& plan) {
  plan.root.clear();
  if (key == "sum") {
    plan.present = FromTable(kSum, prefix);
    NoPassive(plan);
    if (prefix.empty()) {
      // forem beside essem, fore beside futu:rus esse (Allen and Greenough 170.a).
      const Six forem = {"forem", "fore:s", "foret", "fore:mus", "fore:tis", "forent"};
      for (int p = 0; p < 6; ++p) plan.present.active[kImperfectSubjunctive][p].push_back(forem[p]);
      plan.extra_future_infinitive = {"fore"};
    }
    // absum and praesum have a present participle (Allen and Greenough 170.b).
    if (prefix == "ab" || prefix == "prae") {
      plan.present.participle_nominative = std::string(prefix) + "se:ns";
      plan.present.participle_stem = std::string(prefix) + "sent";
    }
  } else if (key == "possum") {
    plan.present = FromTable(kPossum, "");
    NoPassive(plan);
  } else if (key == "eo") {
    plan.present = FromTable(kEo, prefix);
    const std::string bare = WithoutLength(prefix);
    if (bare == "ad" || bare == "in" || bare == "ob" || bare == "praeter" || bare == "sub" ||
        bare == "trans" || bare == "circum") {
      const PresentSystem passive = FromTable(kEoPassive, prefix);
      plan.present.passive = passive.passive;
      plan.present.imperative_passive = passive.imperative_passive;
      plan.present.future_imperative_passive = passive.future_imperative_passive;
      plan.present.infinitive_passive = passive.infinitive_passive;
    } else {
      NoPassive(plan);
    }
  } else if (key == "volo" || key == "nolo" || key == "malo") {
    plan.present = FromTable(key == "volo" ? kVolo : key == "nolo" ? kNolo : kMalo, "");
    NoPassive(plan);
  } else if (key == "fero") {
    plan.present = FromTable(kFero, prefix);
  } else if (key == "fio") {
    plan.present = FromTable(kFio, "");
    plan.present.gerundive_stem = "faciend";
    plan.passive_present = false;
    plan.supine_allowed = false;
  } else if (key == "do") {
    plan.present = FromTable(kDo, "");
  } else if (key == "edo") {
    plan.present = FromTable(kEdo, "");
  } else if (key == "inquam" || key == "aio") {
    plan.present = FromTable(key == "inquam" ? kInquam : kAio, "");
    NoPassive(plan);
    plan.perfect_given = true;
    if (key == "inquam") {
      plan.perfect_rows[0] = ParseRow("", {"inquii:", "inquisti:", "inquit", "", "", ""});
    } else {
      plan.perfect_rows[0] = ParseRow("", {"", "", "ait", "", "", ""});
    }
  } else {  // odi, memini, coepi
    plan.present = FromTable(kPerfectOnly, "");
    NoPassive(plan);
    if (key == "memini") {
      plan.present.future_imperative_active[0] = {"memento:"};
      plan.present.future_imperative_active[2] = {"memento:te"};
    }
    // coepi: has a passive perfect, coeptus sum, with passive infinitives (205.a).
    if (key == "coepi") plan.passive_perfect = true;
    plan.supine_allowed = false;
  }
}

}  // namespace verbarium::words::verbs
