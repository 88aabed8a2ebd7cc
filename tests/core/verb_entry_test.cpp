// Reading verbs from their principal parts, as textbooks print them, and the entries
// refused with the sentence that names them.

#include "words/verb_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "words/entry.h"
#include "words/entry_text.h"

namespace verbarium::words {
namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "|") + p;
  return out;
}

struct ReadRow {
  const char* entry;
  const char* lemma;
  int group;
  const char* varieties;  // '|' between
  const char* parts;      // '|' between, "" for a missing part
};

const ReadRow kReadRows[] = {
    {"amo, amare, amavi, amatum", "amo, amare, amavi, amatum", 1, "no vowel length",
     "amo|amare|amavi|amatum"},
    {"amo:, ama:re, ama:vi:, ama:tum", "amo:, ama:re, ama:vi:, ama:tum", 1, "",
     "amo:|ama:re|ama:vi:|ama:tum"},
    {"am\xC5\x8D, am\xC4\x81re, am\xC4\x81v\xC4\xAB, am\xC4\x81tum",
     "amo:, ama:re, ama:vi:, ama:tum", 1, "", "amo:|ama:re|ama:vi:|ama:tum"},
    {"moneo, -e:re, -ui:, -itum", "moneo, mone:re, monui:, monitum", 2, "",
     "moneo|mone:re|monui:|monitum"},
    {"amo:, ama:re, ama:vi:, ama:tum love", "amo:, ama:re, ama:vi:, ama:tum", 1, "",
     "amo:|ama:re|ama:vi:|ama:tum"},
    {"amo:, ama:re, ama:vi:, ama:tum to love, like", "amo:, ama:re, ama:vi:, ama:tum", 1, "",
     "amo:|ama:re|ama:vi:|ama:tum"},
    {"amo:, ama:re, ama:vi:, ama:tum = love", "amo:, ama:re, ama:vi:, ama:tum", 1, "",
     "amo:|ama:re|ama:vi:|ama:tum"},
    {"rego:, regere, re:xi:, re:ctum\trule", "rego:, regere, re:xi:, re:ctum", 3, "",
     "rego:|regere|re:xi:|re:ctum"},
    {"capio:, capere, ce:pi:, captum", "capio:, capere, ce:pi:, captum", 3, "-io",
     "capio:|capere|ce:pi:|captum"},
    {"audio:, audi:re, audi:vi:, audi:tum", "audio:, audi:re, audi:vi:, audi:tum", 4, "",
     "audio:|audi:re|audi:vi:|audi:tum"},
    {"sum, esse, fui:, futu:rus", "sum, esse, fui:, futu:rus", 0,
     "irregular|future participle only", "sum|esse|fui:|futu:rus"},
    {"careo:, care:re, carui:, cari:tu:rus", "careo:, care:re, carui:, cari:tu:rus", 2,
     "future participle only", "careo:|care:re|carui:|cari:tu:rus"},
    {"hortor, -a:ri:, -a:tus sum", "hortor, horta:ri:, horta:tus sum", 1, "deponent",
     "hortor|horta:ri:|horta:tus sum"},
    {"hortor, horta:ri:, horta:tus sum urge", "hortor, horta:ri:, horta:tus sum", 1, "deponent",
     "hortor|horta:ri:|horta:tus sum"},
    {"vereor, vere:ri:, veritus sum", "vereor, vere:ri:, veritus sum", 2, "deponent",
     "vereor|vere:ri:|veritus sum"},
    {"sequor, sequi:, secu:tus sum", "sequor, sequi:, secu:tus sum", 3, "deponent",
     "sequor|sequi:|secu:tus sum"},
    {"patior, pati:, passus sum", "patior, pati:, passus sum", 3, "-io|deponent",
     "patior|pati:|passus sum"},
    {"orior, ori:ri:, ortus sum", "orior, ori:ri:, ortus sum", 4, "deponent",
     "orior|ori:ri:|ortus sum"},
    {"audeo:, aude:re, ausus sum", "audeo:, aude:re, ausus sum", 2, "semi-deponent",
     "audeo:|aude:re|ausus sum"},
    {"gaudeo:, gaude:re, ga:vi:sus sum", "gaudeo:, gaude:re, ga:vi:sus sum", 2, "semi-deponent",
     "gaudeo:|gaude:re|ga:vi:sus sum"},
    {"soleo:, sole:re, solitus sum", "soleo:, sole:re, solitus sum", 2, "semi-deponent",
     "soleo:|sole:re|solitus sum"},
    {"fi:do:, fi:dere, fi:sus sum", "fi:do:, fi:dere, fi:sus sum", 3, "semi-deponent",
     "fi:do:|fi:dere|fi:sus sum"},
    // Missing parts: a dash, or nothing.
    {"timeo:, time:re, timui:, \xE2\x80\x93", "timeo:, time:re, timui:", 2, "",
     "timeo:|time:re|timui:|"},
    {"ferio:, feri:re, -, -", "ferio:, feri:re", 4, "", "ferio:|feri:re||"},
    {"ferio:, feri:re", "ferio:, feri:re", 4, "", "ferio:|feri:re"},
    {"medeor, mede:ri:, \xE2\x80\x94", "medeor, mede:ri:", 2, "deponent", "medeor|mede:ri:|"},
    // Irregular verbs and their compounds.
    {"possum, posse, potui:", "possum, posse, potui:", 0, "irregular", "possum|posse|potui:"},
    {"pro:sum, pro:desse, pro:fui:, pro:futu:rus", "pro:sum, pro:desse, pro:fui:, pro:futu:rus",
     0, "irregular|future participle only", "pro:sum|pro:desse|pro:fui:|pro:futu:rus"},
    {"eo:, i:re, i:vi:, itum", "eo:, i:re, i:vi:, itum", 0, "irregular", "eo:|i:re|i:vi:|itum"},
    {"redeo:, redi:re, redii:, reditum", "redeo:, redi:re, redii:, reditum", 0, "irregular",
     "redeo:|redi:re|redii:|reditum"},
    {"volo:, velle, volui:", "volo:, velle, volui:", 0, "irregular", "volo:|velle|volui:"},
    {"aufero:, auferre, abstuli:, abla:tum", "aufero:, auferre, abstuli:, abla:tum", 0,
     "irregular", "aufero:|auferre|abstuli:|abla:tum"},
    {"fi:o:, fieri:, factus sum", "fi:o:, fieri:, factus sum", 0, "irregular",
     "fi:o:|fieri:|factus sum"},
    {"do:, dare, dedi:, datum", "do:, dare, dedi:, datum", 0, "irregular", "do:|dare|dedi:|datum"},
    {"edo:, edere, e:di:, e:sum", "edo:, edere, e:di:, e:sum", 0, "irregular",
     "edo:|edere|e:di:|e:sum"},
    {"e:do:, e:dere, e:didi:, e:ditum", "e:do:, e:dere, e:didi:, e:ditum", 3, "",
     "e:do:|e:dere|e:didi:|e:ditum"},
    {"edo, edere, edidi, editum", "edo, edere, edidi, editum", 3, "no vowel length",
     "edo|edere|edidi|editum"},
    {"o:di:, o:disse, o:su:rus", "o:di:, o:disse, o:su:rus", 0,
     "irregular|future participle only", "o:di:|o:disse|o:su:rus"},
    {"inquam", "inquam", 0, "no vowel length|irregular", "inquam"},
};

