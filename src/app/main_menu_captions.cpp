#include "app/main_menu_captions.h"

namespace verbarium::app {

namespace {

// clang-format off
// Each row: objectName, as designed, then English, Spanish, German, French, Latin.
constexpr ui::CaptionRow kRows[] = {
    {"DeclensionButton", "&Declensiones", {"&Nouns", "&Nombres", "&Substantive", "&Substantifs", "&Declinationes"}},
    {"ConjugationButton", "&Conjugationes", {"&Verbs", "&Verbos", "&Verben", "&Verbes", "&Conjugationes"}},
    {"PronounButton", "&Pronomina", {"&Pronouns", "&Pronombres", "&Pronomen", "&Pronomes", "&Pronomina"}},
    {"VocabularyButton", "Voca&bulary", {"Voca&bulary", "Voca&bulario", "&Wortschatz", "Voca&bulaire", "Verba &nostra"}},
    {"QuizButton", "P&robatio", {"&Quiz", "P&rueba", "Ü&bung", "Un &Exercice", "Pro&batio"}},
    {"ExitButton", "E&xitus", {"E&xit", "&Salir", "Be&enden", "S&ortie", "&Egressus"}},
    {"VersionLabel", "Versio V", {"Version VI", "Versión VI", "Version VI", "Version VI", "Versio VI"}},
    {"FileChoices", "&File", {"&File", "&Archivo", "&Datei", "&Actions", "&Actiones"}},
    {"FileDecl", "&Declensions", {"&Nouns", "&Nombres", "&Substantive", "&Substantifs", "&Declinationes"}},
    {"FileConj", "&Conjugations", {"&Verbs", "&Verbos", "&Verben", "&Verbes", "&Conjugationes"}},
    {"FilePron", "&Pronouns", {"&Pronouns", "&Pronombres", "&Pronomen", "&Pronoms", "&Pronomia"}},
    {"FileTables", "&Tables...", {"&Tables...", "&Tablas...", "&Tabellen...", "&Tableaux...", "&Tabulae...", "&Tabelle..."}},
    {"FileMyWords", "My &Words...", {"My &Words...", "Mis pala&bras...", "Meine &Wörter...", "&Mes mots...", "&Verba mea...", "Le mie paro&le..."}},
    {"FileProgress", "P&rogress...", {"P&rogress...", "Pro&greso...", "&Lernstand...", "P&rogrès...", "Pro&gressus...", "P&rogressi..."}},
    {"FileExportProgress", "Export Pro&gress...", {"Export Pro&gress...", "E&xportar el progreso...", "Lernstand e&xportieren...", "E&xporter les progrès...", "Progressum e&xporta...", "E&sporta i progressi..."}},
    {"FileClassReport", "&Class Report...", {"&Class Report...", "&Informe de la clase...", "&Klassenbericht...", "Rapport de la &classe...", "Relatio c&lassis...", "Rapp&orto della classe..."}},
    {"FileExit", "E&xit", {"E&xit", "&Salir", "Be&enden", "&Sortie", "&Egressus"}},
    {"MainOptions", "&Options", {"&Options", "&Opciones", "&Optionen", "&Options", "&Optiones"}},
    {"SaveSettings", "Save &Current Settings", {"Save &Current Settings", "Grabar &configuraciòn actual", "&Optionen speichern", "Presérver les &options ", "&Optiones conserve!"}},
    {"VowelLengthVal", "Show &Vowel Length", {"Show &Vowel Length", "Mostrar cantidad &vocálica", "&Vokallänge anzeigen", "Montrer la &longeur des voyelles", "Quantitem &vocalium ostende!"}},
    {"KeepProgress", "Keep My &Progress", {"Keep My &Progress", "&Guardar mi progreso", "Meinen &Fortschritt behalten", "&Garder mes progrès", "&Progressus meos serva!", "Conserva i miei &progressi"}},
    {"AcceptJAndV", "Accept &j and v", {"Accept &j and v", "Aceptar &j y v", "&j und v annehmen", "Accepter &j et v", "&J et v accipe!", "Accetta &j e v"}},
    {"SoundStatus", "&Sound Effects", {"&Sound Effects", "Efectos de &sonido", "&Lauteffekte", "&Son", "&Sonus"}},
    {"SetDelay", "Set &Delay Interval...", {"Set &Delay Factor...", "&Poner facto de retardo...", "Pausenintervall &einstellen...", "Designer le intervalle de la &pause...", "Moram electronicam ordina!"}},
    {"OptionOrder", "&Order...", {"O&rder...", "O&rden...", "O&rdnung...", "O&rdre...", "O&rdo..."}},
    {"OptionCaseOrder", "&Case Order...", {"&Case Order...", "&Orden de los casos...", "&Kasusordnung...", "&Ordre des cases...", "Ordo &casum..."}},
    {"SequentialOrder", "&Sequential Order", {"&Sequential Order", "Orden &secuencial", "&Folgerichtig", "Ordre &séquentiel", "Ordo &sequentis"}},
    {"RandomOrder", "&Random Order", {"&Random Order", "Orden al &azar", "Aufs &Geratewohl", "Ordre au &hasard", "Ordo &fortuita"}},
    {"LangSelection", "&Language...", {"&Language...", "&Lengua...", "&Sprache...", "&Langues...", "&Linquae..."}},
    {"EnglishLang", "&English", {"&English", "In&glés", "&Englisch", "&anglais", "Lingua &Anglorum"}},
    {"FrenchLang", "&French", {"&French", "&Francés", "&Französisch", "&français", "Lingua &Francorum"}},
    {"GermanLang", "&German", {"&German", "&Alemán", "&Deutsch", "&allemand", "Lingua &Germanorum"}},
    {"ItalianLang", "&Italian", {"&Italian", "&Italiano", "&Italienisch", "&italien", "Lingua &Italiae"}},
    // The Latin name of Latin itself, in the pattern of its neighbours.
    {"LatinLang", "&Latin", {"&Latin", "&Latín", "&Latein", "&latin", "Lingua &Latina"}},
    {"NorwegianLang", "&Norwegian", {"&Norwegian", "Noruego", "&Norwegisch", "&norvégien", "&norvégien"}},
    {"SpanishLang", "&Spanish", {"&Spanish", "&Español", "&Spanisch", "&espagnol", "Lingua &Hispanica"}},
    {"MainVocabulary", "&Vocabulary", {"&Vocabulary", "Vo&cabulario", "&Wortschatz", "&Vocabulaire", "&Verba nostra"}},
    {"MainHelp", "&Help", {"&Help = F1", "A&yuda = F1", "&Hilfe = F1", "&Assistance = F1", "Au&xilium = F1"}},
    {"HELPME", "&Help", {"&Help = F1", "A&yuda = F1", "&Hilfe = F1", "&Assistance = F1", "&Auxilium = F1"}},
    {"MainABout", "&About", {"&About...", "Acera de...", "&Programminformationen", "&de cette programme...", "&de hoc miraculo electronico..."}},
};
// clang-format on

}  // namespace

// Italian and unknown languages keep the captions as they stand, but for the entries this
// program added, which have an Italian of their own.
const ui::CaptionTable kMainMenuCaptions = {
    kRows, {.italian = ui::CaptionColumn::Keep, .unknown = ui::CaptionColumn::Keep}};

}  // namespace verbarium::app
