#include "drills/diagnosis_texts.h"

#include "paradigm/grammar_terms.h"

namespace verbarium::drills {

namespace {

// clang-format off
//   key             English, Spanish, German, French, Latin, Italian
constexpr DiagnosisTextRow kRows[] = {
    {"that_is", {"That is {cells}.", "Esa forma es {cells}.", "Das ist {cells}.", "C'est {cells}.", "Haec forma est {cells}.", "Questa forma è {cells}."}},
    {"vowel_length", {"Right but for the vowel length: {form}", "Bien, salvo la cantidad de las vocales: {form}", "Richtig bis auf die Vokallänge: {form}", "Juste, sauf la longueur des voyelles : {form}", "Rectum praeter vocalium quantitatem: {form}", "Giusto, tranne la quantità delle vocali: {form}"}},
    {"spelling", {"Right but for the spelling of i/j and u/v: {form}", "Bien, salvo la grafía de i/j y u/v: {form}", "Richtig bis auf die Schreibung von i/j und u/v: {form}", "Juste, sauf l'orthographe de i/j et u/v : {form}", "Rectum praeter scripturam i/j et u/v: {form}", "Giusto, tranne la grafia di i/j e u/v: {form}"}},
    {"one_letter", {"One letter off: {form}", "Falla una letra: {form}", "Ein Buchstabe daneben: {form}", "Une lettre de travers : {form}", "Una littera errat: {form}", "Una lettera sbagliata: {form}"}},
    {"other_class", {"That ending belongs to {class}.", "Esa terminación es de {class}.", "{class} hat diese Endung.", "Cette terminaison est celle de {class}.", "{class} hanc terminationem habet.", "{class} ha questa desinenza."}},
    {"capital", {"Right but for a capital letter", "Bien, salvo una mayúscula", "Richtig bis auf die Groß- und Kleinschreibung", "Juste, sauf une majuscule", "Rectum praeter litteram maiusculam", "Giusto, tranne una maiuscola"}},
    {"quiz_not", {"{form} is not {chosen}; it is {right}.", "{form} no es {chosen}; es {right}.", "{form} ist nicht {chosen}, sondern {right}.", "{form} n'est pas {chosen} ; c'est {right}.", "{form} non est {chosen}, sed {right}.", "{form} non è {chosen}; è {right}."}},
    {"quiz_is", {"{form} is {right}.", "{form} es {right}.", "{form} ist {right}.", "{form} est {right}.", "{form} est {right}.", "{form} è {right}."}},
    {"or", {" or ", " o ", " oder ", " ou ", " aut ", " o "}},

    {"declension1", {"the first declension", "la primera declinación", "die 1. Deklination", "la première déclinaison", "declinatio prima", "la prima declinazione"}},
    {"declension2", {"the second declension", "la segunda declinación", "die 2. Deklination", "la deuxième déclinaison", "declinatio secunda", "la seconda declinazione"}},
    {"declension3", {"the third declension", "la tercera declinación", "die 3. Deklination", "la troisième déclinaison", "declinatio tertia", "la terza declinazione"}},
    {"declension4", {"the fourth declension", "la cuarta declinación", "die 4. Deklination", "la quatrième déclinaison", "declinatio quarta", "la quarta declinazione"}},
    {"declension5", {"the fifth declension", "la quinta declinación", "die 5. Deklination", "la cinquième déclinaison", "declinatio quinta", "la quinta declinazione"}},
    {"conjugation1", {"the first conjugation", "la primera conjugación", "die 1. Konjugation", "la première conjugaison", "conjugatio prima", "la prima coniugazione"}},
    {"conjugation2", {"the second conjugation", "la segunda conjugación", "die 2. Konjugation", "la deuxième conjugaison", "conjugatio secunda", "la seconda coniugazione"}},
    {"conjugation3", {"the third conjugation", "la tercera conjugación", "die 3. Konjugation", "la troisième conjugaison", "conjugatio tertia", "la terza coniugazione"}},
    {"conjugation4", {"the fourth conjugation", "la cuarta conjugación", "die 4. Konjugation", "la quatrième conjugaison", "conjugatio quarta", "la quarta coniugazione"}},
    {"conjugation5", {"the third conjugation (-io)", "la tercera conjugación (-io)", "die 3. Konjugation (-io)", "la troisième conjugaison (-io)", "conjugatio tertia (-io)", "la terza coniugazione (-io)"}},
    {"conjugation6", {"esse", "esse", "esse", "esse", "esse", "esse"}},
    {"conjugation7", {"velle", "velle", "velle", "velle", "velle", "velle"}},
    {"conjugation8", {"ferre", "ferre", "ferre", "ferre", "ferre", "ferre"}},
};
// clang-format on

}  // namespace

std::span<const DiagnosisTextRow> DiagnosisTexts() { return kRows; }

namespace {

namespace pd = paradigm;

// "tense7": the tense 1..21 of the drills as features.
struct DrillTense {
  pd::Tense tense;
  pd::Mood mood;
  pd::Voice voice;
};
DrillTense TenseOf(int tense) {
  constexpr pd::Tense kOrder[] = {pd::Tense::Present,    pd::Tense::Imperfect,
                                  pd::Tense::Future,     pd::Tense::Perfect,
                                  pd::Tense::Pluperfect, pd::Tense::FuturePerfect};
  const bool passive = tense >= 12;
  const int t = passive ? tense - 11 : tense;  // 1..10, 11 the imperative
  if (t == 11) return {pd::Tense::Present, pd::Mood::Imperative, pd::Voice::Active};
  if (t <= 6) {
    return {kOrder[t - 1], pd::Mood::Indicative, passive ? pd::Voice::Passive : pd::Voice::Active};
  }
  // The subjunctive has present, imperfect, perfect and pluperfect.
  constexpr pd::Tense kSubjunctive[] = {pd::Tense::Present, pd::Tense::Imperfect,
                                        pd::Tense::Perfect, pd::Tense::Pluperfect};
  return {kSubjunctive[t - 7], pd::Mood::Subjunctive,
          passive ? pd::Voice::Passive : pd::Voice::Active};
}

// The number at the end of `key` after `prefix`, or -1.
int IndexAfter(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix) || key.size() == prefix.size() || key.size() > prefix.size() + 2) {
    return -1;
  }
  int n = 0;
  for (char c : key.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

pd::Person PersonOf(int person) { return static_cast<pd::Person>((person - 1) % 3 + 1); }
pd::Number NumberOfPerson(int person) {
  return person <= 3 ? pd::Number::Singular : pd::Number::Plural;
}

// The names of cells, from the grammar terms.
std::string TermText(std::string_view key, base::Language language) {
  using pd::TermForm;
  if (int c = IndexAfter(key, "the.case"); c >= 0 && c <= 4) {
    const auto grammatical_case = static_cast<pd::Case>(c + 1);
    return pd::WithArticle(pd::Term(grammatical_case, TermForm::Word, language), grammatical_case,
                           language);
  }
  if (int c = IndexAfter(key, "case"); c >= 0 && c <= 4) {
    return std::string(pd::Term(static_cast<pd::Case>(c + 1), TermForm::Word, language));
  }
  if (int n = IndexAfter(key, "number"); n >= 0 && n <= 1) {
    return std::string(
        pd::Term(n == 0 ? pd::Number::Singular : pd::Number::Plural, TermForm::Word, language));
  }
  if (int p = IndexAfter(key, "the.person"); p >= 1 && p <= 6) {
    return pd::WithArticle(pd::PersonNumber(PersonOf(p), NumberOfPerson(p), language), PersonOf(p),
                           language);
  }
  if (int p = IndexAfter(key, "person"); p >= 1 && p <= 6) {
    return pd::PersonNumber(PersonOf(p), NumberOfPerson(p), language);
  }
  if (int k = IndexAfter(key, "column"); k >= 0 && k <= 5) {
    return std::string(k < 3 ? pd::Term(static_cast<pd::Person>(k + 1), TermForm::Word, language)
                             : pd::Term(static_cast<pd::Gender>(k - 2), TermForm::Word, language));
  }
  if (int t = IndexAfter(key, "tense"); t >= 1 && t <= 21) {
    const DrillTense d = TenseOf(t);
    return pd::WithArticle(pd::TenseMoodVoice(d.tense, d.mood, d.voice, language), d.tense, d.mood,
                           language);
  }
  return {};
}

}  // namespace

std::string DiagnosisText(std::string_view key, base::Language language) {
  for (const DiagnosisTextRow& row : kRows) {
    if (row.key == key) return std::string(row.In(language));
  }
  return TermText(key, language);
}

}  // namespace verbarium::drills
