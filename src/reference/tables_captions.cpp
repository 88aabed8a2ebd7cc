#include "reference/tables_captions.h"

namespace verbarium::reference {
namespace {

// clang-format off
// Each row: objectName, designed (English), then English, Spanish, German, French, Latin,
// Italian.
constexpr ui::CaptionRow kRows[] = {
    {"TablesWindow", "Tables", {"Tables", "Tablas", "Tabellen", "Tableaux", "Tabulae", "Tabelle"}},
    {"TablesSearchLabel", "&Word:", {"&Word:", "&Palabra:", "&Wort:", "&Mot :", "&Verbum:", "&Parola:"}},
    {"TablesFindLabel", "&Find a form:", {"&Find a form:", "&Buscar una forma:", "&Form suchen:", "&Chercher une forme :", "&Formam quaere:", "&Trova una forma:"}},
    {"TablesVowelLength", "Show &vowel length", {"Show &vowel length", "Mostrar cantidad &vocálica", "&Vokallänge anzeigen", "Montrer la &longueur des voyelles", "Quantitatem &vocalium ostende", "Mostra la &quantità delle vocali"}},
    {"TablesPrint", "&Print...", {"&Print...", "&Imprimir...", "&Drucken...", "&Imprimer...", "&Imprime...", "&Stampa..."}},
    {"TablesPdf", "Save as P&DF...", {"Save as P&DF...", "Guardar como P&DF...", "Als P&DF speichern...", "Enregistrer en P&DF...", "Ut P&DF serva...", "Salva come P&DF..."}},
    {"TablesHtml", "Save as &HTML...", {"Save as &HTML...", "Guardar como &HTML...", "Als &HTML speichern...", "Enregistrer en &HTML...", "Ut &HTML serva...", "Salva come &HTML..."}},
    {"TablesClose", "&Close", {"&Close", "&Cerrar", "&Schließen", "&Fermer", "&Claude", "&Chiudi"}},
    {"TablesNoForm", "No word of the lexicon makes this form.", {"No word of the lexicon makes this form.", "Ninguna palabra del léxico tiene esta forma.", "Kein Wort des Lexikons bildet diese Form.", "Aucun mot du lexique ne fait cette forme.", "Nullum verbum lexici hanc formam facit.", "Nessuna parola del lessico ha questa forma."}},
    {"TablesNotSaved", "The file could not be written.", {"The file could not be written.", "No se pudo escribir el archivo.", "Die Datei konnte nicht geschrieben werden.", "Le fichier n'a pas pu être écrit.", "Fasciculus scribi non potuit.", "Impossibile scrivere il file."}},
    {"TablesSaveHtml", "Save the table as HTML", {"Save the table as HTML", "Guardar la tabla como HTML", "Tabelle als HTML speichern", "Enregistrer le tableau en HTML", "Tabulam ut HTML serva", "Salva la tabella come HTML"}},
    {"TablesSavePdf", "Save the table as PDF", {"Save the table as PDF", "Guardar la tabla como PDF", "Tabelle als PDF speichern", "Enregistrer le tableau en PDF", "Tabulam ut PDF serva", "Salva la tabella come PDF"}},
    {"TablesWordList.name", "Words", {"Words", "Palabras", "Wörter", "Mots", "Verba", "Parole"}},
    {"TablesLesson", "Lesson", {"Lesson", "Lección", "Lektion", "Leçon", "Lectio", "Lezione"}},
    {"TablesView.name", "Paradigm", {"Paradigm", "Paradigma", "Paradigma", "Paradigme", "Paradigma", "Paradigma"}},
    {"TablesFound", "{n} found. The first: {first}", {"{n} found. The first: {first}", "{n} encontradas. La primera: {first}", "{n} gefunden. Die erste: {first}", "{n} trouvées. La première : {first}", "{n} inventae. Prima: {first}", "{n} trovate. La prima: {first}"}},
    {"TablesHits.name", "Forms found", {"Forms found", "Formas encontradas", "Gefundene Formen", "Formes trouvées", "Formae inventae", "Forme trovate"}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kTablesCaptions = {
    kRows, {}};

}  // namespace verbarium::reference