TEST(VerbEntryTest, ReadsEachWayTextbooksPrintTheParts) {
  for (const ReadRow& row : kReadRows) {
    const EntryResult read = ReadVerbEntry(ToColonNotation(row.entry));
    const auto* word = std::get_if<paradigm::Word>(&read);
    ASSERT_NE(word, nullptr) << row.entry << ": "
                             << VerbRefusalText(std::get<Refusal>(read), base::Language::English);
    EXPECT_EQ(word->kind, paradigm::WordKind::Verb) << row.entry;
    EXPECT_EQ(word->lemma, row.lemma) << row.entry;
    EXPECT_EQ(word->group, row.group) << row.entry;
    EXPECT_EQ(Joined(word->varieties), row.varieties) << row.entry;
    EXPECT_EQ(Joined(word->principal_parts), row.parts) << row.entry;
  }
}

struct RefusalRow {
  const char* entry;
  RefusalKind kind;
  const char* sentence;  // English
};

const RefusalRow kRefusalRows[] = {
    {"amo:, mone:re, monui:, monitum", RefusalKind::kNoInfinitive,
     "'mone:re' is no infinitive of 'amo:'"},
    {"amo:, ama:ri:", RefusalKind::kNoConjugation,
     "'amo:, ama:ri:' fits no conjugation: 'amo:' and 'ama:ri:' do not go together"},
    {"hortor, horta:re, horta:tus sum", RefusalKind::kNoConjugation,
     "'hortor, horta:re, horta:tus sum' fits no conjugation: 'hortor' and 'horta:re' do not go "
     "together"},
    {"moneo:, mona:re", RefusalKind::kNoInfinitive, "'mona:re' is no infinitive of 'moneo:'"},
    {"rego:, regi:re", RefusalKind::kNoConjugation,
     "'rego:, regi:re' fits no conjugation: 'rego:' and 'regi:re' do not go together"},
    {"amo:, ama:re, ama:vit, ama:tum", RefusalKind::kBadPerfect,
     "'ama:vit' is no perfect of 'amo:'"},
    {"hortor, horta:ri:, horta:ti:", RefusalKind::kBadPerfect,
     "'horta:ti:' is no perfect of 'hortor'"},
    {"amo:, ama:re, ama:vi:, ama:tor", RefusalKind::kBadSupine,
     "'ama:tor' is no supine or future participle of 'amo:'"},
    {"amo:, \xE2\x80\x93, ama:vi:", RefusalKind::kTooFewParts,
     "'amo:, \xE2\x80\x93, ama:vi:' gives too few principal parts: the infinitive is missing"},
    {"amo:, ama:re, ama:vi:, ama:tum, ama:tu:rus", RefusalKind::kTooManyParts,
     "'amo:, ama:re, ama:vi:, ama:tum, ama:tu:rus' gives more principal parts than a verb has "
     "('ama:tu:rus')"},
    {"hortor, horta:ri:, horta:tus sum, horta:tum", RefusalKind::kTooManyParts,
     "'hortor, horta:ri:, horta:tus sum, horta:tum' gives more principal parts than a verb has "
     "('horta:tum')"},
};

