#include "words/entry.h"

#include <optional>

#include "words/adjective_entry.h"
#include "words/entry_text.h"
#include "words/noun_entry.h"
#include "words/verb_entry.h"

namespace verbarium::words {
namespace {

// The sentences of the kinds any entry may get, one per interface language, with
// '%' standing for the entry.
struct Sentence {
  const char* english;
  const char* french;
  const char* italian;
  const char* latin;
  const char* german;
  const char* spanish;

  const char* For(base::Language language) const {
    switch (language) {
      case base::Language::French: return french;
      case base::Language::Italian: return italian;
      case base::Language::Latin: return latin;
      case base::Language::German: return german;
      case base::Language::Spanish: return spanish;
      case base::Language::English:
      case base::Language::Unknown: break;
    }
    return english;
  }
};

constexpr Sentence kEmptySentence = {
    "the entry is empty",
    "l'entrée est vide",
    "la voce è vuota",
    "vocabulum vacuum est",
    "der Eintrag ist leer",
    "la entrada está vacía",
};
constexpr Sentence kUnknownShapeSentence = {
    "'%' reads as no noun, adjective or verb entry",
    "« % » ne se lit ni comme un nom, ni comme un adjectif, ni comme un verbe",
    "'%' non si legge come voce di nome, aggettivo o verbo",
    "'%' neque nomen neque adiectivum neque verbum legitur",
    "„%“ lässt sich weder als Substantiv noch als Adjektiv noch als Verb lesen",
    "'%' no se lee como entrada de sustantivo, adjetivo ni verbo",
};

std::string Filled(const char* sentence, std::string_view entry) {
  std::string out;
  for (const char* p = sentence; *p != '\0'; ++p) {
    if (*p == '%')
      out += entry;
    else
      out += *p;
  }
  return out;
}

}  // namespace

std::string RefusalText(const Refusal& refusal, base::Language language) {
  switch (refusal.kind) {
    case RefusalKind::kEmpty:
      return kEmptySentence.For(language);
    case RefusalKind::kUnknownShape:
      return Filled(kUnknownShapeSentence.For(language), refusal.entry);
    default:
      break;
  }
  if (std::string text = NominalRefusalText(refusal, language); !text.empty()) return text;
  if (std::string text = VerbRefusalText(refusal, language); !text.empty()) return text;
  // A kind whose group gives no sentence yet still names the entry.
  return Filled(kUnknownShapeSentence.For(language), refusal.entry);
}

EntryResult ReadEntry(std::string_view entry) {
  const std::string text = ToColonNotation(TrimBlanks(entry));
  if (text.empty()) return Refusal{RefusalKind::kEmpty, "", ""};
  // A word read by any reader wins; of the refusals, the first that recognised its own
  // shape (a verb entry with a bad perfect) says more than "no entry at all".
  std::optional<Refusal> specific;
  for (EntryResult (*reader)(std::string_view) :
       {&ReadVerbEntry, &ReadNounEntry, &ReadAdjectiveEntry}) {
    EntryResult result = reader(text);
    if (std::holds_alternative<paradigm::Word>(result)) return result;
    const Refusal& refusal = std::get<Refusal>(result);
    if (refusal.kind != RefusalKind::kUnknownShape && !specific) specific = refusal;
  }
  if (specific) return *specific;
  return Refusal{RefusalKind::kUnknownShape, text, ""};
}

paradigm::Paradigm Inflect(const paradigm::Word& word) {
  switch (word.kind) {
    case paradigm::WordKind::Noun:
      return DeclineNounWord(word);
    case paradigm::WordKind::Adjective:
      return DeclineAdjectiveWord(word);
    case paradigm::WordKind::Verb:
      return ConjugateVerbWord(word);
    case paradigm::WordKind::Pronoun:
      break;
  }
  // Pronouns come from the lexicon's own tables, never from an entry.
  return paradigm::Paradigm{word, {}};
}

}  // namespace verbarium::words
