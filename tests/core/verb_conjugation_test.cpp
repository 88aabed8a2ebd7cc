// Regular verbs from their principal parts: each conjugation active and passive, typed
// from the paradigms of Allen and Greenough (A&G) and Bennett's Latin Grammar (B).

#include <gtest/gtest.h>

#include "verb_test_support.h"

namespace verbarium::words {
namespace {

using namespace verb_test;

constexpr const char* kAmo = "amo:, ama:re, ama:vi:, ama:tum";
constexpr const char* kMoneo = "moneo:, mone:re, monui:, monitum";
constexpr const char* kRego = "rego:, regere, re:xi:, re:ctum";
constexpr const char* kCapio = "capio:, capere, ce:pi:, captum";
constexpr const char* kAudio = "audio:, audi:re, audi:vi:, audi:tum";

const TenseRow kTenseRows[] = {
    // A&G 184, B 101: amo:
    {"A&G 184", kAmo, "PIA", "amo:|ama:s|amat|ama:mus|ama:tis|amant"},
    {"A&G 184", kAmo, "IIA", "ama:bam|ama:ba:s|ama:bat|ama:ba:mus|ama:ba:tis|ama:bant"},
    {"A&G 184", kAmo, "FIA", "ama:bo:|ama:bis|ama:bit|ama:bimus|ama:bitis|ama:bunt"},
    {"A&G 184", kAmo, "RIA", "ama:vi:|ama:visti:|ama:vit|ama:vimus|ama:vistis|ama:ve:runt"},
    {"A&G 184", kAmo, "LIA", "ama:veram|ama:vera:s|ama:verat|ama:vera:mus|ama:vera:tis|ama:verant"},
    {"A&G 184", kAmo, "XIA", "ama:vero:|ama:veris|ama:verit|ama:verimus|ama:veritis|ama:verint"},
    {"A&G 184", kAmo, "PSA", "amem|ame:s|amet|ame:mus|ame:tis|ament"},
    {"A&G 184", kAmo, "ISA", "ama:rem|ama:re:s|ama:ret|ama:re:mus|ama:re:tis|ama:rent"},
    {"A&G 184", kAmo, "RSA", "ama:verim|ama:veri:s|ama:verit|ama:veri:mus|ama:veri:tis|ama:verint"},
    {"A&G 184", kAmo, "LSA", "ama:vissem|ama:visse:s|ama:visset|ama:visse:mus|ama:visse:tis|ama:vissent"},
    {"A&G 184", kAmo, "PMA", "(none)|ama:|(none)|(none)|ama:te|(none)"},
    {"A&G 184", kAmo, "FMA", "(none)|ama:to:|ama:to:|(none)|ama:to:te|amanto:"},
    {"A&G 184", kAmo, "PIP", "amor|ama:ris|ama:tur|ama:mur|ama:mini:|amantur"},
    {"A&G 184", kAmo, "IIP", "ama:bar|ama:ba:ris|ama:ba:tur|ama:ba:mur|ama:ba:mini:|ama:bantur"},
    {"A&G 184", kAmo, "FIP", "ama:bor|ama:beris|ama:bitur|ama:bimur|ama:bimini:|ama:buntur"},
    {"A&G 184", kAmo, "RIP", "ama:tus sum|ama:tus es|ama:tus est|ama:ti: sumus|ama:ti: estis|ama:ti: sunt"},
    {"A&G 184", kAmo, "LIP", "ama:tus eram|ama:tus era:s|ama:tus erat|ama:ti: era:mus|ama:ti: era:tis|ama:ti: erant"},
    {"A&G 184", kAmo, "XIP", "ama:tus ero:|ama:tus eris|ama:tus erit|ama:ti: erimus|ama:ti: eritis|ama:ti: erunt"},
    {"A&G 184", kAmo, "PSP", "amer|ame:ris|ame:tur|ame:mur|ame:mini:|amentur"},
    {"A&G 184", kAmo, "ISP", "ama:rer|ama:re:ris|ama:re:tur|ama:re:mur|ama:re:mini:|ama:rentur"},
    {"A&G 184", kAmo, "RSP", "ama:tus sim|ama:tus si:s|ama:tus sit|ama:ti: si:mus|ama:ti: si:tis|ama:ti: sint"},
    {"A&G 184", kAmo, "LSP", "ama:tus essem|ama:tus esse:s|ama:tus esset|ama:ti: esse:mus|ama:ti: esse:tis|ama:ti: essent"},
    {"A&G 184", kAmo, "PMP", "(none)|ama:re|(none)|(none)|ama:mini:|(none)"},
    {"A&G 184", kAmo, "FMP", "(none)|ama:tor|ama:tor|(none)|(none)|amantor"},
    // A&G 185, B 102: moneo:
    {"A&G 185", kMoneo, "PIA", "moneo:|mone:s|monet|mone:mus|mone:tis|monent"},
    {"A&G 185", kMoneo, "IIA", "mone:bam|mone:ba:s|mone:bat|mone:ba:mus|mone:ba:tis|mone:bant"},
    {"A&G 185", kMoneo, "FIA", "mone:bo:|mone:bis|mone:bit|mone:bimus|mone:bitis|mone:bunt"},
    {"A&G 185", kMoneo, "RIA", "monui:|monuisti:|monuit|monuimus|monuistis|monue:runt"},
    {"A&G 185", kMoneo, "LIA", "monueram|monuera:s|monuerat|monuera:mus|monuera:tis|monuerant"},
    {"A&G 185", kMoneo, "XIA", "monuero:|monueris|monuerit|monuerimus|monueritis|monuerint"},
    {"A&G 185", kMoneo, "PSA", "moneam|monea:s|moneat|monea:mus|monea:tis|moneant"},
    {"A&G 185", kMoneo, "ISA", "mone:rem|mone:re:s|mone:ret|mone:re:mus|mone:re:tis|mone:rent"},
    {"A&G 185", kMoneo, "RSA", "monuerim|monueri:s|monuerit|monueri:mus|monueri:tis|monuerint"},
    {"A&G 185", kMoneo, "LSA", "monuissem|monuisse:s|monuisset|monuisse:mus|monuisse:tis|monuissent"},
    {"A&G 185", kMoneo, "PMA", "(none)|mone:|(none)|(none)|mone:te|(none)"},
    {"A&G 185", kMoneo, "FMA", "(none)|mone:to:|mone:to:|(none)|mone:to:te|monento:"},
    {"A&G 185", kMoneo, "PIP", "moneor|mone:ris|mone:tur|mone:mur|mone:mini:|monentur"},
    {"A&G 185", kMoneo, "IIP", "mone:bar|mone:ba:ris|mone:ba:tur|mone:ba:mur|mone:ba:mini:|mone:bantur"},
    {"A&G 185", kMoneo, "FIP", "mone:bor|mone:beris|mone:bitur|mone:bimur|mone:bimini:|mone:buntur"},
    {"A&G 185", kMoneo, "RIP", "monitus sum|monitus es|monitus est|moniti: sumus|moniti: estis|moniti: sunt"},
    {"A&G 185", kMoneo, "PSP", "monear|monea:ris|monea:tur|monea:mur|monea:mini:|moneantur"},
    {"A&G 185", kMoneo, "ISP", "mone:rer|mone:re:ris|mone:re:tur|mone:re:mur|mone:re:mini:|mone:rentur"},
    {"A&G 185", kMoneo, "PMP", "(none)|mone:re|(none)|(none)|mone:mini:|(none)"},
    {"A&G 185", kMoneo, "FMP", "(none)|mone:tor|mone:tor|(none)|(none)|monentor"},
    // A&G 186, B 103: rego:
    {"A&G 186", kRego, "PIA", "rego:|regis|regit|regimus|regitis|regunt"},
    {"A&G 186", kRego, "IIA", "rege:bam|rege:ba:s|rege:bat|rege:ba:mus|rege:ba:tis|rege:bant"},
    {"A&G 186", kRego, "FIA", "regam|rege:s|reget|rege:mus|rege:tis|regent"},
    {"A&G 186", kRego, "RIA", "re:xi:|re:xisti:|re:xit|re:ximus|re:xistis|re:xe:runt"},
    {"A&G 186", kRego, "LIA", "re:xeram|re:xera:s|re:xerat|re:xera:mus|re:xera:tis|re:xerant"},
    {"A&G 186", kRego, "XIA", "re:xero:|re:xeris|re:xerit|re:xerimus|re:xeritis|re:xerint"},
    {"A&G 186", kRego, "PSA", "regam|rega:s|regat|rega:mus|rega:tis|regant"},
    {"A&G 186", kRego, "ISA", "regerem|regere:s|regeret|regere:mus|regere:tis|regerent"},
    {"A&G 186", kRego, "LSA", "re:xissem|re:xisse:s|re:xisset|re:xisse:mus|re:xisse:tis|re:xissent"},
    {"A&G 186", kRego, "PMA", "(none)|rege|(none)|(none)|regite|(none)"},
    {"A&G 186", kRego, "FMA", "(none)|regito:|regito:|(none)|regito:te|regunto:"},
    {"A&G 186", kRego, "PIP", "regor|regeris|regitur|regimur|regimini:|reguntur"},
    {"A&G 186", kRego, "IIP", "rege:bar|rege:ba:ris|rege:ba:tur|rege:ba:mur|rege:ba:mini:|rege:bantur"},
    {"A&G 186", kRego, "FIP", "regar|rege:ris|rege:tur|rege:mur|rege:mini:|regentur"},
    {"A&G 186", kRego, "RIP", "re:ctus sum|re:ctus es|re:ctus est|re:cti: sumus|re:cti: estis|re:cti: sunt"},
    {"A&G 186", kRego, "PSP", "regar|rega:ris|rega:tur|rega:mur|rega:mini:|regantur"},
    {"A&G 186", kRego, "ISP", "regerer|regere:ris|regere:tur|regere:mur|regere:mini:|regerentur"},
    {"A&G 186", kRego, "PMP", "(none)|regere|(none)|(none)|regimini:|(none)"},
    {"A&G 186", kRego, "FMP", "(none)|regitor|regitor|(none)|(none)|reguntor"},
    // A&G 187, B 105: audio:
    {"A&G 187", kAudio, "PIA", "audio:|audi:s|audit|audi:mus|audi:tis|audiunt"},
    {"A&G 187", kAudio, "IIA", "audie:bam|audie:ba:s|audie:bat|audie:ba:mus|audie:ba:tis|audie:bant"},
    {"A&G 187", kAudio, "FIA", "audiam|audie:s|audiet|audie:mus|audie:tis|audient"},
    {"A&G 187", kAudio, "RIA", "audi:vi:|audi:visti:|audi:vit|audi:vimus|audi:vistis|audi:ve:runt"},
    {"A&G 187", kAudio, "PSA", "audiam|audia:s|audiat|audia:mus|audia:tis|audiant"},
    {"A&G 187", kAudio, "ISA", "audi:rem|audi:re:s|audi:ret|audi:re:mus|audi:re:tis|audi:rent"},
    {"A&G 187", kAudio, "PMA", "(none)|audi:|(none)|(none)|audi:te|(none)"},
    {"A&G 187", kAudio, "FMA", "(none)|audi:to:|audi:to:|(none)|audi:to:te|audiunto:"},
    {"A&G 187", kAudio, "PIP", "audior|audi:ris|audi:tur|audi:mur|audi:mini:|audiuntur"},
    {"A&G 187", kAudio, "IIP", "audie:bar|audie:ba:ris|audie:ba:tur|audie:ba:mur|audie:ba:mini:|audie:bantur"},
    {"A&G 187", kAudio, "FIP", "audiar|audie:ris|audie:tur|audie:mur|audie:mini:|audientur"},
    {"A&G 187", kAudio, "RSP", "audi:tus sim|audi:tus si:s|audi:tus sit|audi:ti: si:mus|audi:ti: si:tis|audi:ti: sint"},
    {"A&G 187", kAudio, "PSP", "audiar|audia:ris|audia:tur|audia:mur|audia:mini:|audiantur"},
    {"A&G 187", kAudio, "ISP", "audi:rer|audi:re:ris|audi:re:tur|audi:re:mur|audi:re:mini:|audi:rentur"},
    {"A&G 187", kAudio, "PMP", "(none)|audi:re|(none)|(none)|audi:mini:|(none)"},
    {"A&G 187", kAudio, "FMP", "(none)|audi:tor|audi:tor|(none)|(none)|audiuntor"},
    // A&G 188, B 104: capio:
    {"A&G 188", kCapio, "PIA", "capio:|capis|capit|capimus|capitis|capiunt"},
    {"A&G 188", kCapio, "IIA", "capie:bam|capie:ba:s|capie:bat|capie:ba:mus|capie:ba:tis|capie:bant"},
    {"A&G 188", kCapio, "FIA", "capiam|capie:s|capiet|capie:mus|capie:tis|capient"},
    {"A&G 188", kCapio, "RIA", "ce:pi:|ce:pisti:|ce:pit|ce:pimus|ce:pistis|ce:pe:runt"},
    {"A&G 188", kCapio, "PSA", "capiam|capia:s|capiat|capia:mus|capia:tis|capiant"},
    {"A&G 188", kCapio, "ISA", "caperem|capere:s|caperet|capere:mus|capere:tis|caperent"},
    {"A&G 188", kCapio, "PMA", "(none)|cape|(none)|(none)|capite|(none)"},
    {"A&G 188", kCapio, "FMA", "(none)|capito:|capito:|(none)|capito:te|capiunto:"},
    {"A&G 188", kCapio, "PIP", "capior|caperis|capitur|capimur|capimini:|capiuntur"},
    {"A&G 188", kCapio, "IIP", "capie:bar|capie:ba:ris|capie:ba:tur|capie:ba:mur|capie:ba:mini:|capie:bantur"},
    {"A&G 188", kCapio, "FIP", "capiar|capie:ris|capie:tur|capie:mur|capie:mini:|capientur"},
    {"A&G 188", kCapio, "LIP", "captus eram|captus era:s|captus erat|capti: era:mus|capti: era:tis|capti: erant"},
    {"A&G 188", kCapio, "PSP", "capiar|capia:ris|capia:tur|capia:mur|capia:mini:|capiantur"},
    {"A&G 188", kCapio, "ISP", "caperer|capere:ris|capere:tur|capere:mur|capere:mini:|caperentur"},
    {"A&G 188", kCapio, "PMP", "(none)|capere|(none)|(none)|capimini:|(none)"},
    {"A&G 188", kCapio, "FMP", "(none)|capitor|capitor|(none)|(none)|capiuntor"},
    // sci:to: always stands for the present imperative singular of scio: (A&G 182 a).
    {"A&G 182 a", "sciō, scīre, scīvī, scītum", "PMA", "(none)|-|(none)|(none)|sci:te|(none)"},
    {"A&G 182 a", "sciō, scīre, scīvī, scītum", "FMA", "(none)|sci:to:|sci:to:|(none)|sci:to:te|sciunto:"},
};

TEST(VerbConjugationTest, EachConjugationActiveAndPassive) {
  ExpectTenses(kTenseRows);
}

const VariantRow kVariantRows[] = {
    // The shortened perfects, A&G 181, B 116.
    {"A&G 181.a", kAmo, "RIA", 2, "ama:visti:/ama:sti:"},
    {"A&G 181.a", kAmo, "RIA", 5, "ama:vistis/ama:stis"},
    {"A&G 181.a", kAmo, "RIA", 6, "ama:ve:runt/ama:vere/ama:runt"},
    {"A&G 181.a", kAmo, "LIA", 1, "ama:veram/ama:ram"},
    {"A&G 181.a", kAmo, "RSA", 1, "ama:verim/ama:rim"},
    {"A&G 181.a", kAmo, "LSA", 1, "ama:vissem/ama:ssem"},
    {"A&G 181.a", "de:leo:, de:le:re, de:le:vi:, de:le:tum", "RIA", 6,
     "de:le:ve:runt/de:le:vere/de:le:runt"},
    {"A&G 181.b", kAudio, "RIA", 1, "audi:vi:/audii:"},
    {"A&G 181.b", kAudio, "RIA", 2, "audi:visti:/audi:sti:"},
    {"A&G 181.b", kAudio, "RIA", 6, "audi:ve:runt/audi:vere/audie:runt/audiere"},
    {"A&G 181.b", kAudio, "LIA", 1, "audi:veram/audieram"},
    {"A&G 181.b", kAudio, "LSA", 1, "audi:vissem/audi:ssem"},
    // No shortening where the perfect is not the root with its vowel and v.
    {"A&G 181", "moveo:, move:re, mo:vi:, mo:tum", "RIA", 2, "mo:visti:"},
    {"A&G 181", kMoneo, "RIA", 6, "monue:runt/monuere"},
    // -ris and -re, A&G 163.1.
    {"A&G 163.1", kAmo, "PIP", 2, "ama:ris/ama:re"},
    {"A&G 163.1", kAmo, "FIP", 2, "ama:beris/ama:bere"},
    {"A&G 163.1", kRego, "FIP", 2, "rege:ris/rege:re"},
    {"A&G 163.1", kRego, "ISP", 2, "regere:ris/regere:re"},
    // di:c, du:c, fac, A&G 182.
    {"A&G 182", "du:co:, du:cere, du:xi:, ductum", "PMA", 2, "du:c/du:ce"},
    {"A&G 182", "faciō, facere, fēcī, factum", "PMA", 2, "fac/face"},
    // The passive perfect in the participle's three genders, masculine first.
    {"A&G 184", kAmo, "RIP", 1, "ama:tus sum/ama:ta sum/ama:tum sum"},
    {"A&G 184", kAmo, "RIP", 4, "ama:ti: sumus/ama:tae sumus/ama:ta sumus"},
};

TEST(VerbConjugationTest, VariantsAreAllAcceptedTheFullFormFirst) {
  ExpectVariants(kVariantRows);
}

// Without marks, a form carries none; the endings are those of the marked form.
TEST(VerbConjugationTest, AnUnmarkedEntryGivesUnmarkedForms) {
  const paradigm::Paradigm p = Conjugated("amo, amare, amavi, amatum");
  EXPECT_EQ(FirstForms(p, "IIA"), "amabam|amabas|amabat|amabamus|amabatis|amabant");
  EXPECT_EQ(FormsOf(p, Finite("RIA", 6)), "amaverunt/amavere/amarunt");
  EXPECT_EQ(FormsOf(p, Finite("RIP", 1)), "amatus sum/amata sum/amatum sum");
  for (const auto& cell : p.cells)
    for (const auto& form : cell.forms) EXPECT_EQ(form.find(':'), std::string::npos) << form;
}

// A part the entry lacks leaves its cells empty; the others stay.
TEST(VerbConjugationTest, AMissingPartLeavesItsCellsEmpty) {
  const paradigm::Paradigm no_supine = Conjugated("timeo:, time:re, timui:, \xE2\x80\x93");
  EXPECT_EQ(FirstForms(no_supine, "RIA"), "timui:|timuisti:|timuit|timuimus|timuistis|timue:runt");
  EXPECT_EQ(FirstForms(no_supine, "PIP"), "timeor|time:ris|time:tur|time:mur|time:mini:|timentur");
  EXPECT_EQ(FirstForms(no_supine, "RIP"), "-|-|-|-|-|-");
  EXPECT_EQ(FormsOf(no_supine, VerbalCell(paradigm::Verbal::Supine, paradigm::Tense::None,
                                      paradigm::Voice::None)), "(none)");

  const paradigm::Paradigm no_perfect = Conjugated("ferio:, feri:re");
  EXPECT_EQ(FirstForms(no_perfect, "PIA"), "ferio:|feri:s|ferit|feri:mus|feri:tis|feriunt");
  EXPECT_EQ(FirstForms(no_perfect, "RIA"), "-|-|-|-|-|-");
  EXPECT_EQ(FirstForms(no_perfect, "LSA"), "-|-|-|-|-|-");
  EXPECT_EQ(FormsOf(no_perfect, VerbalCell(paradigm::Verbal::Infinitive, paradigm::Tense::Perfect,
                                       paradigm::Voice::Active)), "");
}

}  // namespace
}  // namespace verbarium::words
