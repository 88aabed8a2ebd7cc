#pragma once

// Inside the verb builder: the forms of the present system that a conjugation (or an
// irregular verb) supplies, and the one assembly that turns them, the perfect stem and
// the participle stem into a paradigm's cells. Not for use outside words/verb_*.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "paradigm/word.h"

namespace verbarium::words::verbs {

using Forms = std::vector<std::string>;  // accepted forms, the first the shown one
using Row = std::array<Forms, 6>;        // 1st, 2nd, 3rd singular, then plural

// The five tenses of the present system in the order of the rows below.
enum PresentTense {
  kPresentIndicative,
  kImperfectIndicative,
  kFutureIndicative,
  kPresentSubjunctive,
  kImperfectSubjunctive,
  kPresentTenseCount
};

// Everything built on the present stem. An empty Forms is a form the verb lacks.
struct PresentSystem {
  std::array<Row, kPresentTenseCount> active{};
  std::array<Row, kPresentTenseCount> passive{};
  std::array<Forms, 2> imperative_active{};          // 2nd singular, 2nd plural
  std::array<Forms, 4> future_imperative_active{};   // 2nd sg, 3rd sg, 2nd pl, 3rd pl
  std::array<Forms, 2> imperative_passive{};         // 2nd singular, 2nd plural
  std::array<Forms, 3> future_imperative_passive{};  // 2nd sg, 3rd sg, 3rd pl
  Forms infinitive_active, infinitive_passive;
  // The present participle: nominative singular and the stem of the other cases
  // ("ama:ns", "amant"); empty where the verb has none.
  std::string participle_nominative, participle_stem;
  // The stems of gerund and gerundive ("amand"); empty where the verb has none (fi:o:
  // has the gerundive of facio:, "faciend", and no gerund).
  std::string gerund_stem, gerundive_stem;
};

// A present system as a table of texts, in PresentSystem's order: the endings after a
// regular conjugation's root, or an irregular verb's whole forms.
struct PresentTable {
  std::array<std::array<const char*, 6>, kPresentTenseCount> active;
  std::array<std::array<const char*, 6>, kPresentTenseCount> passive;
  std::array<const char*, 2> imperative_active;
  std::array<const char*, 4> future_imperative_active;
  std::array<const char*, 2> imperative_passive;
  std::array<const char*, 3> future_imperative_passive;
  const char* infinitive_active;
  const char* infinitive_passive;
  const char* participle_nominative;
  const char* participle_stem;
  const char* gerund;
};

// What the assembly needs besides the present system.
struct VerbPlan {
  PresentSystem present;
  bool active_finite = true;    // active finite cells exist (not for deponents)
  bool passive_present = true;  // passive cells of the present system exist
  bool passive_perfect = true;  // passive perfect system cells exist
  // The root the regular endings follow ("am"; empty for the irregular verbs).
  std::string root;
  // The perfect stem ("ama:v", "fu", "tul"); empty where the verb lacks the perfect.
  std::string perfect_stem;
  // The stem of the perfect and future participles ("ama:t", "fut"); and whether the
  // perfect participle (and with it the passive perfect system) exists, and the supine.
  std::string participle_stem;
  // The future participle's stem where it is not participle_stem + "u:r" (moritu:r).
  std::string future_participle_stem;
  bool perfect_participle = false;
  bool supine = false;
  bool future_participle = false;
  // What the verb's kind allows whatever its parts say: a supine (not for semi-deponents
  // and coepi:), a gerundive (verbs with a passive, deponents, semi-deponents), the
  // future passive infinitive (transitive active verbs and fi:o:).
  bool supine_allowed = true;
  bool gerundive = true;
  bool future_passive_infinitive = true;
  // Irregular verbs whose perfect system is given form by form (inquam, aio:).
  bool perfect_given = false;
  std::array<Row, 5> perfect_rows{};  // perf, plupf, fut perf ind; perf, plupf subj
  Forms perfect_infinitive;
  // The future infinitive "fore" of sum and its compounds, after the periphrasis.
  Forms extra_future_infinitive;
  // Forms without vowel length (the entry was written without marks).
  bool unmarked = false;
};

// Regular conjugations: 1, 2, 3, 4, and 5 for the third in -io:. `root` is what the
// endings follow ("am", "mon", "reg", "cap", "aud").
PresentSystem RegularPresent(int conjugation, std::string_view root);

// The irregular verb named `key` ("sum", "possum", "eo", "volo", "nolo", "malo", "fero",
// "fio", "do", "edo", "odi", "memini", "coepi", "inquam", "aio") with `prefix` before
// every form of its present system ("pro:" for pro:sum, "red" for redeo:, "af" for
// affero:). Fills the present system and what the verb lacks; the perfect and participle
// stems come from the entry's parts, except for the verbs whose perfect is given.
void IrregularPlan(std::string_view key, std::string_view prefix, VerbPlan& plan);

// The whole paradigm's cells from a plan, in the grammar book's order.
std::vector<paradigm::Cell> AssembleCells(const VerbPlan& plan);

// Helpers shared by the tables.
Row Endings(std::string_view root, const std::array<const char*, 6>& endings);

}  // namespace verbarium::words::verbs
