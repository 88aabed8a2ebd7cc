#include "drills/my_words/my_words_captions.h"

#include "drills/weak_forms/weak_forms_row.h"
#include "paradigm/grammar_terms.h"

namespace verbarium::drills {
namespace {

// Each row: objectName, as designed, then English, Spanish, German, French, Latin, Italian.
// clang-format off
constexpr ui::CaptionRow kChooserRows[] = {
    {"MyWords", "My Words", {"My Words", "Mis palabras", "Meine Wörter", "Mes mots", "Verba mea", "Le mie parole"}},
    {"MyWordsFileLabel", "&Words of:", {"&Words of:", "&Palabras de:", "&Wörter aus:", "&Mots de :", "&Verba ex:", "&Parole di:"}},
    {"MyWordsOpen", "Open a &List...", {"Open a &List...", "Abrir una &lista...", "&Liste öffnen...", "Ouvrir une &liste...", "&Indicem aperi...", "Apri un ele&nco..."}},
    {"MyWordsLessonsLabel", "L&essons:", {"L&essons:", "Lecci&ones:", "L&ektionen:", "L&eçons :", "L&ectiones:", "L&ezioni:"}},
    {"MyWordsKindLabel", "&Drill:", {"&Drill:", "&Ejercicio:", "Ü&bung:", "E&xercice :", "E&xercitatio:", "E&sercizio:"}},
    {"MyWordsKind(0)", "Declension of the nouns", {"Declension of the nouns", "Declinación de los sustantivos", "Deklination der Substantive", "Déclinaison des noms", "Declinatio nominum", "Declinazione dei nomi"}},
    {"MyWordsKind(1)", "Adjectives", {"Adjectives", "Adjetivos", "Adjektive", "Adjectifs", "Adiectiva", "Aggettivi"}},
    {"MyWordsKind(2)", "Conjugation of the verbs", {"Conjugation of the verbs", "Conjugación de los verbos", "Konjugation der Verben", "Conjugaison des verbes", "Coniugatio verborum", "Coniugazione dei verbi"}},
    {"MyWordsKind(3)", "Infinitives, participles, gerund, supine", {"Infinitives, participles, gerund, supine", "Infinitivos, participios, gerundio, supino", "Infinitive, Partizipien, Gerundium, Supinum", "Infinitifs, participes, gérondif, supin", "Infinitivi, participia, gerundium, supinum", "Infiniti, participi, gerundio, supino"}},
    {"MyWordsKind(4)", "Principal parts", {"Principal parts", "Enunciado", "Stammformen", "Temps primitifs", "Partes principales", "Paradigma"}},
    {"MyWordsKind(5)", "Meanings", {"Meanings", "Significados", "Bedeutungen", "Sens", "Significationes", "Significati"}},
    {"MyWordsKind(6)", kWeakFormsDesigned, kWeakFormsRowTexts},
    {"MyWordsNoWeak", "You have missed no form of these words yet: there is nothing to practise.",
     {"You have missed no form of these words yet: there is nothing to practise.",
      "Todavía no has fallado ninguna forma de estas palabras: no hay nada que practicar.",
      "Du hast noch keine Form dieser Wörter verfehlt: es gibt nichts zu üben.",
      "Vous n'avez encore manqué aucune forme de ces mots : il n'y a rien à réviser.",
      "Nullam formam horum verborum adhuc erravisti: nihil est quod exerceas.",
      "Non hai ancora sbagliato nessuna forma di queste parole: non c'è niente da ripassare."}},
    {"MyWordsGender", "Gender", {"Gender", "Género", "Genus", "Genre", "Genus", "Genere"}},
    {"MyWordsGender(0)", "All three", {"All three", "Los tres", "Alle drei", "Les trois", "Omnia tria", "Tutti e tre"}},
    {"MyWordsGender(1)", "Masculine", {"Masculine", "Masculino", "Maskulinum", "Masculin", "Masculinum", "Maschile"}},
    {"MyWordsGender(2)", "Feminine", {"Feminine", "Femenino", "Femininum", "Féminin", "Femininum", "Femminile"}},
    {"MyWordsGender(3)", "Neuter", {"Neuter", "Neutro", "Neutrum", "Neutre", "Neutrum", "Neutro"}},
    {"MyWordsComparison", "&Comparison", {"&Comparison", "&Comparación", "S&teigerung", "&Comparaison", "&Comparatio", "&Comparazione"}},
    {"MyWordsActive", "&Active", {"&Active", "&Activa", "&Aktiv", "&Actif", "&Activum", "&Attivo"}},
    {"MyWordsPassive", "Pass&ive", {"Pass&ive", "Pas&iva", "Pass&iv", "Pass&if", "Pa&ssivum", "Passi&vo"}},
    {"MyWordsTenses", "Tenses", {"Tenses", "Tiempos", "Zeiten", "Temps", "Tempora", "Tempi"}},
    {"MyWordsStart", "&Start", {"&Start", "Empe&zar", "&Start", "Comme&ncer", "Inci&pe", "&Inizia"}},
    {"MyWordsClose", "Cl&ose", {"Cl&ose", "Ce&rrar", "Sc&hließen", "&Fermer", "Cla&ude", "Chi&udi"}},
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
    {"WordsPartGender", "gender (m., f., n.)", {"gender (m., f., n.)", "género (m., f., n.)", "Genus (m., f., n.)", "genre (m., f., n.)", "genus (m., f., n.)", "genere (m., f., n.)"}},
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

std::string WordCellName(const WordQuestion& q, base::Language language) {
  using paradigm::TermForm;
  if (q.part == "gender") return MyWordsText(kWordsDrillCaptions, "WordsPartGender", language);
  if (q.part == "genitive")
    return std::string(paradigm::Term(paradigm::Case::Genitive, TermForm::Word, language));
  if (q.part == "feminine")
    return std::string(paradigm::Term(paradigm::Gender::Feminine, TermForm::Word, language));
  if (q.part == "neuter")
    return std::string(paradigm::Term(paradigm::Gender::Neuter, TermForm::Word, language));
  if (q.part == "infinitive")
    return std::string(paradigm::Term(paradigm::Verbal::Infinitive, TermForm::Word, language));
  if (q.part == "perfect")
    return std::string(paradigm::Term(paradigm::Tense::Perfect, TermForm::Word, language));
  if (q.part == "supine")
    return std::string(paradigm::Term(paradigm::Verbal::Supine, TermForm::Word, language));
  return paradigm::CellName(q.features, language);
}

}  // namespace verbarium::drills
