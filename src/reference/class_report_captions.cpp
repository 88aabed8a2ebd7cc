#include "reference/class_report_captions.h"

namespace verbarium::reference {
namespace {

// clang-format off
// Each row: objectName or sentence key, designed (English), then English, Spanish, German,
// French, Latin, Italian. In sentences {students}, {answers}, {share}, {date}, {n} and
// {exercise} are filled in.
constexpr ui::CaptionRow kRows[] = {
    {"ClassReportWindow", "Class Report", {"Class Report", "Informe de la clase", "Klassenbericht", "Rapport de la classe", "Relatio classis", "Rapporto della classe"}},
    {"ClassReportAddFiles", "Add &Files...", {"Add &Files...", "Añadir &archivos...", "Da&teien hinzufügen...", "Ajouter des &fichiers...", "&Fasciculos adde...", "Aggiungi &file..."}},
    {"ClassReportAddFolder", "Add F&older...", {"Add F&older...", "Añadir &carpeta...", "&Ordner hinzufügen...", "Ajouter un d&ossier...", "&Plicam adde...", "Aggiungi car&tella..."}},
    {"ClassReportRemove", "&Remove", {"&Remove", "&Quitar", "&Entfernen", "&Retirer", "&Remove", "&Rimuovi"}},
    {"ClassReportPrint", "&Print...", {"&Print...", "&Imprimir...", "Dr&ucken...", "&Imprimer...", "&Imprime...", "&Stampa..."}},
    {"ClassReportPdf", "Save as P&DF...", {"Save as P&DF...", "Guardar como P&DF...", "Als P&DF speichern...", "Enregistrer en P&DF...", "Ut P&DF serva...", "Salva come P&DF..."}},
    {"ClassReportHtml", "Save as &HTML...", {"Save as &HTML...", "Guardar como &HTML...", "Als &HTML speichern...", "Enregistrer en &HTML...", "Ut &HTML serva...", "Salva come &HTML..."}},
    {"ClassReportClose", "&Close", {"&Close", "Ce&rrar", "&Schließen", "Ferm&er", "&Claude", "&Chiudi"}},
    {"ClassReportInputs.name", "Inputs", {"Inputs", "Entradas", "Eingaben", "Entrées", "Fontes", "Ingressi"}},
    {"ClassReportReading", "Reading...", {"Reading...", "Leyendo...", "Wird gelesen...", "Lecture...", "Legitur...", "Lettura..."}},
    {"ClassReportEmpty", "Add the students' working folders, progress.sqlite files or progress CSV files.", {"Add the students' working folders, progress.sqlite files or progress CSV files.", "Añada las carpetas de trabajo de los alumnos, sus archivos progress.sqlite o sus CSV de progreso.", "Fügen Sie die Arbeitsordner der Schüler, ihre progress.sqlite-Dateien oder ihre Lernstand-CSV hinzu.", "Ajoutez les dossiers de travail des élèves, leurs fichiers progress.sqlite ou leurs CSV de progrès.", "Adde plicas discipulorum, fasciculos progress.sqlite aut CSV progressus.", "Aggiungi le cartelle di lavoro degli studenti, i loro file progress.sqlite o i CSV dei progressi."}},
    {"ClassReportNotSaved", "The file could not be written.", {"The file could not be written.", "No se pudo escribir el archivo.", "Die Datei konnte nicht geschrieben werden.", "Le fichier n'a pas pu être écrit.", "Fasciculus scribi non potuit.", "Impossibile scrivere il file."}},
    {"ClassReportPick", "Students' progress (progress.sqlite or CSV)", {"Students' progress (progress.sqlite or CSV)", "Progreso de los alumnos (progress.sqlite o CSV)", "Lernstand der Schüler (progress.sqlite oder CSV)", "Progrès des élèves (progress.sqlite ou CSV)", "Progressus discipulorum (progress.sqlite aut CSV)", "Progressi degli studenti (progress.sqlite o CSV)"}},
    // The page.
    {"summary", "{students} students, {answers} answers, {share}% right.", {"{students} students, {answers} answers, {share}% right.", "{students} alumnos, {answers} respuestas, {share}% correctas.", "{students} Schüler, {answers} Antworten, {share} % richtig.", "{students} élèves, {answers} réponses, {share} % justes.", "{students} discipuli, {answers} responsa, {share}% recta.", "{students} studenti, {answers} risposte, {share}% giuste."}},
    {"summary.one", "1 student, {answers} answers, {share}% right.", {"1 student, {answers} answers, {share}% right.", "1 alumno, {answers} respuestas, {share}% correctas.", "1 Schüler, {answers} Antworten, {share} % richtig.", "1 élève, {answers} réponses, {share} % justes.", "1 discipulus, {answers} responsa, {share}% recta.", "1 studente, {answers} risposte, {share}% giuste."}},
    {"since", "Answers since {date} (UTC).", {"Answers since {date} (UTC).", "Respuestas desde el {date} (UTC).", "Antworten seit {date} (UTC).", "Réponses depuis le {date} (UTC).", "Responsa ab die {date} (UTC).", "Risposte dal {date} (UTC)."}},
    {"legend", "Colour: the share right across the class, from orange (none) to blue (all); grey: never asked. Each cell gives the share right, the right answers of all answers and the students below half right.", {"Colour: the share right across the class, from orange (none) to blue (all); grey: never asked. Each cell gives the share right, the right answers of all answers and the students below half right.", "Color: la proporción correcta de la clase, del naranja (ninguna) al azul (todas); gris: nunca preguntado. Cada celda da la proporción correcta, las respuestas correctas de todas y los alumnos por debajo de la mitad.", "Farbe: Anteil richtig in der Klasse, von Orange (keine) bis Blau (alle); grau: nie gefragt. Jede Zelle nennt den Anteil richtig, die richtigen von allen Antworten und die Schüler unter der Hälfte richtig.", "Couleur : la part juste de la classe, de l'orange (aucune) au bleu (toutes) ; gris : jamais demandé. Chaque case donne la part juste, les bonnes réponses sur toutes et les élèves sous la moitié.", "Color: pars recta classis, ab aurantio (nulla) ad caeruleum (omnia); cinereum: numquam rogatum. Quaeque cella partem rectam, responsa recta ex omnibus, discipulos infra dimidium dat.", "Colore: la quota giusta della classe, dall'arancione (nessuna) al blu (tutte); grigio: mai chiesto. Ogni casella dà la quota giusta, le risposte giuste su tutte e gli studenti sotto la metà."}},
    {"refused", "Inputs not read", {"Inputs not read", "Entradas no leídas", "Nicht gelesene Eingaben", "Entrées non lues", "Fontes non lectae", "Ingressi non letti"}},
    {"weakest", "Cells the class gets wrong most", {"Cells the class gets wrong most", "Celdas que la clase más falla", "Zellen, die die Klasse am häufigsten falsch hat", "Cases que la classe manque le plus", "Cellae quas classis saepissime errat", "Caselle che la classe sbaglia di più"}},
    {"weakest.caption", "{exercise}: the weakest cells first", {"{exercise}: the weakest cells first", "{exercise}: primero las celdas más débiles", "{exercise}: die schwächsten Zellen zuerst", "{exercise} : les cases les plus faibles d'abord", "{exercise}: infirmissimae cellae primae", "{exercise}: prima le caselle più deboli"}},
    {"maps", "Maps of the class", {"Maps of the class", "Mapas de la clase", "Karten der Klasse", "Cartes de la classe", "Tabulae classis", "Mappe della classe"}},
    {"students", "Students", {"Students", "Alumnos", "Schüler", "Élèves", "Discipuli", "Studenti"}},
    {"confusions", "Most frequent confusions", {"Most frequent confusions", "Confusiones más frecuentes", "Häufigste Verwechslungen", "Confusions les plus fréquentes", "Errores saepissimi", "Confusioni più frequenti"}},
    {"col.cell", "Cell", {"Cell", "Celda", "Zelle", "Case", "Cella", "Casella"}},
    {"col.answers", "Answers", {"Answers", "Respuestas", "Antworten", "Réponses", "Responsa", "Risposte"}},
    {"col.right", "Right", {"Right", "Correctas", "Richtig", "Justes", "Recta", "Giuste"}},
    {"col.below", "Students below half right", {"Students below half right", "Alumnos por debajo de la mitad", "Schüler unter der Hälfte richtig", "Élèves sous la moitié", "Discipuli infra dimidium", "Studenti sotto la metà"}},
    {"col.student", "Student", {"Student", "Alumno", "Schüler", "Élève", "Discipulus", "Studente"}},
    {"col.days", "Days active", {"Days active", "Días activos", "Aktive Tage", "Jours actifs", "Dies actuosi", "Giorni attivi"}},
    {"col.last", "Last day", {"Last day", "Último día", "Letzter Tag", "Dernier jour", "Ultimus dies", "Ultimo giorno"}},
    {"col.weakest", "Weakest cells", {"Weakest cells", "Celdas más débiles", "Schwächste Zellen", "Cases les plus faibles", "Infirmissimae cellae", "Caselle più deboli"}},
    {"col.confusion", "Confusion", {"Confusion", "Confusión", "Verwechslung", "Confusion", "Error", "Confusione"}},
    {"col.example", "Form expected, form given most often", {"Form expected, form given most often", "Forma esperada, forma dada más a menudo", "Erwartete Form, am häufigsten gegebene Form", "Forme attendue, forme donnée le plus souvent", "Forma exspectata, forma saepissime data", "Forma attesa, forma data più spesso"}},
    {"col.students", "Students", {"Students", "Alumnos", "Schüler", "Élèves", "Discipuli", "Studenti"}},
    {"below", "{n} below half", {"{n} below half", "{n} bajo la mitad", "{n} unter der Hälfte", "{n} sous la moitié", "{n} infra dimidium", "{n} sotto la metà"}},
    {"none", "No answers were read.", {"No answers were read.", "No se leyó ninguna respuesta.", "Es wurden keine Antworten gelesen.", "Aucune réponse n'a été lue.", "Nulla responsa lecta sunt.", "Non è stata letta nessuna risposta."}},
    {"no_confusions", "No confusions were recorded.", {"No confusions were recorded.", "No se registró ninguna confusión.", "Es wurden keine Verwechslungen aufgezeichnet.", "Aucune confusion n'a été enregistrée.", "Nulli errores notati sunt.", "Non è stata registrata nessuna confusione."}},
    {"never", "never asked", {"never asked", "nunca preguntado", "nie gefragt", "jamais demandé", "numquam rogatum", "mai chiesto"}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kClassReportCaptions = {kRows, {}};

}  // namespace verbarium::reference
