// The irregular and defective verbs from their principal parts, typed from Allen and
// Greenough (A&G) 170, 196-206 and Bennett (B) 100, 126-134.

#include <gtest/gtest.h>

#include "verb_test_support.h"

namespace verbarium::words {
namespace {

using namespace verb_test;
using paradigm::Tense;
using paradigm::Voice;

constexpr const char* kSum = "sum, esse, fui:, futu:rus";
constexpr const char* kPossum = "possum, posse, potui:";
constexpr const char* kProsum = "pro:sum, pro:desse, pro:fui:, pro:futu:rus";
constexpr const char* kAbsum = "absum, abesse, a:fui:, a:futu:rus";
constexpr const char* kAdsum = "adsum, adesse, adfui:, adfutu:rus";
constexpr const char* kEo = "eo:, i:re, i:vi:, itum";
constexpr const char* kRedeo = "redeo:, redi:re, redii:, reditum";
constexpr const char* kAdeo = "adeo:, adi:re, adii:, aditum";
constexpr const char* kExeo = "exeo:, exi:re, exii:, exitum";
constexpr const char* kPereo = "pereo:, peri:re, perii:, peritum";
constexpr const char* kVolo = "volo:, velle, volui:";
constexpr const char* kNolo = "no:lo:, no:lle, no:lui:";
constexpr const char* kMalo = "ma:lo:, ma:lle, ma:lui:";
constexpr const char* kFero = "fero:, ferre, tuli:, la:tum";
constexpr const char* kAffero = "affero:, afferre, attuli:, alla:tum";
constexpr const char* kAufero = "aufero:, auferre, abstuli:, abla:tum";
constexpr const char* kConfero = "co:nfero:, co:nferre, contuli:, colla:tum";
constexpr const char* kFio = "fi:o:, fieri:, factus sum";
constexpr const char* kDo = "do:, dare, dedi:, datum";
constexpr const char* kEdo = "edo:, edere, e:di:, e:sum";
constexpr const char* kOdi = "o:di:, o:disse, o:su:rus";
constexpr const char* kMemini = "memini:, meminisse";
constexpr const char* kCoepi = "coepi:, coepisse, coeptum";

const TenseRow kRows[] = {
    {"A&G 170", kSum, "PIA", "sum|es|est|sumus|estis|sunt"},
    {"A&G 170", kSum, "IIA", "eram|era:s|erat|era:mus|era:tis|erant"},
    {"A&G 170", kSum, "FIA", "ero:|eris|erit|erimus|eritis|erunt"},
    {"A&G 170", kSum, "RIA", "fui:|fuisti:|fuit|fuimus|fuistis|fue:runt"},
    {"A&G 170", kSum, "LIA", "fueram|fuera:s|fuerat|fuera:mus|fuera:tis|fuerant"},
    {"A&G 170", kSum, "XIA", "fuero:|fueris|fuerit|fuerimus|fueritis|fuerint"},
    {"A&G 170", kSum, "PSA", "sim|si:s|sit|si:mus|si:tis|sint"},
    {"A&G 170", kSum, "ISA", "essem|esse:s|esset|esse:mus|esse:tis|essent"},
    {"A&G 170", kSum, "RSA", "fuerim|fueri:s|fuerit|fueri:mus|fueri:tis|fuerint"},
    {"A&G 170", kSum, "LSA", "fuissem|fuisse:s|fuisset|fuisse:mus|fuisse:tis|fuissent"},
    {"A&G 170", kSum, "PMA", "(none)|es|(none)|(none)|este|(none)"},
    {"A&G 170", kSum, "FMA", "(none)|esto:|esto:|(none)|esto:te|sunto:"},
    {"A&G 170", kSum, "PIP", "(none)|(none)|(none)|(none)|(none)|(none)"},
    {"A&G 198", kPossum, "PIA", "possum|potes|potest|possumus|potestis|possunt"},
    {"A&G 198", kPossum, "IIA", "poteram|potera:s|poterat|potera:mus|potera:tis|poterant"},
    {"A&G 198", kPossum, "FIA", "potero:|poteris|poterit|poterimus|poteritis|poterunt"},
    {"A&G 198", kPossum, "RIA", "potui:|potuisti:|potuit|potuimus|potuistis|potue:runt"},
    {"A&G 198", kPossum, "PSA", "possim|possi:s|possit|possi:mus|possi:tis|possint"},
    {"A&G 198", kPossum, "ISA", "possem|posse:s|posset|posse:mus|posse:tis|possent"},
    {"A&G 198", kPossum, "LSA", "potuissem|potuisse:s|potuisset|potuisse:mus|potuisse:tis|potuissent"},
    {"A&G 198", kPossum, "PMA", "(none)|-|(none)|(none)|-|(none)"},
    {"A&G 198.a", kProsum, "PIA", "pro:sum|pro:des|pro:dest|pro:sumus|pro:destis|pro:sunt"},
    {"A&G 198.a", kProsum, "IIA", "pro:deram|pro:dera:s|pro:derat|pro:dera:mus|pro:dera:tis|pro:derant"},
    {"A&G 198.a", kProsum, "FIA", "pro:dero:|pro:deris|pro:derit|pro:derimus|pro:deritis|pro:derunt"},
    {"A&G 198.a", kProsum, "PSA", "pro:sim|pro:si:s|pro:sit|pro:si:mus|pro:si:tis|pro:sint"},
    {"A&G 198.a", kProsum, "ISA", "pro:dessem|pro:desse:s|pro:desset|pro:desse:mus|pro:desse:tis|pro:dessent"},
    {"A&G 198.a", kProsum, "RIA", "pro:fui:|pro:fuisti:|pro:fuit|pro:fuimus|pro:fuistis|pro:fue:runt"},
    {"A&G 170.b", kAbsum, "PIA", "absum|abes|abest|absumus|abestis|absunt"},
    {"A&G 170.b", kAbsum, "RIA", "a:fui:|a:fuisti:|a:fuit|a:fuimus|a:fuistis|a:fue:runt"},
    {"A&G 170.b", kAdsum, "PIA", "adsum|ades|adest|adsumus|adestis|adsunt"},
    {"A&G 170.b", kAdsum, "IIA", "aderam|adera:s|aderat|adera:mus|adera:tis|aderant"},
    {"A&G 203", kEo, "PIA", "eo:|i:s|it|i:mus|i:tis|eunt"},
    {"A&G 203", kEo, "IIA", "i:bam|i:ba:s|i:bat|i:ba:mus|i:ba:tis|i:bant"},
    {"A&G 203", kEo, "FIA", "i:bo:|i:bis|i:bit|i:bimus|i:bitis|i:bunt"},
    {"A&G 203", kEo, "RIA", "i:vi:|i:visti:|i:vit|i:vimus|i:vistis|i:ve:runt"},
    {"A&G 203", kEo, "PSA", "eam|ea:s|eat|ea:mus|ea:tis|eant"},
    {"A&G 203", kEo, "ISA", "i:rem|i:re:s|i:ret|i:re:mus|i:re:tis|i:rent"},
    {"A&G 203", kEo, "PMA", "(none)|i:|(none)|(none)|i:te|(none)"},
    {"A&G 203", kEo, "FMA", "(none)|i:to:|i:to:|(none)|i:to:te|eunto:"},
    {"A&G 204", kRedeo, "PIA", "redeo:|redi:s|redit|redi:mus|redi:tis|redeunt"},
    {"A&G 204", kRedeo, "RIA", "redii:|rediisti:|rediit|rediimus|rediistis|redie:runt"},
    {"A&G 204", kRedeo, "FIA", "redi:bo:|redi:bis|redi:bit|redi:bimus|redi:bitis|redi:bunt"},
    {"A&G 204", kRedeo, "PIP", "(none)|(none)|(none)|(none)|(none)|(none)"},
    // A transitive compound has the whole passive.
    {"A&G 204", kAdeo, "PIA", "adeo:|adi:s|adit|adi:mus|adi:tis|adeunt"},
    {"A&G 204", kAdeo, "PIP", "adeor|adi:ris|adi:tur|adi:mur|adi:mini:|adeuntur"},
    {"A&G 204", kAdeo, "FIP", "adi:bor|adi:beris|adi:bitur|adi:bimur|adi:bimini:|adi:buntur"},
    {"A&G 204", kAdeo, "PSP", "adear|adea:ris|adea:tur|adea:mur|adea:mini:|adeantur"},
    {"A&G 204", kAdeo, "RIP", "aditus sum|aditus es|aditus est|aditi: sumus|aditi: estis|aditi: sunt"},
    {"A&G 204", kExeo, "PIA", "exeo:|exi:s|exit|exi:mus|exi:tis|exeunt"},
    {"A&G 204", kExeo, "PSA", "exeam|exea:s|exeat|exea:mus|exea:tis|exeant"},
    {"A&G 204", kPereo, "PIA", "pereo:|peri:s|perit|peri:mus|peri:tis|pereunt"},
    {"A&G 204", kPereo, "IIA", "peri:bam|peri:ba:s|peri:bat|peri:ba:mus|peri:ba:tis|peri:bant"},
    {"A&G 199", kVolo, "PIA", "volo:|vi:s|vult|volumus|vultis|volunt"},
    {"A&G 199", kVolo, "IIA", "vole:bam|vole:ba:s|vole:bat|vole:ba:mus|vole:ba:tis|vole:bant"},
    {"A&G 199", kVolo, "FIA", "volam|vole:s|volet|vole:mus|vole:tis|volent"},
    {"A&G 199", kVolo, "RIA", "volui:|voluisti:|voluit|voluimus|voluistis|volue:runt"},
    {"A&G 199", kVolo, "PSA", "velim|veli:s|velit|veli:mus|veli:tis|velint"},
    {"A&G 199", kVolo, "ISA", "vellem|velle:s|vellet|velle:mus|velle:tis|vellent"},
    {"A&G 199", kVolo, "PMA", "(none)|-|(none)|(none)|-|(none)"},
    {"A&G 199", kNolo, "PIA", "no:lo:|no:n vi:s|no:n vult|no:lumus|no:n vultis|no:lunt"},
    {"A&G 199", kNolo, "IIA", "no:le:bam|no:le:ba:s|no:le:bat|no:le:ba:mus|no:le:ba:tis|no:le:bant"},
    {"A&G 199", kNolo, "FIA", "no:lam|no:le:s|no:let|no:le:mus|no:le:tis|no:lent"},
    {"A&G 199", kNolo, "PSA", "no:lim|no:li:s|no:lit|no:li:mus|no:li:tis|no:lint"},
    {"A&G 199", kNolo, "ISA", "no:llem|no:lle:s|no:llet|no:lle:mus|no:lle:tis|no:llent"},
    {"A&G 199", kNolo, "PMA", "(none)|no:li:|(none)|(none)|no:li:te|(none)"},
    {"A&G 199", kNolo, "FMA", "(none)|no:li:to:|no:li:to:|(none)|no:li:to:te|no:lunto:"},
    {"A&G 199", kMalo, "PIA", "ma:lo:|ma:vi:s|ma:vult|ma:lumus|ma:vultis|ma:lunt"},
    {"A&G 199", kMalo, "FIA", "ma:lam|ma:le:s|ma:let|ma:le:mus|ma:le:tis|ma:lent"},
    {"A&G 199", kMalo, "PSA", "ma:lim|ma:li:s|ma:lit|ma:li:mus|ma:li:tis|ma:lint"},
    {"A&G 199", kMalo, "ISA", "ma:llem|ma:lle:s|ma:llet|ma:lle:mus|ma:lle:tis|ma:llent"},
    {"A&G 199", kMalo, "RIA", "ma:lui:|ma:luisti:|ma:luit|ma:luimus|ma:luistis|ma:lue:runt"},
    {"A&G 200", kFero, "PIA", "fero:|fers|fert|ferimus|fertis|ferunt"},
    {"A&G 200", kFero, "IIA", "fere:bam|fere:ba:s|fere:bat|fere:ba:mus|fere:ba:tis|fere:bant"},
    {"A&G 200", kFero, "FIA", "feram|fere:s|feret|fere:mus|fere:tis|ferent"},
    {"A&G 200", kFero, "RIA", "tuli:|tulisti:|tulit|tulimus|tulistis|tule:runt"},
    {"A&G 200", kFero, "PSA", "feram|fera:s|ferat|fera:mus|fera:tis|ferant"},
    {"A&G 200", kFero, "ISA", "ferrem|ferre:s|ferret|ferre:mus|ferre:tis|ferrent"},
    {"A&G 200", kFero, "PMA", "(none)|fer|(none)|(none)|ferte|(none)"},
    {"A&G 200", kFero, "FMA", "(none)|ferto:|ferto:|(none)|ferto:te|ferunto:"},
    {"A&G 200", kFero, "PIP", "feror|ferris|fertur|ferimur|ferimini:|feruntur"},
    {"A&G 200", kFero, "IIP", "fere:bar|fere:ba:ris|fere:ba:tur|fere:ba:mur|fere:ba:mini:|fere:bantur"},
    {"A&G 200", kFero, "FIP", "ferar|fere:ris|fere:tur|fere:mur|fere:mini:|ferentur"},
    {"A&G 200", kFero, "RIP", "la:tus sum|la:tus es|la:tus est|la:ti: sumus|la:ti: estis|la:ti: sunt"},
    {"A&G 200", kFero, "PSP", "ferar|fera:ris|fera:tur|fera:mur|fera:mini:|ferantur"},
    {"A&G 200", kFero, "ISP", "ferrer|ferre:ris|ferre:tur|ferre:mur|ferre:mini:|ferrentur"},
    {"A&G 200", kFero, "PMP", "(none)|ferre|(none)|(none)|ferimini:|(none)"},
    {"A&G 200", kFero, "FMP", "(none)|fertor|fertor|(none)|(none)|feruntor"},
    {"A&G 200.b", kAffero, "PIA", "affero:|affers|affert|afferimus|affertis|afferunt"},
    {"A&G 200.b", kAffero, "RIA", "attuli:|attulisti:|attulit|attulimus|attulistis|attule:runt"},
    {"A&G 200.b", kAffero, "RIP", "alla:tus sum|alla:tus es|alla:tus est|alla:ti: sumus|alla:ti: estis|alla:ti: sunt"},
    {"A&G 200.b", kAufero, "PIA", "aufero:|aufers|aufert|auferimus|aufertis|auferunt"},
    {"A&G 200.b", kAufero, "RIA", "abstuli:|abstulisti:|abstulit|abstulimus|abstulistis|abstule:runt"},
    {"A&G 200.b", kAufero, "PIP", "auferor|auferris|aufertur|auferimur|auferimini:|auferuntur"},
    {"A&G 200.b", kConfero, "PIA", "co:nfero:|co:nfers|co:nfert|co:nferimus|co:nfertis|co:nferunt"},
    {"A&G 200.b", kConfero, "RIA", "contuli:|contulisti:|contulit|contulimus|contulistis|contule:runt"},
    {"A&G 200.b", kConfero, "RIP", "colla:tus sum|colla:tus es|colla:tus est|colla:ti: sumus|colla:ti: estis|colla:ti: sunt"},
    {"A&G 204", kFio, "PIA", "fi:o:|fi:s|fit|fi:mus|fi:tis|fi:unt"},
    {"A&G 204", kFio, "IIA", "fi:e:bam|fi:e:ba:s|fi:e:bat|fi:e:ba:mus|fi:e:ba:tis|fi:e:bant"},
    {"A&G 204", kFio, "FIA", "fi:am|fi:e:s|fi:et|fi:e:mus|fi:e:tis|fi:ent"},
    {"A&G 204", kFio, "PSA", "fi:am|fi:a:s|fi:at|fi:a:mus|fi:a:tis|fi:ant"},
    {"A&G 204", kFio, "ISA", "fierem|fiere:s|fieret|fiere:mus|fiere:tis|fierent"},
    {"A&G 204", kFio, "PMA", "(none)|fi:|(none)|(none)|fi:te|(none)"},
    {"A&G 204", kFio, "RIP", "factus sum|factus es|factus est|facti: sumus|facti: estis|facti: sunt"},
    {"A&G 204", kFio, "LSP", "factus essem|factus esse:s|factus esset|facti: esse:mus|facti: esse:tis|facti: essent"},
    {"A&G 204", kFio, "PIP", "(none)|(none)|(none)|(none)|(none)|(none)"},
    {"A&G 202", kDo, "PIA", "do:|da:s|dat|damus|datis|dant"},
    {"A&G 202", kDo, "IIA", "dabam|daba:s|dabat|daba:mus|daba:tis|dabant"},
    {"A&G 202", kDo, "FIA", "dabo:|dabis|dabit|dabimus|dabitis|dabunt"},
    {"A&G 202", kDo, "RIA", "dedi:|dedisti:|dedit|dedimus|dedistis|dede:runt"},
    {"A&G 202", kDo, "PSA", "dem|de:s|det|de:mus|de:tis|dent"},
    {"A&G 202", kDo, "ISA", "darem|dare:s|daret|dare:mus|dare:tis|darent"},
    {"A&G 202", kDo, "PMA", "(none)|da:|(none)|(none)|date|(none)"},
    {"A&G 202", kDo, "FMA", "(none)|dato:|dato:|(none)|dato:te|danto:"},
    {"A&G 202", kDo, "PIP", "-|daris|datur|damur|damini:|dantur"},
    {"A&G 202", kDo, "IIP", "dabar|daba:ris|daba:tur|daba:mur|daba:mini:|dabantur"},
    {"A&G 202", kDo, "FIP", "dabor|daberis|dabitur|dabimur|dabimini:|dabuntur"},
    {"A&G 202", kDo, "PSP", "-|de:ris|de:tur|de:mur|de:mini:|dentur"},
    {"A&G 202", kDo, "ISP", "darer|dare:ris|dare:tur|dare:mur|dare:mini:|darentur"},
    {"A&G 202", kDo, "RIP", "datus sum|datus es|datus est|dati: sumus|dati: estis|dati: sunt"},
    {"A&G 201", kEdo, "PIA", "edo:|edis|edit|edimus|editis|edunt"},
    {"A&G 201", kEdo, "IIA", "ede:bam|ede:ba:s|ede:bat|ede:ba:mus|ede:ba:tis|ede:bant"},
    {"A&G 201", kEdo, "PSA", "edam|eda:s|edat|eda:mus|eda:tis|edant"},
    {"A&G 201", kEdo, "ISA", "ederem|edere:s|ederet|edere:mus|edere:tis|ederent"},
    {"A&G 201", kEdo, "RIA", "e:di:|e:disti:|e:dit|e:dimus|e:distis|e:de:runt"},
    {"A&G 205", kOdi, "RIA", "o:di:|o:disti:|o:dit|o:dimus|o:distis|o:de:runt"},
    {"A&G 205", kOdi, "LIA", "o:deram|o:dera:s|o:derat|o:dera:mus|o:dera:tis|o:derant"},
    {"A&G 205", kOdi, "XIA", "o:dero:|o:deris|o:derit|o:derimus|o:deritis|o:derint"},
    {"A&G 205", kOdi, "RSA", "o:derim|o:deri:s|o:derit|o:deri:mus|o:deri:tis|o:derint"},
    {"A&G 205", kOdi, "LSA", "o:dissem|o:disse:s|o:disset|o:disse:mus|o:disse:tis|o:dissent"},
    {"A&G 205", kOdi, "PIA", "-|-|-|-|-|-"},
    {"A&G 205", kOdi, "ISA", "-|-|-|-|-|-"},
    {"A&G 205", kMemini, "RIA", "memini:|meministi:|meminit|meminimus|meministis|memine:runt"},
    {"A&G 205", kMemini, "LIA", "memineram|meminera:s|meminerat|meminera:mus|meminera:tis|meminerant"},
    {"A&G 205", kMemini, "FMA", "(none)|memento:|-|(none)|memento:te|-"},
    {"A&G 205", kMemini, "PMA", "(none)|-|(none)|(none)|-|(none)"},
    {"A&G 205", kCoepi, "RIA", "coepi:|coepisti:|coepit|coepimus|coepistis|coepe:runt"},
    {"A&G 205.a", kCoepi, "RIP", "coeptus sum|coeptus es|coeptus est|coepti: sumus|coepti: estis|coepti: sunt"},
    {"A&G 205", kCoepi, "FIA", "-|-|-|-|-|-"},
    {"A&G 206.b", "inquam", "PIA", "inquam|inquis|inquit|inquimus|inquitis|inquiunt"},
    {"A&G 206.b", "inquam", "IIA", "-|-|inquiebat|-|-|-"},
    {"A&G 206.b", "inquam", "FIA", "-|inquies|inquiet|-|-|-"},
    {"A&G 206.b", "inquam", "RIA", "inquii|inquisti|inquit|-|-|-"},
    {"A&G 206.b", "inquam", "PMA", "(none)|inque|(none)|(none)|-|(none)"},
    {"A&G 206.b", "inquam", "FMA", "(none)|-|inquito|(none)|-|-"},
    {"A&G 206.a", "aio:", "PIA", "a:io:|ais|ait|-|-|a:iunt"},
    {"A&G 206.a", "aio:", "IIA", "a:ie:bam|a:ie:ba:s|a:ie:bat|a:ie:ba:mus|a:ie:ba:tis|a:ie:bant"},
    {"A&G 206.a", "aio:", "PSA", "-|a:ia:s|a:iat|-|-|a:iant"},
    {"A&G 206.a", "aio:", "RIA", "-|-|ait|-|-|-"},
    {"A&G 206.a", "aio:", "FIA", "-|-|-|-|-|-"},
};

TEST(VerbIrregularTest, EachIrregularVerbAndItsCompounds) {
  ExpectTenses(kRows);
}

const VariantRow kVariantRows[] = {
    {"A&G 170.a", kSum, "ISA", 1, "essem/forem"},
    {"A&G 170.a", kSum, "ISA", 6, "essent/forent"},
    {"A&G 203", kEo, "RIA", 1, "i:vi:/ii:"},
    {"A&G 203", kEo, "RIA", 2, "i:visti:/i:sti:"},
    {"A&G 203", kEo, "LSA", 1, "i:vissem/i:ssem"},
    {"A&G 204", kRedeo, "RIA", 2, "rediisti:/redi:sti:"},
    {"A&G 199", kVolo, "PIA", 3, "vult/volt"},
    {"A&G 199", kVolo, "PIA", 5, "vultis/voltis"},
    {"A&G 200", kFero, "PIP", 2, "ferris/ferre"},
    {"A&G 201", kEdo, "PIA", 2, "edis/e:s"},
    {"A&G 201", kEdo, "PIA", 3, "edit/e:st"},
    {"A&G 201", kEdo, "PIA", 5, "editis/e:stis"},
    {"A&G 201", kEdo, "PSA", 1, "edam/edim"},
    {"A&G 201", kEdo, "ISA", 3, "ederet/e:sset"},
    {"A&G 201", kEdo, "PMA", 2, "ede/e:s"},
    {"A&G 201", kEdo, "PMA", 5, "edite/e:ste"},
    {"A&G 201", kEdo, "FMA", 2, "edito:/e:sto:"},
    {"A&G 201", kEdo, "PIP", 3, "editur/e:stur"},
    {"A&G 201", kEdo, "ISP", 3, "edere:tur/e:sse:tur"},
};

TEST(VerbIrregularTest, VariantsOfTheIrregularVerbs) {
  ExpectVariants(kVariantRows);
}

struct VerbalRow {
  const char* source;
  const char* entry;
  paradigm::Verbal verbal;
  Tense tense;
  Voice voice;
  const char* expected;  // every form, '/' between; "(none)" for a cell the verb has not
};

using paradigm::Verbal;
const VerbalRow kVerbalRows[] = {
    {"A&G 170", kSum, Verbal::Infinitive, Tense::Present, Voice::Active, "esse"},
    {"A&G 170", kSum, Verbal::Infinitive, Tense::Perfect, Voice::Active, "fuisse"},
    {"A&G 170", kSum, Verbal::Infinitive, Tense::Future, Voice::Active,
     "futu:rus esse/futu:ra esse/futu:rum esse/futu:ri: esse/futu:rae esse/fore"},
    {"A&G 170", kSum, Verbal::Infinitive, Tense::Present, Voice::Passive, "(none)"},
    {"A&G 198", kPossum, Verbal::Infinitive, Tense::Present, Voice::Active, "posse"},
    {"A&G 198", kPossum, Verbal::Infinitive, Tense::Perfect, Voice::Active, "potuisse"},
    {"A&G 198.a", kProsum, Verbal::Infinitive, Tense::Present, Voice::Active, "pro:desse"},
    {"A&G 203", kEo, Verbal::Infinitive, Tense::Present, Voice::Active, "i:re"},
    {"A&G 203", kEo, Verbal::Infinitive, Tense::Perfect, Voice::Active, "i:visse/i:sse"},
    {"A&G 199", kVolo, Verbal::Infinitive, Tense::Present, Voice::Active, "velle"},
    {"A&G 199", kNolo, Verbal::Infinitive, Tense::Present, Voice::Active, "no:lle"},
    {"A&G 199", kMalo, Verbal::Infinitive, Tense::Present, Voice::Active, "ma:lle"},
    {"A&G 200", kFero, Verbal::Infinitive, Tense::Present, Voice::Active, "ferre"},
    {"A&G 200", kFero, Verbal::Infinitive, Tense::Present, Voice::Passive, "ferri:"},
    {"A&G 200", kFero, Verbal::Infinitive, Tense::Perfect, Voice::Active, "tulisse"},
    {"A&G 200", kFero, Verbal::Infinitive, Tense::Future, Voice::Passive, "la:tum i:ri:"},
    {"A&G 204", kFio, Verbal::Infinitive, Tense::Present, Voice::Active, "fieri:"},
    {"A&G 204", kFio, Verbal::Infinitive, Tense::Perfect, Voice::Passive,
     "factus esse/facta esse/factum esse/facti: esse/factae esse"},
    {"A&G 204", kFio, Verbal::Infinitive, Tense::Future, Voice::Passive, "factum i:ri:"},
    {"A&G 202", kDo, Verbal::Infinitive, Tense::Present, Voice::Passive, "dari:"},
    {"A&G 201", kEdo, Verbal::Infinitive, Tense::Present, Voice::Active, "edere/e:sse"},
    {"A&G 205", kOdi, Verbal::Infinitive, Tense::Perfect, Voice::Active, "o:disse"},
    {"A&G 205", kOdi, Verbal::Infinitive, Tense::Future, Voice::Active,
     "o:su:rus esse/o:su:ra esse/o:su:rum esse/o:su:ri: esse/o:su:rae esse"},
    {"A&G 205", kOdi, Verbal::Infinitive, Tense::Present, Voice::Active, ""},
    {"A&G 205", kMemini, Verbal::Infinitive, Tense::Perfect, Voice::Active, "meminisse"},
    {"A&G 205", kCoepi, Verbal::Infinitive, Tense::Perfect, Voice::Active, "coepisse"},
};

TEST(VerbIrregularTest, InfinitivesOfTheIrregularVerbs) {
  for (const VerbalRow& row : kVerbalRows) {
    const paradigm::Paradigm p = Conjugated(row.entry);
    EXPECT_EQ(FormsOf(p, VerbalCell(row.verbal, row.tense, row.voice)), row.expected)
        << row.source << ": " << row.entry;
  }
}

paradigm::Features Participle(Tense tense, Voice voice, paradigm::Case c, paradigm::Gender g,
                              paradigm::Number n) {
  paradigm::Features f = VerbalCell(Verbal::Participle, tense, voice);
  f.grammatical_case = c;
  f.gender = g;
  f.number = n;
  return f;
}

TEST(VerbIrregularTest, ParticiplesGerundsAndSupinesOfTheIrregularVerbs) {
  using paradigm::Case;
  using paradigm::Gender;
  using paradigm::Number;
  struct Row {
    const char* source;
    const char* entry;
    paradigm::Features features;
    const char* expected;
  };
  paradigm::Features gerund_genitive = VerbalCell(Verbal::Gerund, Tense::None, Voice::None);
  gerund_genitive.grammatical_case = Case::Genitive;
  paradigm::Features supine = VerbalCell(Verbal::Supine, Tense::None, Voice::None);
  supine.grammatical_case = Case::Accusative;
  paradigm::Features gerundive = VerbalCell(Verbal::Gerundive, Tense::None, Voice::None);
  gerundive.grammatical_case = Case::Nominative;
  gerundive.gender = Gender::Masculine;
  gerundive.number = Number::Singular;
  const auto present = [](Case c, Number n) {
    return Participle(Tense::Present, Voice::Active, c, Gender::Masculine, n);
  };
  const Row rows[] = {
      {"A&G 170", kSum, Participle(Tense::Future, Voice::Active, Case::Nominative,
                                   Gender::Masculine, Number::Singular), "futu:rus"},
      {"A&G 170", kSum, present(Case::Nominative, Number::Singular), "(none)"},
      {"A&G 170.b", kAbsum, present(Case::Nominative, Number::Singular), "abse:ns"},
      {"A&G 170.b", kAbsum, present(Case::Genitive, Number::Singular), "absentis"},
      {"A&G 203", kEo, present(Case::Nominative, Number::Singular), "ie:ns"},
      {"A&G 203", kEo, present(Case::Genitive, Number::Singular), "euntis"},
      {"A&G 203", kEo, gerund_genitive, "eundi:"},
      {"A&G 203", kEo, supine, "itum"},
      {"A&G 203", kEo, Participle(Tense::Future, Voice::Active, Case::Nominative,
                                  Gender::Masculine, Number::Singular), "itu:rus"},
      {"A&G 204", kRedeo, present(Case::Genitive, Number::Singular), "redeuntis"},
      {"A&G 204", kRedeo, gerundive, "(none)"},
      {"A&G 204", kAdeo, gerundive, "adeundus"},
      {"A&G 199", kVolo, present(Case::Nominative, Number::Singular), "vole:ns"},
      {"A&G 199", kNolo, present(Case::Genitive, Number::Singular), "no:lentis"},
      {"A&G 199", kMalo, present(Case::Nominative, Number::Singular), "(none)"},
      {"A&G 200", kFero, present(Case::Nominative, Number::Singular), "fere:ns"},
      {"A&G 200", kFero, Participle(Tense::Perfect, Voice::Passive, Case::Nominative,
                                    Gender::Feminine, Number::Singular), "la:ta"},
      {"A&G 200", kFero, gerundive, "ferendus"},
      {"A&G 200", kFero, gerund_genitive, "ferendi:"},
      {"A&G 200", kFero, supine, "la:tum"},
      {"A&G 204", kFio, Participle(Tense::Perfect, Voice::Passive, Case::Nominative,
                                   Gender::Masculine, Number::Singular), "factus"},
      {"A&G 204", kFio, gerundive, "faciendus"},
      {"A&G 204", kFio, gerund_genitive, "(none)"},
      {"A&G 202", kDo, present(Case::Nominative, Number::Singular), "da:ns"},
      {"A&G 202", kDo, gerundive, "dandus"},
      {"A&G 202", kDo, supine, "datum"},
      {"A&G 205", kOdi, Participle(Tense::Future, Voice::Active, Case::Nominative,
                                   Gender::Masculine, Number::Singular), "o:su:rus"},
      {"A&G 205.a", kCoepi, Participle(Tense::Perfect, Voice::Passive, Case::Nominative,
                                       Gender::Masculine, Number::Singular), "coeptus"},
      {"A&G 205.a", kCoepi, Participle(Tense::Future, Voice::Active, Case::Nominative,
                                       Gender::Masculine, Number::Singular), "coeptu:rus"},
      {"A&G 205", kCoepi, supine, "(none)"},
  };
  for (const Row& row : rows) {
    const paradigm::Paradigm p = Conjugated(row.entry);
    EXPECT_EQ(FormsOf(p, row.features), row.expected) << row.source << ": " << row.entry;
  }
}

// An irregular verb written without marks gives its forms without marks.
TEST(VerbIrregularTest, UnmarkedIrregularEntries) {
  const paradigm::Paradigm p = Conjugated("fero, ferre, tuli, latum");
  EXPECT_EQ(FirstForms(p, "IIA"), "ferebam|ferebas|ferebat|ferebamus|ferebatis|ferebant");
  EXPECT_EQ(FirstForms(p, "RIP"), "latus sum|latus es|latus est|lati sumus|lati estis|lati sunt");
}

}  // namespace
}  // namespace verbarium::words
