#include "drills/my_words/my_words_captions.h"

#include "drills/accessible_names.h"
#include "paradigm/grammar_labels.h"

namespace verbarium::drills {
namespace {

// Each row: objectName, as designed, then English, Spanish, German, French, Latin, Italian.
// clang-format off
constexpr ui::CaptionRow kChooserRows[] = {
    {"MyWords", "My Words", {"My Words", "Mis palabras", "Meine Wörter", "Mes mots", "Verba mea", "Le mie parole"}},
    {"MyWordsFileLabel", "&Words of:", {"&Words of:", "&Palabras de:", "&Wörter aus:", "&Mots de :", "&Verba ex:", "&Parole di:"}},
    {"MyWordsOpen", "Open a &List...", {"Open a &List...", "Abrir una &lista...", "&Liste öffnen...", "Ouvrir une &liste...", "&Indicem aperi...", "Apri un &elenco..."}},
    {"MyWordsLessonsLabel", "L&essons:", {"L&essons:", "L&ecciones:", "L&ektionen:", "L&eçons :", "L&ectiones:", "L&ezioni:"}},
    {"MyWordsKindLabel", "&Drill:", {"&Drill:", "&Ejercicio:", "Ü&bung:", "E&xercice :", "E&xercitatio:", "E&sercizio:"}},
    {"MyWordsKind(0)", "Declension of the nouns", {"Declension of the nouns", "Declinación de los sustantivos", "Deklination der Substantive", "Déclinaison des noms", "Declinatio nominum", "Declinazione dei nomi"}},
    {"MyWordsKind(1)", "Adjectives", {"Adjectives", "Adjetivos", "Adjektive", "Adjectifs", "Adiectiva", "Aggettivi"}},
    {"MyWordsKind(2)", "Conjugation of the verbs", {"Conjugation of the verbs", "Conjugación de los verbos", "Konjugation der Verben", "Conjugaison des verbes", "Coniugatio verborum", "Coniugazione dei verbi"}},
    {"MyWordsKind(3)", "Infinitives, participles, gerund, supine", {"Infinitives, participles, gerund, supine", "Infinitivos, participios, gerundio, supino", "Infinitive, Partizipien, Gerundium, Supinum", "Infinitifs, participes, gérondif, supin", "Infinitivi, participia, gerundium, supinum", "Infiniti, participi, gerundio, supino"}},
    {"MyWordsKind(4)", "Principal parts", {"Principal parts", "Enunciado", "Stammformen", "Temps primitifs", "Partes principales", "Paradigma"}},
    {"MyWordsKind(5)", "Meanings", {"Meanings", "Significados", "Bedeutungen", "Sens", "Significationes", "Significati"}},
    {"MyWordsGender", "Gender", {"Gender", "Género", "Genus", "Genre", "Genus", "Genere"}},
    {"MyWordsGender(0)", "All three", {"All three", "Los tres", "Alle drei", "Les trois", "Omnia tria", "Tutti e tre"}},
    {"MyWordsGender(1)", "Masculine", {"Masculine", "Masculino", "Maskulinum", "Masculin", "Masculinum", "Maschile"}},
    {"MyWordsGender(2)", "Feminine", {"Feminine", "Femenino", "Femininum", "Féminin", "Femininum", "Femminile"}},
    {"MyWordsGender(3)", "Neuter", {"Neuter", "Neutro", "Neutrum", "Neutre", "Neutrum", "Neutro"}},
    {"MyWordsComparison", "&Comparison", {"&Comparison", "&Comparación", "&Steigerung", "&Comparaison", "&Comparatio", "&Comparazione"}},
    {"MyWordsActive", "&Active", {"&Active", "&Activa", "&Aktiv", "&Actif", "&Activum", "&Attivo"}},
    {"MyWordsPassive", "Pass&ive", {"Pass&ive", "Pas&iva", "Pass&iv", "Pass&if", "Pass&ivum", "Pass&ivo"}},
    {"MyWordsTenses", "Tenses", {"Tenses", "Tiempos", "Zeiten", "Temps", "Tempora", "Tempi"}},
    {"MyWordsStart", "&Start", {"&Start", "&Empezar", "&Start", "&Commencer", "&Incipe", "&Inizia"}},
    {"MyWordsClose", "Cl&ose", {"Cl&ose", "Ce&rrar", "Schl&ießen", "&Fermer", "Claud&e", "Chi&udi"}},
    {"MyWordsReading", "Reading the words...", {"Reading the words...", "Leyendo las palabras...", "Die Wörter werden gelesen...", "Lecture des mots...", "Verba leguntur...", "Lettura delle parole..."}},
    {"MyWordsCount", "%1 words in %2 lessons", {"%1 words in %2 lessons", "%1 palabras en %2 lecciones", "%1 Wörter in %2 Lektionen", "%1 mots en %2 leçons", "%1 verba in %2 lectionibus", "%1 parole in %2 lezioni"}},
    {"MyWordsRefusedCount", "%1 lines not read:", {"%1 lines not read:", "%1 líneas no leídas:", "%1 Zeilen nicht gelesen:", "%1 lignes non lues :", "%1 versus non lecti:", "%1 righe non lette:"}},
    {"MyWordsNoFile", "There is no word file in the working folder yet: open a list, or put a .words file there.", {"There is no word file in the working folder yet: open a list, or put a .words file there.", "Aún no hay ningún archivo de palabras en la carpeta de trabajo: abre una lista o pon allí un archivo .words.", "Im Arbeitsordner liegt noch keine Wortdatei: öffne eine Liste oder lege dort eine .words-Datei ab.", "Le dossier de travail ne contient encore aucun fichier de mots : ouvrez une liste ou placez-y un fichier .words.", "Nullus adhuc fasciculus verborum in folio laboris est: indicem aperi aut fasciculum .words ibi pone.", "Nella cartella di lavoro non c'è ancora nessun file di parole: apri un elenco o mettici un file .words."}},
    {"MyWordsNothing", "The chosen lessons hold no word for this drill.", {"The chosen lessons hold no word for this drill.", "Las lecciones elegidas no tienen ninguna palabra para este ejercicio.", "Die gewählten Lektionen enthalten kein Wort für diese Übung.", "Les leçons choisies ne contiennent aucun mot pour cet exercice.", "Lectiones electae nullum verbum huic exercitationi habent.", "Le lezioni scelte non contengono nessuna parola per questo esercizio."}},
};

constexpr ui::CaptionRow kDrillRows[] = {
    {"WordsDrill", "My Words", {"My Words", "Mis palabras", "Meine Wörter", "Mes mots", "Verba mea", "Le mie parole"}},
    {"WordsOK", "&OK", {"&OK", "&Si", "&OK", "&OK", "&Ita", "&OK"}},
    {"WordsQuit", "&Quit", {"&Quit", "&Salir", "&Beenden", "&Quitter", "&Exi", "&Esci"}},
    {"WordsPartGenitive", "genitive", {"genitive", "genitivo", "Genitiv", "génitif", "genetivus", "genitivo"}},
    {"WordsPartGender", "gender (m., f., n.)", {"gender (m., f., n.)", "género (m., f., n.)", "Genus (m., f., n.)", "genre (m., f., n.)", "genus (m., f., n.)", "genere (m., f., n.)"}},
    {"WordsPartFeminine", "feminine", {"feminine", "femenino", "Femininum", "féminin", "femininum", "femminile"}},
    {"WordsPartNeuter", "neuter", {"neuter", "neutro", "Neutrum", "neutre", "neutrum", "neutro"}},
    {"WordsPartInfinitive", "infinitive", {"infinitive", "infinitivo", "Infinitiv", "infinitif", "infinitivus", "infinito"}},
    {"WordsPartPerfect", "perfect", {"perfect", "perfecto", "Perfekt", "parfait", "perfectum", "perfetto"}},
    {"WordsPartSupine", "supine", {"supine", "supino", "Supinum", "supin", "supinum", "supino"}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kMyWordsCaptions = {kChooserRows, {.italian = base::TextColumn::English}};
const ui::CaptionTable kWordsDrillCaptions = {kDrillRows, {.italian = base::TextColumn::English}};

std::string MyWordsText(const ui::CaptionTable& table, std::string_view name,
                        base::Language language) {
  if (auto text = ui::CaptionText(table, name, language)) return std::string(*text);
  return std::string(ui::CaptionText(table, name, base::Language::English).value_or(""));
}

// The cell names: the drills' own box names and tense names where the drills' cells
// reach (N G D A Ab, the 21 tenses), English words for the rest until the shared
// vocabulary of grammar terms names them.
namespace {

using paradigm::Case;
using paradigm::Degree;
using paradigm::Features;
using paradigm::Gender;
using paradigm::Mood;
using paradigm::Number;
using paradigm::Tense;
using paradigm::Verbal;
using paradigm::Voice;

ui::CaptionColumn ColumnOf(base::Language language) {
  return AccessibleColumn(kWordsDrillCaptions, language);
}

const char* TenseWord(Tense t) {
  switch (t) {
    case Tense::Present: return "present";
    case Tense::Imperfect: return "imperfect";
    case Tense::Future: return "future";
    case Tense::Perfect: return "perfect";
    case Tense::Pluperfect: return "pluperfect";
    case Tense::FuturePerfect: return "future perfect";
    case Tense::None: break;
  }
  return "";
}
const char* CaseWord(Case c) {
  switch (c) {
    case Case::Nominative: return "nominative";
    case Case::Genitive: return "genitive";
    case Case::Dative: return "dative";
    case Case::Accusative: return "accusative";
    case Case::Ablative: return "ablative";
    case Case::Vocative: return "vocative";
    case Case::Locative: return "locative";
    case Case::None: break;
  }
  return "";
}

void Append(std::string& text, std::string_view part) {
  if (part.empty()) return;
  if (!text.empty()) text += ", ";
  text += part;
}

std::string CaseNumber(const Features& f, base::Language language) {
  const int index = f.grammatical_case == Case::Nominative  ? 0
                    : f.grammatical_case == Case::Genitive  ? 1
                    : f.grammatical_case == Case::Dative    ? 2
                    : f.grammatical_case == Case::Accusative ? 3
                    : f.grammatical_case == Case::Ablative  ? 4
                                                            : -1;
  const int number = f.number == Number::Plural ? 1 : 0;
  if (index >= 0 && f.number != Number::None)
    return CaseBoxName(index, number, ColumnOf(language));
  std::string text = CaseWord(f.grammatical_case);
  if (f.number != Number::None) text += f.number == Number::Plural ? " plural" : " singular";
  return text;
}

const char* GenderWord(Gender g) {
  return g == Gender::Masculine  ? "masculine"
         : g == Gender::Feminine ? "feminine"
         : g == Gender::Neuter   ? "neuter"
                                 : "";
}

// The drills' tense number 1..21 of a finite cell, 0 where they have none.
int DrillTense(const Features& f) {
  const int t = static_cast<int>(f.tense);
  if (f.mood == Mood::Indicative) return f.voice == Voice::Passive ? 11 + t : t;
  if (f.mood == Mood::Subjunctive) {
    static constexpr int kSubj[] = {0, 1, 2, 0, 3, 4, 0};
    if (kSubj[t] == 0) return 0;
    return (f.voice == Voice::Passive ? 17 : 6) + kSubj[t];
  }
  if (f.mood == Mood::Imperative && f.tense == Tense::Present && f.voice == Voice::Active)
    return 11;
  return 0;
}

}  // namespace

std::string WordCellName(const WordQuestion& q, base::Language language) {
  if (!q.part.empty()) {
    std::string key = "WordsPart" + q.part;
    key[9] = static_cast<char>(key[9] - 'a' + 'A');
    return MyWordsText(kWordsDrillCaptions, key, language);
  }
  const Features& f = q.features;
  std::string text;
  if (f.verbal == Verbal::None && f.person != paradigm::Person::None) {
    const int person = static_cast<int>(f.person) + (f.number == Number::Plural ? 3 : 0);
    text = PersonBoxName(person, ColumnOf(language));
    const int tense = DrillTense(f);
    std::string tense_name = tense > 0 ? paradigm::TenseNameFor(language, tense) : "";
    if (tense_name.empty() && tense > 0)
      tense_name = paradigm::TenseNameFor(base::Language::English, tense);
    if (tense_name.empty()) {
      tense_name = std::string(TenseWord(f.tense)) + " imperative" +
                   (f.voice == Voice::Passive ? " passive" : "");
    }
    Append(text, tense_name);
    return text;
  }
  switch (f.verbal) {
    case Verbal::Infinitive:
      return std::string(TenseWord(f.tense)) +
             (f.voice == Voice::Passive ? " passive infinitive" : " active infinitive");
    case Verbal::Participle:
      text = std::string(TenseWord(f.tense)) +
             (f.voice == Voice::Passive ? " passive participle" : " active participle");
      break;
    case Verbal::Gerund:
      return std::string("gerund, ") + CaseWord(f.grammatical_case);
    case Verbal::Gerundive:
      text = "gerundive";
      break;
    case Verbal::Supine:
      return std::string("supine, ") + CaseWord(f.grammatical_case);
    case Verbal::Adverb:
      text = "adverb";
      break;
    case Verbal::None:
      break;
  }
  if (f.grammatical_case != Case::None) Append(text, CaseNumber(f, language));
  Append(text, GenderWord(f.gender));
  if (f.degree == Degree::Comparative) Append(text, "comparative");
  if (f.degree == Degree::Superlative) Append(text, "superlative");
  return text;
}

}  // namespace verbarium::drills
