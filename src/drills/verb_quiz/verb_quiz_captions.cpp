#include "drills/verb_quiz/verb_quiz_captions.h"

namespace verbarium::drills {

namespace {

// Each row: objectName, as designed, then English, Spanish, German, French, Latin. The
// French column is empty: French reads the English one, as Italian does.
// clang-format off
constexpr ui::CaptionRow kProbatioRows[] = {
    {"Probatio", "Verb Quiz", {"Verb Quiz", "Prueba de verbos", "Verbenprüfung", "", "Probatio"}},
    {"IdentifyLabel", "Identify the grammar of this form:", {"Identify the grammar of this form:", "Analiza la forma de esta palabra:", "Geben Sie die grammatischen Einzelheiten der folgenden Form an!", "", "Dona grammaticam sequentis verbi:"}},
    {"YourAnswerLabel", "Your Answer", {"Your Answer", "Tu respuesta", "Ihre Antwort", "", "Responsum Tuum"}},
    {"HelpLabel", "Help=F1", {"Help=F1", "Ayuda=F1", "Hilfe=F1", "", "Auxilium=F1"}},
    {"QuizOK", "&OK", {"&OK", "&Si", "&OK", "", "&Ita"}},
    {"QuizCancel", "&Cancel", {"&Cancel", "&Cancelar", "&Abbruch", "", "&Reverte!"}},
    {"QuizSkip", "&Skip", {"&Skip", "S&altar", "Aus&lassen", "", "&Transgredire!"}},
    {"QuizOptions", "O&ptions", {"O&ptions", "&Opciones", "O&ptionen", "", "O&ptiones"}},
    {"QuizFirst", "&First Person", {"&First Person", "Pri&mera persona", "&Erste Person", "", "Persona &prima"}},
    {"QuizSecond", "&Second Person", {"&Second Person", "&Segunda persona", "&Zweite Person", "", "Persona se&cunda"}},
    {"QuizThird", "&Third Person", {"&Third Person", "&Tercera persona", "&Dritte Person", "", "Persona &tertia"}},
    {"QuizSing", "Sin&gular", {"Sin&gular", "Sin&gular", "Ein&zahl", "", "Sin&gularis"}},
    {"QuizPlural", "&Plural", {"&Plural", "&Plural", "&Mehrzahl", "", "&Pluralis"}},
};

constexpr ui::CaptionRow kQuizIncludeRows[] = {
    {"QuizInclude", "Verb Quiz Options", {"Verb Quiz Options", "Verb Quiz Options", "Verb Quiz Options", "", "Verb Quiz Options"}},
    {"ConjFrame", "Conjugations to Include:", {"Conjugations to Include:", "Conjugaciones que incluir:", "Konjugationen, die in der Öbung gelten sollen:", "", "Conjugationes comprehendae in Probatione"}},
    {"InclConj(0)", "First", {"First", "Primera", "Erste", "", "Prima"}},
    {"InclConj(1)", "Second", {"Second", "Segunda", "Zweite", "", "Secunda"}},
    {"InclConj(2)", "Third", {"Third", "Tercera", "Dritte", "", "Tertia"}},
    {"InclConj(3)", "Fourth", {"Fourth", "Cuarta", "Vierte", "", "Quarta"}},
    {"InclConj(4)", "Third -io", {"Third -io", "Tercera -io", "Dritte -io", "", "Tertia -io"}},
    {"InclConj(5)", "Esse", {"Esse", "Esse", "Esse", "", "Esse"}},
    {"InclConj(6)", "Velle", {"Velle", "Velle", "Velle", "", "Velle"}},
    {"InclConj(7)", "Ferre", {"Ferre", "Ferre", "Ferre", "", "Ferre"}},
    {"TenseFrame", "Tenses to Include in Quiz:", {"Tenses to Include in Quiz:", "Tiempos que incluir en la Prueba:", "Zeitformen, die in der Öbung gelten sollen:", "", "Tempora comprehendae in Probatione"}},
    {"InclTense(0)", "Present", {"Present", "Presente", "Präsens", "", "Praesens"}},
    {"InclTense(1)", "Imperfect", {"Imperfect", "Imperfecto", "Imperfekt", "", "Imperfectum"}},
    {"InclTense(2)", "Future", {"Future", "Futuro", "Futur", "", "Futurum"}},
    {"InclTense(3)", "Perfect", {"Perfect", "Perfecto", "Perfekt", "", "Perfectum"}},
    {"InclTense(4)", "Pluperfect", {"Pluperfect", "Pluscuamperfecto", "Plusquamperfekt", "", "Plusquam perfectum"}},
    {"InclTense(5)", "Future Perfect", {"Future Perfect", "Future Perfect", "Futur Perfekt", "", "Futurum perfectum"}},
    {"InclTense(6)", "Subjunctive Pres.", {"Subjunctive Pres.", "Pres. subjuntivo", "Präsens Konj.", "", "Praesens Subj."}},
    {"InclTense(7)", "Subjunctive Impf.", {"Subjunctive Impf.", "Imperf. subjuntivo", "Imperfekt Konj.", "", "Imperfectum Subj."}},
    {"InclTense(8)", "Subjunctive Perf.", {"Subjunctive Perf.", "Perf. subjuntivo", "Perfekt Konj.", "", "Perfectum Subj."}},
    {"InclTense(9)", "Subjunctive Pluperf.", {"Subjunctive Pluperf.", "Pluscuamperf. subjuntivo", "Plusquamperf. Konj.", "", "Plusquam perf. Subj."}},
    {"InclTense(10)", "Imperative", {"Imperative", "Imperativo", "Imperativ", "", "Imperativus Modus"}},
    {"InclTense(11)", "Passive Present", {"Passive Present", "Present pasivo", "Passiv Präsens", "", "Passivum Praesens"}},
    {"InclTense(12)", "Passive Imperfect", {"Passive Imperfect", "Imperfecto pasivo", "Passiv Imperfekt", "", "Passivum Imperfectum"}},
    {"InclTense(13)", "Passive Future", {"Passive Future", "Futuro pasivo", "Passiv Futur", "", "Passivum Futurum"}},
    {"InclTense(14)", "Passive Perfect", {"Passive Perfect", "Perfecto pasivo", "Passiv Perfekt", "", "Passivum Perfectum"}},
    {"InclTense(15)", "Passive Pluperfect", {"Passive Pluperfect", "Pluscuamperf. pasivo", "Passiv Plusquamperf.", "", "Passivum Plusquam perf."}},
    {"InclTense(16)", "Passive Future Perf.", {"Passive Future Perf.", "Futuro de subjuntivo pasivo", "Passiv Futur Perf.", "", "Passivum Futurum Perf."}},
    {"InclTense(17)", "Passive Pres. Subj.", {"Passive Pres. Subj.", "Presente de subj. pasivo", "Passiv Präs. Konj.", "", "Passivum Praes. Subj."}},
    {"InclTense(18)", "Passive Imperf. Subj.", {"Passive Imperf. Subj.", "Imperfecto de subj. pasivo", "Passiv Imperf. Konj.", "", "Passivum Imperf. Subj."}},
    {"InclTense(19)", "Passive Perf. Subj.", {"Passive Perf. Subj.", "Perfecto de subj. pasivo", "Passiv Perf. Konj.", "", "Passivum Perf. Subj."}},
    {"InclTense(20)", "Passive Pluperf. Subj.", {"Passive Pluperf. Subj.", "Pluscuamperfecto de subj. pasivo", "Passiv Plusq. Konj.", "", "Passivum Plusq. Subj."}},
    {"InclQuiz", "&OK", {"&OK", "&Si", "&OK", "", "&Ita"}},
    {"InclInclude", "&Include All", {"&Include All", "&Incluir todos", "&Alle", "", "&Omnia"}},
    {"InclClear", "C&lear All", {"C&lear All", "&Borrar todos", "Aus&räumen", "", "Pur&ga!"}},
    {"InclCancel", "&Cancel", {"&Cancel", "&Cancelar", "Ab&bruch", "", "&Reverte!"}},
};
// clang-format on

constexpr ui::LanguageColumns kEnglishForFrench = {.french = ui::CaptionColumn::English};

// The option this program added to QuizInclude, in English, Spanish, German, French,
// Latin, Italian (every language its own column).
constexpr ui::CaptionRow kQuizWordsRows[] = {
    {"InclFromWords", "From &My Words", {"From &My Words", "De &Mis palabras", "Aus &Meinen Wörtern", "De &Mes mots", "Ex &verbis meis", "Dalle &mie parole"}},
    {"InclFromWords.tooltip", "Choose lessons in My Words first (File, My Words...).",
     {"Choose lessons in My Words first (File, My Words...).",
      "Elige primero lecciones en Mis palabras (Archivo, Mis palabras...).",
      "Wähle zuerst Lektionen in Meine Wörter (Datei, Meine Wörter...).",
      "Choisissez d'abord des leçons dans Mes mots (Actions, Mes mots...).",
      "Prius lectiones in Verbis meis elige (Actiones, Verba mea...).",
      "Scegli prima delle lezioni in Le mie parole (File, Le mie parole...)."}},
};

}  // namespace

const ui::CaptionTable kProbatioCaptions = {kProbatioRows, kEnglishForFrench};
const ui::CaptionTable kQuizIncludeCaptions = {kQuizIncludeRows, kEnglishForFrench};
const ui::CaptionTable kQuizWordsCaptions = {kQuizWordsRows, {}};

}  // namespace verbarium::drills
