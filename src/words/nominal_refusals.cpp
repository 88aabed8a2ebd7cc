// The sentences that say why a noun or adjective entry was not read, one per interface
// language; the English one for Unknown.

#include <string>

#include "words/entry.h"
#include "words/entry_text.h"
#include "words/nominal_forms.h"

namespace verbarium::words {
namespace {

using base::Language;

// English, Spanish, German, French, Latin, Italian.
struct Texts {
  const char* english;
  const char* spanish;
  const char* german;
  const char* french;
  const char* latin;
  const char* italian;

  const char* For(Language language) const {
    switch (language) {
      case Language::Spanish:
        return spanish;
      case Language::German:
        return german;
      case Language::French:
        return french;
      case Language::Latin:
        return latin;
      case Language::Italian:
        return italian;
      case Language::English:
      case Language::Unknown:
        break;
    }
    return english;
  }
};

// How many endings, in words: "two", "three", one column per language as above.
constexpr Texts kCounts[4] = {
    {"no", "ninguna", "keine", "aucune", "nullam", "nessuna"},
    {"one", "una", "eine", "une", "unam", "una"},
    {"two", "dos", "zwei", "deux", "duas", "due"},
    {"three", "tres", "drei", "trois", "tres", "tre"},
};

// %1 is the part that could not be read, %2 the headword, %3 the entry; for the count of
// endings %4 the number given, %5 the number the type has.
constexpr Texts kNoGenitive = {
    "'%1' is no genitive of '%2'",       "'%1' no es un genitivo de '%2'",
    "'%1' ist kein Genitiv von '%2'",    "'%1' n'est pas un génitif de '%2'",
    "'%1' genetivus vocis '%2' non est", "'%1' non è un genitivo di '%2'"};
constexpr Texts kNoGender = {"'%3' gives no gender: m., f., n. or c. after the genitive",
                             "'%3' no indica el género: m., f., n. o c. después del genitivo",
                             "'%3' nennt kein Geschlecht: m., f., n. oder c. nach dem Genitiv",
                             "'%3' n'indique pas de genre : m., f., n. ou c. après le génitif",
                             "'%3' genus non indicat: m., f., n. aut c. post genetivum",
                             "'%3' non indica il genere: m., f., n. o c. dopo il genitivo"};
constexpr Texts kUnknownGender = {"'%1' in '%3' is no gender: m., f., n., m./f. or c.",
                                  "'%1' en '%3' no es un género: m., f., n., m./f. o c.",
                                  "'%1' in '%3' ist kein Geschlecht: m., f., n., m./f. oder c.",
                                  "'%1' dans '%3' n'est pas un genre : m., f., n., m./f. ou c.",
                                  "'%1' in '%3' genus non est: m., f., n., m./f. aut c.",
                                  "'%1' in '%3' non è un genere: m., f., n., m./f. o c."};
constexpr Texts kWrongEndingCount = {
    "'%3' gives %4 endings, but an adjective like '%2' has %5",
    "'%3' da %4 terminaciones, pero un adjetivo como '%2' tiene %5",
    "'%3' gibt %4 Endungen, aber ein Adjektiv wie '%2' hat %5",
    "'%3' donne %4 terminaisons, mais un adjectif comme '%2' en a %5",
    "'%3' %4 terminationes dat, sed adiectivum ut '%2' %5 habet",
    "'%3' dà %4 desinenze, ma un aggettivo come '%2' ne ha %5"};
constexpr Texts kNoAdjectiveForm = {
    "'%1' is no form of an adjective '%2'",     "'%1' no es una forma de un adjetivo '%2'",
    "'%1' ist keine Form eines Adjektivs '%2'", "'%1' n'est pas une forme d'un adjectif '%2'",
    "'%1' forma adiectivi '%2' non est",        "'%1' non è una forma di un aggettivo '%2'"};

// The number of endings an adjective of the type of `headword` has (A&G 109-117).
int EndingsOfType(std::string_view headword) {
  if (nominal::HasSuffix(headword, "is")) return 2;
  if (nominal::HasSuffix(headword, "us") || nominal::HasSuffix(headword, "er")) return 3;
  return 1;
}

std::string Fill(std::string text, const std::string& form, const std::string& head,
                 const std::string& entry, const std::string& given, const std::string& has) {
  const std::pair<const char*, const std::string*> fills[] = {
      {"%1", &form}, {"%2", &head}, {"%3", &entry}, {"%4", &given}, {"%5", &has}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool done = false;
    if (text[i] == '%' && i + 1 < text.size()) {
      for (const auto& [key, value] : fills) {
        if (text.compare(i, 2, key) == 0) {
          out += *value;
          ++i;
          done = true;
          break;
        }
      }
    }
    if (!done) out += text[i];
  }
  return out;
}

}  // namespace

std::string NominalRefusalText(const Refusal& refusal, base::Language language) {
  const std::vector<std::string> parts = SplitParts(refusal.entry);
  const std::vector<std::string> head_words = nominal::Words(parts.empty() ? "" : parts[0]);
  const std::string head = head_words.empty() ? std::string() : head_words[0];
  const Texts* texts = nullptr;
  std::string given, has;
  switch (refusal.kind) {
    case RefusalKind::kNoGenitive:
      texts = &kNoGenitive;
      break;
    case RefusalKind::kNoGender:
      texts = &kNoGender;
      break;
    case RefusalKind::kUnknownGender:
      texts = &kUnknownGender;
      break;
    case RefusalKind::kWrongEndingCount: {
      texts = &kWrongEndingCount;
      const std::size_t n = std::min<std::size_t>(parts.size(), 3);
      given = kCounts[n].For(language);
      has = kCounts[EndingsOfType(refusal.form.empty() ? head : refusal.form)].For(language);
      break;
    }
    case RefusalKind::kNoAdjectiveForm:
      texts = &kNoAdjectiveForm;
      break;
    default:
      return {};
  }
  return Fill(texts->For(language), refusal.form, head, refusal.entry, given, has);
}

}  // namespace verbarium::words
