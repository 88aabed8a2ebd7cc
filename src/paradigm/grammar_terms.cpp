#include "paradigm/grammar_terms.h"

#include <array>
#include <cstddef>

namespace verbarium::paradigm {
namespace {

using base::Language;

// The vocabulary's columns: English, Spanish, German, French, Latin, Italian.
enum Column : std::size_t { kEn, kEs, kDe, kFr, kLa, kIt, kColumns };
using Texts = std::array<std::string_view, kColumns>;

Column ColumnOf(Language language) { return static_cast<Column>(base::SixTextsIndex(language)); }

// One term: its three forms and the definite article its noun takes (none in Latin).
struct TermRow {
  Texts heading;
  Texts word;
  Texts short_form;
  Texts article;
};

// clang-format off
constexpr Texts kMasculineArticle = {"the", "el", "der", "le", "", "il"};
constexpr Texts kFeminineArticle = {"the", "la", "die", "la", "", "la"};
constexpr Texts kTenseArticle = {"the", "el", "das", "le", "", "il"};
constexpr Texts kNoArticle = {"", "", "", "", "", ""};

// Case::Nominative .. Case::Locative.
constexpr std::array<TermRow, 7> kCases = {{
    {{"Nominative", "Nominativo", "Nominativ", "Nominatif", "Nominativus", "Nominativo"},
     {"nominative", "nominativo", "Nominativ", "nominatif", "nominativus", "nominativo"},
     {"nom.", "nom.", "Nom.", "nom.", "nom.", "nom."}, kMasculineArticle},
    {{"Genitive", "Genitivo", "Genitiv", "Génitif", "Genetivus", "Genitivo"},
     {"genitive", "genitivo", "Genitiv", "génitif", "genetivus", "genitivo"},
     {"gen.", "gen.", "Gen.", "gén.", "gen.", "gen."}, kMasculineArticle},
    {{"Dative", "Dativo", "Dativ", "Datif", "Dativus", "Dativo"},
     {"dative", "dativo", "Dativ", "datif", "dativus", "dativo"},
     {"dat.", "dat.", "Dat.", "dat.", "dat.", "dat."}, kMasculineArticle},
    {{"Accusative", "Acusativo", "Akkusativ", "Accusatif", "Accusativus", "Accusativo"},
     {"accusative", "acusativo", "Akkusativ", "accusatif", "accusativus", "accusativo"},
     {"acc.", "ac.", "Akk.", "acc.", "acc.", "acc."}, kMasculineArticle},
    {{"Ablative", "Ablativo", "Ablativ", "Ablatif", "Ablativus", "Ablativo"},
     {"ablative", "ablativo", "Ablativ", "ablatif", "ablativus", "ablativo"},
     {"abl.", "abl.", "Abl.", "abl.", "abl.", "abl."}, kMasculineArticle},
    {{"Vocative", "Vocativo", "Vokativ", "Vocatif", "Vocativus", "Vocativo"},
     {"vocative", "vocativo", "Vokativ", "vocatif", "vocativus", "vocativo"},
     {"voc.", "voc.", "Vok.", "voc.", "voc.", "voc."}, kMasculineArticle},
    {{"Locative", "Locativo", "Lokativ", "Locatif", "Locativus", "Locativo"},
     {"locative", "locativo", "Lokativ", "locatif", "locativus", "locativo"},
     {"loc.", "loc.", "Lok.", "loc.", "loc.", "loc."}, kMasculineArticle},
}};
constexpr std::array<TermRow, 2> kNumbers = {{
    {{"Singular", "Singular", "Singular", "Singulier", "Singularis", "Singolare"},
     {"singular", "singular", "Singular", "singulier", "singularis", "singolare"},
     {"sg.", "sg.", "Sg.", "sg.", "sg.", "sing."}, kMasculineArticle},
    {{"Plural", "Plural", "Plural", "Pluriel", "Pluralis", "Plurale"},
     {"plural", "plural", "Plural", "pluriel", "pluralis", "plurale"},
     {"pl.", "pl.", "Pl.", "pl.", "pl.", "plur."}, kMasculineArticle},
}};
constexpr std::array<TermRow, 3> kGenders = {{
    {{"Masculine", "Masculino", "Maskulinum", "Masculin", "Masculinum", "Maschile"},
     {"masculine", "masculino", "maskulin", "masculin", "masculinum", "maschile"},
     {"m.", "m.", "m.", "m.", "m.", "m."}, kNoArticle},
    {{"Feminine", "Femenino", "Femininum", "Féminin", "Femininum", "Femminile"},
     {"feminine", "femenino", "feminin", "féminin", "femininum", "femminile"},
     {"f.", "f.", "f.", "f.", "f.", "f."}, kNoArticle},
    {{"Neuter", "Neutro", "Neutrum", "Neutre", "Neutrum", "Neutro"},
     {"neuter", "neutro", "neutrum", "neutre", "neutrum", "neutro"},
     {"n.", "n.", "n.", "n.", "n.", "n."}, kNoArticle},
}};
constexpr std::array<TermRow, 3> kDegrees = {{
    {{"Positive", "Positivo", "Positiv", "Positif", "Positivus", "Positivo"},
     {"positive", "positivo", "Positiv", "positif", "positivus", "positivo"},
     {"pos.", "pos.", "Pos.", "pos.", "pos.", "pos."}, kMasculineArticle},
    {{"Comparative", "Comparativo", "Komparativ", "Comparatif", "Comparativus", "Comparativo"},
     {"comparative", "comparativo", "Komparativ", "comparatif", "comparativus", "comparativo"},
     {"comp.", "comp.", "Komp.", "comp.", "comp.", "comp."}, kMasculineArticle},
    {{"Superlative", "Superlativo", "Superlativ", "Superlatif", "Superlativus", "Superlativo"},
     {"superlative", "superlativo", "Superlativ", "superlatif", "superlativus", "superlativo"},
     {"superl.", "superl.", "Superl.", "superl.", "superl.", "superl."}, kMasculineArticle},
}};
constexpr std::array<TermRow, 3> kPersons = {{
    {{"1st person", "1.ª persona", "1. Person", "1re personne", "Prima persona", "1ª persona"},
     {"first person", "primera persona", "erste Person", "première personne", "prima persona", "prima persona"},
     {"1st", "1.ª", "1.", "1re", "1.", "1ª"}, kFeminineArticle},
    {{"2nd person", "2.ª persona", "2. Person", "2e personne", "Secunda persona", "2ª persona"},
     {"second person", "segunda persona", "zweite Person", "deuxième personne", "secunda persona", "seconda persona"},
     {"2nd", "2.ª", "2.", "2e", "2.", "2ª"}, kFeminineArticle},
    {{"3rd person", "3.ª persona", "3. Person", "3e personne", "Tertia persona", "3ª persona"},
     {"third person", "tercera persona", "dritte Person", "troisième personne", "tertia persona", "terza persona"},
     {"3rd", "3.ª", "3.", "3e", "3.", "3ª"}, kFeminineArticle},
}};
constexpr std::array<TermRow, 6> kTenses = {{
    {{"Present", "Presente", "Präsens", "Présent", "Praesens", "Presente"},
     {"present", "presente", "Präsens", "présent", "praesens", "presente"},
     {"pres.", "pres.", "Präs.", "prés.", "praes.", "pres."}, kTenseArticle},
    {{"Imperfect", "Imperfecto", "Imperfekt", "Imparfait", "Imperfectum", "Imperfetto"},
     {"imperfect", "imperfecto", "Imperfekt", "imparfait", "imperfectum", "imperfetto"},
     {"impf.", "imperf.", "Impf.", "imparf.", "impf.", "imperf."}, kTenseArticle},
    {{"Future", "Futuro", "Futur", "Futur", "Futurum", "Futuro"},
     {"future", "futuro", "Futur", "futur", "futurum", "futuro"},
     {"fut.", "fut.", "Fut.", "fut.", "fut.", "fut."}, kTenseArticle},
    {{"Perfect", "Perfecto", "Perfekt", "Parfait", "Perfectum", "Perfetto"},
     {"perfect", "perfecto", "Perfekt", "parfait", "perfectum", "perfetto"},
     {"perf.", "perf.", "Perf.", "parf.", "perf.", "perf."}, kTenseArticle},
    {{"Pluperfect", "Pluscuamperfecto", "Plusquamperfekt", "Plus-que-parfait", "Plusquamperfectum", "Piuccheperfetto"},
     {"pluperfect", "pluscuamperfecto", "Plusquamperfekt", "plus-que-parfait", "plusquamperfectum", "piuccheperfetto"},
     {"plupf.", "pluscuamp.", "Plusqpf.", "p.-q.-parf.", "plqpf.", "piuccheperf."}, kTenseArticle},
    {{"Future perfect", "Futuro perfecto", "Futur Perfekt", "Futur antérieur", "Futurum perfectum", "Futuro anteriore"},
     {"future perfect", "futuro perfecto", "Futur Perfekt", "futur antérieur", "futurum perfectum", "futuro anteriore"},
     {"fut. pf.", "fut. perf.", "Fut. Pf.", "fut. ant.", "fut. pf.", "fut. ant."}, kTenseArticle},
}};
constexpr std::array<TermRow, 3> kMoods = {{
    {{"Indicative", "Indicativo", "Indikativ", "Indicatif", "Indicativus", "Indicativo"},
     {"indicative", "indicativo", "Indikativ", "indicatif", "indicativum", "indicativo"},
     {"ind.", "ind.", "Ind.", "ind.", "ind.", "ind."}, kMasculineArticle},
    {{"Subjunctive", "Subjuntivo", "Konjunktiv", "Subjonctif", "Subjunctivus", "Congiuntivo"},
     {"subjunctive", "subjuntivo", "Konjunktiv", "subjonctif", "subjunctivum", "congiuntivo"},
     {"subj.", "subj.", "Konj.", "subj.", "subj.", "cong."}, kMasculineArticle},
    {{"Imperative", "Imperativo", "Imperativ", "Impératif", "Imperativus", "Imperativo"},
     {"imperative", "imperativo", "Imperativ", "impératif", "imperativus", "imperativo"},
     {"imp.", "imp.", "Imp.", "impér.", "imp.", "imp."}, kMasculineArticle},
}};
// The voice as a heading stands alone ("Activa", the voice); as a word it follows a
// tense or verbal and agrees with it ("presente pasivo", "participium passivum").
constexpr std::array<TermRow, 2> kVoices = {{
    {{"Active", "Activa", "Aktiv", "Actif", "Activum", "Attivo"},
     {"active", "activo", "Aktiv", "actif", "activum", "attivo"},
     {"act.", "act.", "Akt.", "act.", "act.", "att."}, kNoArticle},
    {{"Passive", "Pasiva", "Passiv", "Passif", "Passivum", "Passivo"},
     {"passive", "pasivo", "Passiv", "passif", "passivum", "passivo"},
     {"pass.", "pas.", "Pass.", "pass.", "pass.", "pass."}, kNoArticle},
}};
constexpr std::array<TermRow, 6> kVerbals = {{
    {{"Infinitive", "Infinitivo", "Infinitiv", "Infinitif", "Infinitivum", "Infinito"},
     {"infinitive", "infinitivo", "Infinitiv", "infinitif", "infinitivum", "infinito"},
     {"inf.", "inf.", "Inf.", "inf.", "inf.", "inf."}, kMasculineArticle},
    {{"Participle", "Participio", "Partizip", "Participe", "Participium", "Participio"},
     {"participle", "participio", "Partizip", "participe", "participium", "participio"},
     {"part.", "part.", "Part.", "part.", "part.", "part."}, kMasculineArticle},
    {{"Gerund", "Gerundio", "Gerundium", "Gérondif", "Gerundium", "Gerundio"},
     {"gerund", "gerundio", "Gerundium", "gérondif", "gerundium", "gerundio"},
     {"ger.", "ger.", "Ger.", "gér.", "ger.", "ger."}, kMasculineArticle},
    {{"Gerundive", "Gerundivo", "Gerundivum", "Adjectif verbal", "Gerundivum", "Gerundivo"},
     {"gerundive", "gerundivo", "Gerundivum", "adjectif verbal", "gerundivum", "gerundivo"},
     {"gerundive", "gerundivo", "Gerundiv.", "adj. verb.", "gerundiv.", "gerundivo"}, kMasculineArticle},
    {{"Supine", "Supino", "Supinum", "Supin", "Supinum", "Supino"},
     {"supine", "supino", "Supinum", "supin", "supinum", "supino"},
     {"sup.", "sup.", "Sup.", "sup.", "sup.", "sup."}, kMasculineArticle},
    {{"Adverb", "Adverbio", "Adverb", "Adverbe", "Adverbium", "Avverbio"},
     {"adverb", "adverbio", "Adverb", "adverbe", "adverbium", "avverbio"},
     {"adv.", "adv.", "Adv.", "adv.", "adv.", "avv."}, kMasculineArticle},
}};
// clang-format on

template <typename Enum, std::size_t N>
const TermRow* RowOf(const std::array<TermRow, N>& rows, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  if (index == 0 || index > N) return nullptr;
  return &rows[index - 1];
}

std::string_view FormOf(const TermRow* row, TermForm form, Language language) {
  if (row == nullptr) return {};
  const Column column = ColumnOf(language);
  switch (form) {
    case TermForm::Heading:
      return row->heading[column];
    case TermForm::Short:
      return row->short_form[column];
    case TermForm::Word:
      break;
  }
  return row->word[column];
}

std::string Joined(std::string_view a, std::string_view separator, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  std::string text(a);
  text += separator;
  text += b;
  return text;
}

// French and Italian drop the article's vowel before a vowel (and French before h).
bool Elides(std::string_view phrase, Column column) {
  if (phrase.empty()) return false;
  const char c = phrase[0];
  const bool vowel = c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' ||
                     phrase.starts_with("é") || phrase.starts_with("è");
  return vowel || (column == kFr && c == 'h');
}

std::string ArticleBefore(std::string_view phrase, std::string_view article, Column column) {
  if (article.empty()) return std::string(phrase);
  if ((column == kFr || column == kIt) && Elides(phrase, column)) {
    return "l'" + std::string(phrase);
  }
  return Joined(article, " ", phrase);
}

// Whether `language` names the mood before the tense ("Konjunktiv Präsens").
bool MoodFirst(Column column) { return column == kDe || column == kFr || column == kIt; }

}  // namespace

std::string_view Term(Case value, TermForm form, Language language) {
  return FormOf(RowOf(kCases, value), form, language);
}
std::string_view Term(Number value, TermForm form, Language language) {
  return FormOf(RowOf(kNumbers, value), form, language);
}
std::string_view Term(Gender value, TermForm form, Language language) {
  return FormOf(RowOf(kGenders, value), form, language);
}
std::string_view Term(Degree value, TermForm form, Language language) {
  return FormOf(RowOf(kDegrees, value), form, language);
}
std::string_view Term(Person value, TermForm form, Language language) {
  return FormOf(RowOf(kPersons, value), form, language);
}
std::string_view Term(Tense value, TermForm form, Language language) {
  return FormOf(RowOf(kTenses, value), form, language);
}
std::string_view Term(Mood value, TermForm form, Language language) {
  return FormOf(RowOf(kMoods, value), form, language);
}
std::string_view Term(Voice value, TermForm form, Language language) {
  return FormOf(RowOf(kVoices, value), form, language);
}
std::string_view Term(Verbal value, TermForm form, Language language) {
  return FormOf(RowOf(kVerbals, value), form, language);
}

std::string CaseNumber(Case grammatical_case, Number number, Language language, TermForm form) {
  const TermForm part = form == TermForm::Heading ? TermForm::Word : form;
  std::string text =
      Joined(Term(grammatical_case, part, language), " ", Term(number, part, language));
  return form == TermForm::Heading ? Capitalized(text) : text;
}

std::string PersonNumber(Person person, Number number, Language language, TermForm form) {
  const Column column = ColumnOf(language);
  if (form == TermForm::Short) {
    return Joined(Term(person, form, language), " ", Term(number, form, language));
  }
  const std::string_view number_word = Term(number, TermForm::Word, language);
  // "primera persona del singular", "première personne du singulier".
  const std::string_view separator = column == kEs ? " del " : column == kFr ? " du " : " ";
  std::string text = Joined(Term(person, TermForm::Word, language), separator, number_word);
  return form == TermForm::Heading ? Capitalized(text) : text;
}

std::string TenseMoodVoice(Tense tense, Mood mood, Voice voice, Language language) {
  const Column column = ColumnOf(language);
  const std::string_view tense_word = Term(tense, TermForm::Word, language);
  const std::string_view mood_word = Term(mood, TermForm::Word, language);
  std::string text;
  if (mood == Mood::Imperative) {
    // The present imperative is the imperative; the future one names its tense after it,
    // in English before it.
    if (tense == Tense::Future) {
      if (column == kEn) {
        text = Joined(tense_word, " ", mood_word);
      } else if (column == kLa) {
        text = "imperativus futuri";
      } else {
        text = Joined(mood_word, " ", tense_word);
      }
    } else {
      text = std::string(mood_word);
    }
  } else if (mood == Mood::Subjunctive) {
    if (MoodFirst(column)) {
      text = Joined(mood_word, " ", tense_word);
    } else {
      text = Joined(tense_word, column == kEs ? " de " : " ", mood_word);
    }
  } else {
    text = std::string(tense_word);
  }
  if (voice == Voice::Passive) text = Joined(text, " ", Term(voice, TermForm::Word, language));
  return text;
}

std::string WithArticle(std::string_view phrase, Case head, Language language) {
  const TermRow* row = RowOf(kCases, head);
  const Column column = ColumnOf(language);
  return ArticleBefore(phrase, row ? row->article[column] : "", column);
}

std::string WithArticle(std::string_view phrase, Person head, Language language) {
  const TermRow* row = RowOf(kPersons, head);
  const Column column = ColumnOf(language);
  return ArticleBefore(phrase, row ? row->article[column] : "", column);
}

std::string WithArticle(std::string_view phrase, Tense tense, Mood mood, Language language) {
  const Column column = ColumnOf(language);
  const bool mood_leads =
      mood == Mood::Imperative || (mood == Mood::Subjunctive && MoodFirst(column));
  const TermRow* row = mood_leads ? RowOf(kMoods, mood) : RowOf(kTenses, tense);
  return ArticleBefore(phrase, row ? row->article[column] : "", column);
}

std::string VoiceMoodHeading(Voice voice, Mood mood, Language language) {
  if (voice == Voice::None) return std::string(Term(mood, TermForm::Heading, language));
  const std::string_view colon = ColumnOf(language) == kFr ? " : " : ": ";
  return Joined(Term(voice, TermForm::Heading, language), colon,
                Term(mood, TermForm::Word, language));
}

std::string VerbalName(Verbal verbal, Tense tense, Voice voice, Language language) {
  const std::string_view verbal_word = Term(verbal, TermForm::Word, language);
  const std::string_view tense_word = Term(tense, TermForm::Word, language);
  const std::string_view voice_word = Term(voice, TermForm::Word, language);
  if (ColumnOf(language) == kEn) {
    return Joined(Joined(tense_word, " ", voice_word), " ", verbal_word);
  }
  return Joined(Joined(verbal_word, " ", tense_word), " ", voice_word);
}

std::string CellName(const Features& f, Language language) {
  const Column column = ColumnOf(language);
  std::string lead;
  if (f.verbal == Verbal::Adverb) {
    const std::string_view adverb = Term(f.verbal, TermForm::Word, language);
    const std::string_view degree = f.degree == Degree::Positive
                                        ? std::string_view()
                                        : Term(f.degree, TermForm::Word, language);
    lead = column == kEn ? Joined(degree, " ", adverb) : Joined(adverb, " ", degree);
    return lead;
  }
  if (f.verbal != Verbal::None) {
    lead = VerbalName(f.verbal, f.tense, f.voice, language);
  } else if (f.degree != Degree::None && f.degree != Degree::Positive) {
    lead = std::string(Term(f.degree, TermForm::Word, language));
  }
  std::string text = lead;
  if (f.person != Person::None) {
    text = Joined(text, ", ", PersonNumber(f.person, f.number, language));
    if (f.verbal == Verbal::None) {
      text = Joined(text, ", ", TenseMoodVoice(f.tense, f.mood, f.voice, language));
    }
  } else if (f.grammatical_case != Case::None || f.number != Number::None) {
    text = Joined(text, ", ", CaseNumber(f.grammatical_case, f.number, language));
  } else if (f.verbal == Verbal::None && (f.tense != Tense::None || f.mood != Mood::None)) {
    text = Joined(text, ", ", TenseMoodVoice(f.tense, f.mood, f.voice, language));
  }
  if (f.gender != Gender::None) {
    text = Joined(text, ", ", Term(f.gender, TermForm::Word, language));
  }
  return text;
}

std::string Capitalized(std::string_view text) {
  std::string out(text);
  if (out.empty()) return out;
  const auto first = static_cast<unsigned char>(out[0]);
  if (first >= 'a' && first <= 'z') {
    out[0] = static_cast<char>(first - 'a' + 'A');
  } else if (first == 0xC3 && out.size() > 1) {
    // The Latin-1 small letters à..þ (but ÷) in UTF-8: their capital is 0x20 lower.
    const auto second = static_cast<unsigned char>(out[1]);
    if (second >= 0xA0 && second <= 0xBE && second != 0xB7) {
      out[1] = static_cast<char>(second - 0x20);
    }
  }
  return out;
}

}  // namespace verbarium::paradigm
