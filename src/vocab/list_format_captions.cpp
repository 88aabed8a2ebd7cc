#include "vocab/list_format_captions.h"

namespace verbarium::vocab {
namespace {

// Each row: objectName, as designed, then English, Spanish, German, French, Latin, Italian.
// clang-format off
constexpr ui::CaptionRow kRows[] = {
    // The editor's buttons.
    {"VcabManImport", "&Import...", {"&Import...", "&Importar...", "&Importieren...", "&Importer...", "&Importa...", "&Importa..."}},
    {"VcabManExport", "E&xport...", {"E&xport...", "E&xportar...", "E&xportieren...", "E&xporter...", "E&xporta...", "E&sporta..."}},
    // The column window.
    {"VcabColumns", "Choose the Columns", {"Choose the Columns", "Elegir las columnas", "Spalten wählen", "Choisir les colonnes", "Columnas elige", "Scegli le colonne"}},
    {"VcabColumnsText", "This file has %1 columns. Choose the column of each part of the card.", {"This file has %1 columns. Choose the column of each part of the card.", "Este archivo tiene %1 columnas. Elija la columna de cada parte de la tarjeta.", "Diese Datei hat %1 Spalten. Wählen Sie die Spalte für jeden Teil der Karte.", "Ce fichier a %1 colonnes. Choisissez la colonne de chaque partie de la carte.", "Hic liber %1 columnas habet. Columnam cuiusque partis chartae elige!", "Questo file ha %1 colonne. Scegli la colonna di ogni parte della scheda."}},
    {"VcabColumnsWordLabel", "&Word:", {"&Word:", "&Palabra:", "&Wort:", "&Mot :", "&Verbum:", "&Parola:"}},
    {"VcabColumnsTransLabel", "&Translation:", {"&Translation:", "&Traducción:", "Ü&bersetzung:", "&Traduction :", "&Interpretatio:", "&Traduzione:"}},
    {"VcabColumnsHintLabel", "&Hint:", {"&Hint:", "&Pista:", "&Hinweis:", "&Indice :", "&Nota:", "&Suggerimento:"}},
    {"VcabColumnsOK", "&OK", {"&OK", "&Aceptar", "&OK", "&OK", "&Bene", "&OK"}},
    {"VcabColumnsCancel", "&Cancel", {"&Cancel", "&Cancelar", "&Abbrechen", "&Annuler", "&Omitte", "&Annulla"}},
    {"VcabColumnsFieldSepLabel", "B&etween word and translation:", {"B&etween word and translation:", "E&ntre palabra y traducción:", "&Zwischen Wort und Übersetzung:", "E&ntre mot et traduction :", "Inter verbum et inter&pretationem:", "T&ra parola e traduzione:"}},
    {"VcabColumnsCardSepLabel", "Between ca&rds:", {"Between ca&rds:", "Entre tar&jetas:", "Zwischen &Karten:", "Entre &cartes :", "Inter &chartas:", "Tra sc&hede:"}},
    {"VcabColumnsSplit", "&Split", {"&Split", "&Dividir", "&Teilen", "&Découper", "&Divide", "&Dividi"}},
    {"NoColumn", "(none)", {"(none)", "(ninguna)", "(keine)", "(aucune)", "(nulla)", "(nessuna)"}},
    {"ColumnNumber", "Column %1: %2", {"Column %1: %2", "Columna %1: %2", "Spalte %1: %2", "Colonne %1 : %2", "Columna %1: %2", "Colonna %1: %2"}},
    // The file windows.
    {"ImportTitle", "Import a Vocabulary List", {"Import a Vocabulary List", "Importar una lista de vocabulario", "Vokabelliste importieren", "Importer une liste de vocabulaire", "Indicem verborum importa", "Importa un elenco di vocaboli"}},
    {"ExportTitle", "Export the Vocabulary List", {"Export the Vocabulary List", "Exportar la lista de vocabulario", "Vokabelliste exportieren", "Exporter la liste de vocabulaire", "Indicem verborum exporta", "Esporta l'elenco di vocaboli"}},
    {"FilterAll", "All vocabulary lists", {"All vocabulary lists", "Todas las listas de vocabulario", "Alle Vokabellisten", "Toutes les listes de vocabulaire", "Omnes indices verborum", "Tutti gli elenchi di vocaboli"}},
    {"FilterList", "Verbarium lists", {"Verbarium lists", "Listas de Verbarium", "Verbarium-Listen", "Listes Verbarium", "Indices Verbarii", "Elenchi di Verbarium"}},
    {"FilterKvtml", "KVTML 2.0 (KDE)", {"KVTML 2.0 (KDE)", "KVTML 2.0 (KDE)", "KVTML 2.0 (KDE)", "KVTML 2.0 (KDE)", "KVTML 2.0 (KDE)", "KVTML 2.0 (KDE)"}},
    {"FilterCsv", "Comma-separated values", {"Comma-separated values", "Valores separados por comas", "Kommagetrennte Werte", "Valeurs séparées par des virgules", "Valores commatibus divisi", "Valori separati da virgole"}},
    {"FilterTsv", "Tab-separated values", {"Tab-separated values", "Valores separados por tabuladores", "Tabulatorgetrennte Werte", "Valeurs séparées par des tabulations", "Valores tabulis divisi", "Valori separati da tabulazioni"}},
    {"FilterText", "Text files", {"Text files", "Archivos de texto", "Textdateien", "Fichiers texte", "Libri textus", "File di testo"}},
    {"FilterEveryFile", "All files", {"All files", "Todos los archivos", "Alle Dateien", "Tous les fichiers", "Omnes libri", "Tutti i file"}},
    // What an import found.
    {"NotePair", "%1 (%2) and %3 (%4) were taken from %5.", {"%1 (%2) and %3 (%4) were taken from %5.", "Se tomaron %1 (%2) y %3 (%4) de %5.", "Aus %5 wurden %1 (%2) und %3 (%4) genommen.", "%1 (%2) et %3 (%4) ont été pris de %5.", "%1 (%2) et %3 (%4) ex %5 sumpta sunt.", "Da %5 sono stati presi %1 (%2) e %3 (%4)."}},
    {"NoteRead", "Cards read from %1: %2.", {"Cards read from %1: %2.", "Tarjetas leídas de %1: %2.", "Aus %1 gelesene Karten: %2.", "Cartes lues de %1 : %2.", "Chartae ex %1 lectae: %2.", "Schede lette da %1: %2."}},
    {"NoteSkipped", "Entries skipped for want of a word or a translation: %1.", {"Entries skipped for want of a word or a translation: %1.", "Entradas omitidas por faltarles la palabra o la traducción: %1.", "Übersprungene Einträge ohne Wort oder Übersetzung: %1.", "Entrées omises faute de mot ou de traduction : %1.", "Partes omissae, quibus verbum aut interpretatio deest: %1.", "Voci saltate perché prive della parola o della traduzione: %1."}},
    // Why a file was not read: one sentence each.
    {"RefuseUnreadable", "%1 could not be read.", {"%1 could not be read.", "No se pudo leer %1.", "%1 konnte nicht gelesen werden.", "%1 n'a pas pu être lu.", "%1 legi non potuit.", "Impossibile leggere %1."}},
    {"RefuseTooLarge", "%1 is larger than any vocabulary list and was not read.", {"%1 is larger than any vocabulary list and was not read.", "%1 es más grande que cualquier lista de vocabulario y no se leyó.", "%1 ist größer als jede Vokabelliste und wurde nicht gelesen.", "%1 est plus grand que toute liste de vocabulaire et n'a pas été lu.", "%1 maior est quam ullus index verborum neque lectus est.", "%1 è più grande di qualsiasi elenco di vocaboli e non è stato letto."}},
    {"RefuseEntities", "%1 declares XML entities, which no vocabulary list needs, and was not read.", {"%1 declares XML entities, which no vocabulary list needs, and was not read.", "%1 declara entidades XML, que ninguna lista de vocabulario necesita, y no se leyó.", "%1 deklariert XML-Entitäten, die keine Vokabelliste braucht, und wurde nicht gelesen.", "%1 déclare des entités XML, dont aucune liste de vocabulaire n'a besoin, et n'a pas été lu.", "%1 entitates XML declarat, quibus nullus index verborum eget, neque lectus est.", "%1 dichiara entità XML, di cui nessun elenco di vocaboli ha bisogno, e non è stato letto."}},
    {"RefuseTooDeep", "%1 nests its elements deeper than any vocabulary list and was not read.", {"%1 nests its elements deeper than any vocabulary list and was not read.", "%1 anida sus elementos más hondo que cualquier lista de vocabulario y no se leyó.", "%1 verschachtelt seine Elemente tiefer als jede Vokabelliste und wurde nicht gelesen.", "%1 imbrique ses éléments plus profondément que toute liste de vocabulaire et n'a pas été lu.", "%1 elementa altius quam ullus index verborum includit neque lectus est.", "%1 annida i suoi elementi più a fondo di qualsiasi elenco di vocaboli e non è stato letto."}},
    {"RefuseMalformed", "%1 is not well-formed XML (%2) and was not read.", {"%1 is not well-formed XML (%2) and was not read.", "%1 no es XML bien formado (%2) y no se leyó.", "%1 ist kein wohlgeformtes XML (%2) und wurde nicht gelesen.", "%1 n'est pas du XML bien formé (%2) et n'a pas été lu.", "%1 XML recte formatum non est (%2) neque lectus est.", "%1 non è XML ben formato (%2) e non è stato letto."}},
    {"RefuseNotKvtml", "%1 is not a KVTML file (1.0 or 2.0) and was not read.", {"%1 is not a KVTML file (1.0 or 2.0) and was not read.", "%1 no es un archivo KVTML (1.0 o 2.0) y no se leyó.", "%1 ist keine KVTML-Datei (1.0 oder 2.0) und wurde nicht gelesen.", "%1 n'est pas un fichier KVTML (1.0 ou 2.0) et n'a pas été lu.", "%1 liber KVTML (1.0 aut 2.0) non est neque lectus est.", "%1 non è un file KVTML (1.0 o 2.0) e non è stato letto."}},
    {"RefuseOneLanguage", "%1 holds fewer than two languages and was not read.", {"%1 holds fewer than two languages and was not read.", "%1 tiene menos de dos lenguas y no se leyó.", "%1 enthält weniger als zwei Sprachen und wurde nicht gelesen.", "%1 contient moins de deux langues et n'a pas été lu.", "%1 pauciores quam duas linguas habet neque lectus est.", "%1 contiene meno di due lingue e non è stato letto."}},
    {"RefuseUnknown", "%1 is in no format that Verbarium reads (.lst, .kvtml, .csv, .tsv, .txt).", {"%1 is in no format that Verbarium reads (.lst, .kvtml, .csv, .tsv, .txt).", "%1 no está en ningún formato que Verbarium lea (.lst, .kvtml, .csv, .tsv, .txt).", "%1 hat kein Format, das Verbarium liest (.lst, .kvtml, .csv, .tsv, .txt).", "%1 n'est dans aucun format que Verbarium lit (.lst, .kvtml, .csv, .tsv, .txt).", "%1 in nulla forma est quam Verbarium legit (.lst, .kvtml, .csv, .tsv, .txt).", "%1 non è in nessun formato che Verbarium legga (.lst, .kvtml, .csv, .tsv, .txt)."}},
    {"RefuseEmpty", "%1 is empty and was not read.", {"%1 is empty and was not read.", "%1 está vacío y no se leyó.", "%1 ist leer und wurde nicht gelesen.", "%1 est vide et n'a pas été lu.", "%1 vacuus est neque lectus est.", "%1 è vuoto e non è stato letto."}},
    {"RefuseBinary", "%1 is not a text file (a picture or a program's own format?) and was not read.", {"%1 is not a text file (a picture or a program's own format?) and was not read.", "%1 no es un archivo de texto (¿una imagen o el formato propio de un programa?) y no se leyó.", "%1 ist keine Textdatei (ein Bild oder das eigene Format eines Programms?) und wurde nicht gelesen.", "%1 n'est pas un fichier texte (une image ou le format propre d'un programme ?) et n'a pas été lu.", "%1 liber textus non est (imago an forma propria programmatis?) neque lectus est.", "%1 non è un file di testo (un'immagine o il formato proprio di un programma?) e non è stato letto."}},
    {"RefuseNoCards", "%1 holds no entry with both a word and a translation and was not read.", {"%1 holds no entry with both a word and a translation and was not read.", "%1 no tiene ninguna entrada con palabra y traducción y no se leyó.", "%1 enthält keinen Eintrag mit Wort und Übersetzung und wurde nicht gelesen.", "%1 ne contient aucune entrée avec un mot et une traduction et n'a pas été lu.", "%1 nullam partem cum verbo et interpretatione habet neque lectus est.", "%1 non contiene nessuna voce con parola e traduzione e non è stato letto."}},
    {"RefuseSpreadsheet", "%1 is a spreadsheet, which Verbarium does not read: save it from your spreadsheet as CSV (Verbarium reads .lst, .kvtml, .csv, .tsv and .txt).", {"%1 is a spreadsheet, which Verbarium does not read: save it from your spreadsheet as CSV (Verbarium reads .lst, .kvtml, .csv, .tsv and .txt).", "%1 es una hoja de cálculo, que Verbarium no lee: guárdela como CSV desde su hoja de cálculo (Verbarium lee .lst, .kvtml, .csv, .tsv y .txt).", "%1 ist eine Tabelle, die Verbarium nicht liest: Speichern Sie sie in Ihrer Tabellenkalkulation als CSV (Verbarium liest .lst, .kvtml, .csv, .tsv und .txt).", "%1 est un classeur, que Verbarium ne lit pas : enregistrez-le en CSV depuis votre tableur (Verbarium lit .lst, .kvtml, .csv, .tsv et .txt).", "%1 tabula computatoria est, quam Verbarium non legit: eam ex programmate tuo ut CSV serva (Verbarium legit .lst, .kvtml, .csv, .tsv, .txt).", "%1 è un foglio di calcolo, che Verbarium non legge: salvalo come CSV dal tuo foglio di calcolo (Verbarium legge .lst, .kvtml, .csv, .tsv e .txt)."}},
    // Writing.
    {"CardLeftOut", "Card %1 (%2) was left out: it holds %3, which a list file cannot store.", {"Card %1 (%2) was left out: it holds %3, which a list file cannot store.", "La tarjeta %1 (%2) se dejó fuera: contiene %3, que un archivo de lista no puede guardar.", "Karte %1 (%2) wurde ausgelassen: Sie enthält %3, das eine Listendatei nicht speichern kann.", "La carte %1 (%2) a été omise : elle contient %3, qu'un fichier de liste ne peut pas enregistrer.", "Charta %1 (%2) omissa est: %3 habet, quod liber indicis servare non potest.", "La scheda %1 (%2) è stata tralasciata: contiene %3, che un file di elenco non può salvare."}},
    {"WhyCharacter", "the character %1", {"the character %1", "el carácter %1", "das Zeichen %1", "le caractère %1", "litteram %1", "il carattere %1"}},
    {"WhyLineBreak", "a line break", {"a line break", "un salto de línea", "einen Zeilenumbruch", "un saut de ligne", "finem lineae", "un a capo"}},
    {"CardCurlyQuotes", "Card %1 (%2) was written with its double quotes as “ ”, which a list file keeps.", {"Card %1 (%2) was written with its double quotes as “ ”, which a list file keeps.", "La tarjeta %1 (%2) se escribió con sus comillas dobles como “ ”, que un archivo de lista conserva.", "Karte %1 (%2) wurde mit ihren doppelten Anführungszeichen als “ ” geschrieben, die eine Listendatei behält.", "La carte %1 (%2) a été écrite avec ses guillemets doubles en “ ”, qu'un fichier de liste garde.", "Charta %1 (%2) cum signis citationis ut “ ” scripta est, quae liber indicis servat.", "La scheda %1 (%2) è stata scritta con le virgolette doppie come “ ”, che un file di elenco conserva."}},
    {"CardGreaterThan", "Card %1 (%2) holds \">\", which a list file reads back as a comma.", {"Card %1 (%2) holds \">\", which a list file reads back as a comma.", "La tarjeta %1 (%2) contiene \">\", que un archivo de lista vuelve a leer como una coma.", "Karte %1 (%2) enthält \">\", das eine Listendatei als Komma zurückliest.", "La carte %1 (%2) contient \">\", qu'un fichier de liste relit comme une virgule.", "Charta %1 (%2) \">\" habet, quod liber indicis ut comma relegit.", "La scheda %1 (%2) contiene \">\", che un file di elenco rilegge come una virgola."}},
    {"NothingStorable", "No card could be stored in a list file; nothing was written.", {"No card could be stored in a list file; nothing was written.", "Ninguna tarjeta se pudo guardar en un archivo de lista; no se escribió nada.", "Keine Karte konnte in einer Listendatei gespeichert werden; nichts wurde geschrieben.", "Aucune carte n'a pu être enregistrée dans un fichier de liste ; rien n'a été écrit.", "Nulla charta in libro indicis servari potuit; nihil scriptum est.", "Nessuna scheda ha potuto essere salvata in un file di elenco; non è stato scritto nulla."}},
    {"SavedRest", "The other cards were saved to %1.", {"The other cards were saved to %1.", "Las demás tarjetas se guardaron en %1.", "Die übrigen Karten wurden in %1 gespeichert.", "Les autres cartes ont été enregistrées dans %1.", "Ceterae chartae in %1 servatae sunt.", "Le altre schede sono state salvate in %1."}},
    {"SavedTo", "Saved to %1.", {"Saved to %1.", "Guardado en %1.", "In %1 gespeichert.", "Enregistré dans %1.", "In %1 servatum.", "Salvato in %1."}},
    {"SavedSplit", "The list holds %1 cards, more than the 300 of a list file: it was saved as %2 files, %3 to %4.", {"The list holds %1 cards, more than the 300 of a list file: it was saved as %2 files, %3 to %4.", "La lista tiene %1 tarjetas, más que las 300 de un archivo de lista: se guardó en %2 archivos, de %3 a %4.", "Die Liste hat %1 Karten, mehr als die 300 einer Listendatei: Sie wurde in %2 Dateien gespeichert, %3 bis %4.", "La liste a %1 cartes, plus que les 300 d'un fichier de liste : elle a été enregistrée en %2 fichiers, de %3 à %4.", "Index %1 chartas habet, plures quam 300 libri indicis: in %2 libris servatus est, ab %3 ad %4.", "L'elenco contiene %1 schede, più delle 300 di un file di elenco: è stato salvato in %2 file, da %3 a %4."}},
    {"Exported", "Cards exported to %1: %2.", {"Cards exported to %1: %2.", "Tarjetas exportadas a %1: %2.", "Nach %1 exportierte Karten: %2.", "Cartes exportées vers %1 : %2.", "Chartae in %1 exportatae: %2.", "Schede esportate in %1: %2."}},
    {"ExportFailed", "The list could not be written to %1 (%2).", {"The list could not be written to %1 (%2).", "No se pudo escribir la lista en %1 (%2).", "Die Liste konnte nicht nach %1 geschrieben werden (%2).", "La liste n'a pas pu être écrite dans %1 (%2).", "Index in %1 scribi non potuit (%2).", "Impossibile scrivere l'elenco in %1 (%2)."}},
};
// clang-format on

}  // namespace

// Every language reads its own column; unknown values read English.
const ui::CaptionTable kListFormatCaptions = {kRows, {}};

std::string ListFormatText(std::string_view name, base::Language language,
                           const std::vector<std::string>& values) {
  const std::string text(ui::CaptionText(kListFormatCaptions, name, language).value_or(name));
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < values.size()) out += values[index];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace verbarium::vocab