TEST(VerbEntryTest, RefusesWithASentenceNamingThePartAndTheEntry) {
  for (const RefusalRow& row : kRefusalRows) {
    const EntryResult read = ReadVerbEntry(row.entry);
    const auto* refusal = std::get_if<Refusal>(&read);
    ASSERT_NE(refusal, nullptr) << row.entry;
    EXPECT_EQ(refusal->kind, row.kind) << row.entry;
    EXPECT_EQ(VerbRefusalText(*refusal, base::Language::English), row.sentence) << row.entry;
  }
}

// Entries of nouns and adjectives are no verbs: the other readers may try them.
TEST(VerbEntryTest, LeavesOtherShapesToTheOtherReaders) {
  for (const char* entry : {"re:x, re:gis m.", "puella, -ae f.", "sermo:, sermo:nis m.",
                            "amor, amo:ris m.", "bonus, -a, -um", "a:cer, a:cris, a:cre", "virgo",
                            "-o, -a:re", ":, :", ", , ,"}) {
    const EntryResult read = ReadVerbEntry(entry);
    const auto* refusal = std::get_if<Refusal>(&read);
    ASSERT_NE(refusal, nullptr) << entry;
    EXPECT_EQ(refusal->kind, RefusalKind::kUnknownShape) << entry;
    EXPECT_EQ(VerbRefusalText(*refusal, base::Language::English), "") << entry;
  }
  const EntryResult empty = ReadVerbEntry("  ");
  ASSERT_TRUE(std::holds_alternative<Refusal>(empty));
  EXPECT_EQ(std::get<Refusal>(empty).kind, RefusalKind::kEmpty);
}

TEST(VerbEntryTest, TheSentencesInEachLanguage) {
  const Refusal refusal{RefusalKind::kNoInfinitive, "amo:, mone:re", "mone:re"};
  const std::pair<base::Language, const char*> rows[] = {
      {base::Language::English, "'mone:re' is no infinitive of 'amo:'"},
      {base::Language::Spanish, "'mone:re' no es un infinitivo de 'amo:'"},
      {base::Language::German, "'mone:re' ist kein Infinitiv von 'amo:'"},
      {base::Language::French, "'mone:re' n'est pas un infinitif de 'amo:'"},
      {base::Language::Latin, "'mone:re' non est infinitivus verbi 'amo:'"},
      {base::Language::Italian, "'mone:re' non \xC3\xA8 un infinito di 'amo:'"},
      {base::Language::Unknown, "'mone:re' is no infinitive of 'amo:'"},
  };
  for (const auto& [language, sentence] : rows)
    EXPECT_EQ(VerbRefusalText(refusal, language), sentence) << base::LanguageName(language);
  // Every verb kind has a sentence in every language.
  for (RefusalKind kind : {RefusalKind::kNoInfinitive, RefusalKind::kNoConjugation,
                           RefusalKind::kBadPerfect, RefusalKind::kBadSupine,
                           RefusalKind::kTooFewParts, RefusalKind::kTooManyParts})
    for (base::Language language :
         {base::Language::English, base::Language::Spanish, base::Language::German,
          base::Language::French, base::Language::Latin, base::Language::Italian})
      EXPECT_NE(VerbRefusalText(Refusal{kind, "amo:, x", "x"}, language), "");
}

}  // namespace
}  // namespace verbarium::words
