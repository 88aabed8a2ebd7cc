#include "reference/progress_captions.h"

namespace verbarium::reference {
namespace {

// clang-format off
// Each row: objectName or sentence key, designed (English), then English, Spanish, German,
// French, Latin, Italian.
// In sentences {cell}, {right}, {asked}, {list}, {a}, {b}, {n} and {times} are filled in.
constexpr ui::CaptionRow kRows[] = {
    {"ProgressWindow", "Progress", {"Progress", "Progreso", "Lernstand", "Progrès", "Progressus", "Progressi"}},
    {"ProgressNouns", "Nouns", {"Nouns", "Sustantivos", "Substantive", "Noms", "Nomina", "Nomi"}},
    {"ProgressVerbs", "Verbs", {"Verbs", "Verbos", "Verben", "Verbes", "Verba", "Verbi"}},
    {"ProgressPronouns", "Pronouns", {"Pronouns", "Pronombres", "Pronomen", "Pronoms", "Pronomina", "Pronomi"}},
    {"ProgressVerbQuiz", "Verb Quiz", {"Verb Quiz", "Prueba de verbos", "Verbquiz", "Quiz des verbes", "Probatio verborum", "Quiz dei verbi"}},
    {"ProgressNounQuiz", "Noun Quiz", {"Noun Quiz", "Prueba de sustantivos", "Substantivquiz", "Quiz des noms", "Probatio nominum", "Quiz dei nomi"}},
    {"ProgressVocabulary", "Vocabulary", {"Vocabulary", "Vocabulario", "Vokabeln", "Vocabulaire", "Vocabula", "Vocaboli"}},
    {"ProgressDays", "Last 60 Days", {"Last 60 Days", "Últimos 60 días", "Letzte 60 Tage", "60 derniers jours", "Ultimi LX dies", "Ultimi 60 giorni"}},
    {"ProgressPrint", "&Print...", {"&Print...", "&Imprimir...", "&Drucken...", "&Imprimer...", "&Imprime...", "&Stampa..."}},
    {"ProgressPdf", "Save as P&DF...", {"Save as P&DF...", "Guardar como P&DF...", "Als P&DF speichern...", "Enregistrer en P&DF...", "Ut P&DF serva...", "Salva come P&DF..."}},
    {"ProgressClose", "&Close", {"&Close", "&Cerrar", "&Schließen", "&Fermer", "&Claude", "&Chiudi"}},
    {"ProgressLegend", "Colour: right answers among the last ten, from orange (none) to blue (all); hatched grey: never asked.", {"Colour: right answers among the last ten, from orange (none) to blue (all); hatched grey: never asked.", "Color: respuestas correctas entre las diez últimas, del naranja (ninguna) al azul (todas); gris rayado: nunca preguntado.", "Farbe: richtige unter den letzten zehn Antworten, von Orange (keine) bis Blau (alle); grau schraffiert: nie gefragt.", "Couleur : bonnes réponses parmi les dix dernières, de l'orange (aucune) au bleu (toutes) ; gris hachuré : jamais demandé.", "Color: responsa recta inter decem ultima, ab aurantio (nulla) ad caeruleum (omnia); cinereum lineatum: numquam rogatum.", "Colore: risposte giuste tra le ultime dieci, dall'arancione (nessuna) al blu (tutte); grigio tratteggiato: mai chiesto."}},
    {"ProgressNoStore", "No answers are kept yet.", {"No answers are kept yet.", "Todavía no se ha guardado ninguna respuesta.", "Noch sind keine Antworten gespeichert.", "Aucune réponse n'est encore conservée.", "Nulla responsa adhuc servata sunt.", "Non ci sono ancora risposte conservate."}},
    {"ProgressConfusions", "Most frequent confusions:", {"Most frequent confusions:", "Confusiones más frecuentes:", "Häufigste Verwechslungen:", "Confusions les plus fréquentes :", "Errores saepissimi:", "Confusioni più frequenti:"}},
    {"ProgressNoConfusions", "No confusions recorded yet.", {"No confusions recorded yet.", "Todavía no hay confusiones registradas.", "Noch keine Verwechslungen aufgezeichnet.", "Aucune confusion enregistrée pour l'instant.", "Nulli errores adhuc notati.", "Nessuna confusione registrata finora."}},
    {"ProgressMyWords", "My Words", {"My Words", "Mis palabras", "Meine Wörter", "Mes mots", "Verba mea", "Le mie parole"}},
    {"ProgressWordNouns", "nouns", {"nouns", "sustantivos", "Substantive", "noms", "nomina", "nomi"}},
    {"ProgressWordAdjectives", "adjectives", {"adjectives", "adjetivos", "Adjektive", "adjectifs", "adiectiva", "aggettivi"}},
    {"ProgressWordVerbs", "verbs", {"verbs", "verbos", "Verben", "verbes", "verba", "verbi"}},
    {"ProgressWords", "Words asked:", {"Words asked:", "Palabras preguntadas:", "Gefragte Wörter:", "Mots demandés :", "Verba rogata:", "Parole chieste:"}},
    {"ProgressGone", "(no longer in the lexicon)", {"(no longer in the lexicon)", "(ya no está en el léxico)", "(nicht mehr im Lexikon)", "(plus dans le lexique)", "(iam non in lexico)", "(non più nel lessico)"}},
    {"ProgressAll", "All exercises", {"All exercises", "Todos los ejercicios", "Alle Übungen", "Tous les exercices", "Omnes exercitationes", "Tutti gli esercizi"}},
    {"ProgressChartAnswers", "Answers per day", {"Answers per day", "Respuestas por día", "Antworten pro Tag", "Réponses par jour", "Responsa per diem", "Risposte al giorno"}},
    {"ProgressChartShare", "Share right", {"Share right", "Proporción correcta", "Anteil richtig", "Part de bonnes réponses", "Pars recta", "Quota giusta"}},
    {"ProgressChartName", "Answers per day and share right over the last 60 days", {"Answers per day and share right over the last 60 days", "Respuestas por día y proporción correcta de los últimos 60 días", "Antworten pro Tag und Anteil richtig der letzten 60 Tage", "Réponses par jour et part de bonnes réponses des 60 derniers jours", "Responsa per diem et pars recta ultimorum LX dierum", "Risposte al giorno e quota giusta degli ultimi 60 giorni"}},
    {"ProgressChartDay", "{day}: {n} answers, {right} right", {"{day}: {n} answers, {right} right", "{day}: {n} respuestas, {right} correctas", "{day}: {n} Antworten, {right} richtig", "{day} : {n} réponses, {right} bonnes", "{day}: {n} responsa, {right} recta", "{day}: {n} risposte, {right} giuste"}},
    {"ProgressChartTotal", "{n} answers in 60 days, {share}% right", {"{n} answers in 60 days, {share}% right", "{n} respuestas en 60 días, {share}% correctas", "{n} Antworten in 60 Tagen, {share} % richtig", "{n} réponses en 60 jours, {share} % bonnes", "{n} responsa LX diebus, {share}% recta", "{n} risposte in 60 giorni, {share}% giuste"}},
    {"ProgressNew", "New", {"New", "Nuevas", "Neu", "Nouvelles", "Novae", "Nuove"}},
    {"ProgressLearning", "Learning", {"Learning", "Aprendiendo", "In Arbeit", "En cours", "Discuntur", "In apprendimento"}},
    {"ProgressKnown", "Known", {"Known", "Sabidas", "Gekonnt", "Sues", "Notae", "Sapute"}},
    {"ProgressCards", "{list}: {new} new, {learning} learning, {known} known", {"{list}: {new} new, {learning} learning, {known} known", "{list}: {new} nuevas, {learning} aprendiendo, {known} sabidas", "{list}: {new} neu, {learning} in Arbeit, {known} gekonnt", "{list} : {new} nouvelles, {learning} en cours, {known} sues", "{list}: {new} novae, {learning} discuntur, {known} notae", "{list}: {new} nuove, {learning} in apprendimento, {known} sapute"}},
    {"ProgressMissed", "Cards missed most:", {"Cards missed most:", "Tarjetas más falladas:", "Am häufigsten verfehlte Karten:", "Cartes les plus manquées :", "Chartae saepissime erratae:", "Schede sbagliate più spesso:"}},
    {"ProgressWord", "Word", {"Word", "Palabra", "Wort", "Mot", "Verbum", "Parola"}},
    {"ProgressTranslation", "Translation", {"Translation", "Traducción", "Übersetzung", "Traduction", "Interpretatio", "Traduzione"}},
    {"ProgressWrong", "Wrong", {"Wrong", "Falladas", "Falsch", "Fausses", "Errata", "Sbagliate"}},
    {"ProgressAsked", "Asked", {"Asked", "Preguntadas", "Gefragt", "Demandées", "Rogata", "Chieste"}},
    {"ProgressNoLists", "No vocabulary list was tested yet.", {"No vocabulary list was tested yet.", "Todavía no se ha probado ninguna lista de vocabulario.", "Noch wurde keine Vokabelliste geprüft.", "Aucune liste de vocabulaire n'a encore été testée.", "Nullus index vocabulorum adhuc probatus est.", "Nessuna lista di vocaboli è stata ancora provata."}},
    {"ProgressNotSaved", "The file could not be written.", {"The file could not be written.", "No se pudo escribir el archivo.", "Die Datei konnte nicht geschrieben werden.", "Le fichier n'a pas pu être écrit.", "Fasciculus scribi non potuit.", "Impossibile scrivere il file."}},
    {"ProgressSavePdf", "Save the progress as PDF", {"Save the progress as PDF", "Guardar el progreso como PDF", "Lernstand als PDF speichern", "Enregistrer les progrès en PDF", "Progressum ut PDF serva", "Salva i progressi come PDF"}},
    {"ProgressExport", "Export Progress (CSV)", {"Export Progress (CSV)", "Exportar el progreso (CSV)", "Lernstand exportieren (CSV)", "Exporter les progrès (CSV)", "Progressum exporta (CSV)", "Esporta i progressi (CSV)"}},
    {"ProgressNotRead", "The progress cannot be read.", {"The progress cannot be read.", "No se puede leer el progreso.", "Der Lernstand kann nicht gelesen werden.", "Les progrès ne peuvent pas être lus.", "Progressus legi non potest.", "I progressi non si possono leggere."}},
    {"ProgressGrids.name", "Grids", {"Grids", "Tablas", "Tabellen", "Tableaux", "Tabulae", "Tabelle"}},
    {"ProgressMap.name", "Map", {"Map", "Mapa", "Karte", "Carte", "Tabula", "Mappa"}},
    // Sentences.
    {"cell", "{cell}: {right} of {asked} right", {"{cell}: {right} of {asked} right", "{cell}: {right} de {asked} correctas", "{cell}: {right} von {asked} richtig", "{cell} : {right} sur {asked} justes", "{cell}: {right} ex {asked} recta", "{cell}: {right} giuste su {asked}"}},
    {"cell.spoken", "{cell}, {right} of {asked} right", {"{cell}, {right} of {asked} right", "{cell}, {right} de {asked} correctas", "{cell}, {right} von {asked} richtig", "{cell}, {right} sur {asked} justes", "{cell}, {right} ex {asked} recta", "{cell}, {right} giuste su {asked}"}},
    {"cell.never", "{cell}: never asked", {"{cell}: never asked", "{cell}: nunca preguntado", "{cell}: nie gefragt", "{cell} : jamais demandé", "{cell}: numquam rogatum", "{cell}: mai chiesto"}},
    {"cell.never.spoken", "{cell}, never asked", {"{cell}, never asked", "{cell}, nunca preguntado", "{cell}, nie gefragt", "{cell}, jamais demandé", "{cell}, numquam rogatum", "{cell}, mai chiesto"}},
    {"last_wrong", "; last wrong: {list}", {"; last wrong: {list}", "; últimas incorrectas: {list}", "; zuletzt falsch: {list}", " ; dernières fausses : {list}", "; ultima errata: {list}", "; ultime sbagliate: {list}"}},
    {"times", "{n} times", {"{n} times", "{n} veces", "{n}-mal", "{n} fois", "{n} vicibus", "{n} volte"}},
    {"once", "once", {"once", "una vez", "einmal", "une fois", "semel", "una volta"}},
    {"and", " and ", {" and ", " y ", " und ", " et ", " et ", " e "}},
    {"confused", "{a} and {b} confused {times}", {"{a} and {b} confused {times}", "{a} y {b} confundidos {times}", "{a} und {b} {times} verwechselt", "{a} et {b} confondus {times}", "{a} et {b} confusa {times}", "{a} e {b} confusi {times}"}},
    {"taken_for", "{b} taken for {a} {times}", {"{b} taken for {a} {times}", "{b} tomado por {a} {times}", "{b} {times} für {a} gehalten", "{b} pris pour {a} {times}", "{b} pro {a} habitum {times}", "{b} preso per {a} {times}"}},
    {"vowel_length", "right but for the vowel length {times}", {"right but for the vowel length {times}", "correcto salvo la cantidad vocálica {times}", "{times} richtig bis auf die Vokallänge", "juste sauf la longueur des voyelles {times}", "rectum praeter quantitatem vocalium {times}", "giusto tranne la quantità delle vocali {times}"}},
    {"spelling", "right but for i/j or u/v {times}", {"right but for i/j or u/v {times}", "correcto salvo i/j o u/v {times}", "{times} richtig bis auf i/j oder u/v", "juste sauf i/j ou u/v {times}", "rectum praeter i/j aut u/v {times}", "giusto tranne i/j o u/v {times}"}},
    {"one_letter", "one letter off {times}", {"one letter off {times}", "una letra de más o de menos {times}", "{times} ein Buchstabe falsch", "une lettre fausse {times}", "una littera errata {times}", "una lettera sbagliata {times}"}},
    {"other_class", "the ending of {a} {times}", {"the ending of {a} {times}", "la terminación de {a} {times}", "{times} die Endung {a}", "la terminaison de {a} {times}", "terminatio {a} {times}", "desinenza di {a} {times}"}},
    {"capital", "right but for a capital letter {times}", {"right but for a capital letter {times}", "correcto salvo una mayúscula {times}", "{times} richtig bis auf einen Großbuchstaben", "juste sauf une majuscule {times}", "rectum praeter litteram maiusculam {times}", "giusto tranne una maiuscola {times}"}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kProgressCaptions = {kRows, {}};

}  // namespace verbarium::reference
