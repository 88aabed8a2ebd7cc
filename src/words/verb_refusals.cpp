// The sentences of the verb refusals, in the six interface languages.

#include <array>
#include <string>

#include "words/entry.h"

namespace verbarium::words {
namespace {

// One sentence per language (English, Spanish, German, French, Latin, Italian); %e is the
// entry, %h its first part, %f the part that could not be read.
using Sentences = std::array<const char*, 6>;

// clang-format off
const Sentences* SentencesOf(RefusalKind kind) {
  static const Sentences kNoInfinitive = {
      "'%f' is no infinitive of '%h'",
      "'%f' no es un infinitivo de '%h'",
      "'%f' ist kein Infinitiv von '%h'",
      "'%f' n'est pas un infinitif de '%h'",
      "'%f' non est infinitivus verbi '%h'",
      "'%f' non \xC3\xA8 un infinito di '%h'"};
  static const Sentences kNoConjugation = {
      "'%e' fits no conjugation: '%h' and '%f' do not go together",
      "'%e' no corresponde a ninguna conjugaci\xC3\xB3n: '%h' y '%f' no concuerdan",
      "'%e' passt zu keiner Konjugation: '%h' und '%f' passen nicht zusammen",
      "'%e' ne correspond \xC3\xA0 aucune conjugaison : '%h' et '%f' ne vont pas ensemble",
      "'%e' nulli coniugationi convenit: '%h' et '%f' non congruunt",
      "'%e' non corrisponde a nessuna coniugazione: '%h' e '%f' non concordano"};
  static const Sentences kBadPerfect = {
      "'%f' is no perfect of '%h'",
      "'%f' no es un perfecto de '%h'",
      "'%f' ist kein Perfekt von '%h'",
      "'%f' n'est pas un parfait de '%h'",
      "'%f' non est perfectum verbi '%h'",
      "'%f' non \xC3\xA8 un perfetto di '%h'"};
  static const Sentences kBadSupine = {
      "'%f' is no supine or future participle of '%h'",
      "'%f' no es un supino ni un participio de futuro de '%h'",
      "'%f' ist weder Supinum noch Partizip Futur von '%h'",
      "'%f' n'est ni un supin ni un participe futur de '%h'",
      "'%f' neque supinum neque participium futuri verbi '%h' est",
      "'%f' non \xC3\xA8 n\xC3\xA9 un supino n\xC3\xA9 un participio futuro di '%h'"};
  static const Sentences kTooFewParts = {
      "'%e' gives too few principal parts: the infinitive is missing",
      "'%e' da muy pocas partes principales: falta el infinitivo",
      "'%e' nennt zu wenige Stammformen: der Infinitiv fehlt",
      "'%e' donne trop peu de temps primitifs : l'infinitif manque",
      "'%e' pauciores partes principales dat: infinitivus deest",
      "'%e' d\xC3\xA0 troppo poche forme principali: manca l'infinito"};
  static const Sentences kTooManyParts = {
      "'%e' gives more principal parts than a verb has ('%f')",
      "'%e' da m\xC3\xA1s partes principales de las que tiene un verbo ('%f')",
      "'%e' nennt mehr Stammformen, als ein Verb hat ('%f')",
      "'%e' donne plus de temps primitifs qu'un verbe n'en a ('%f')",
      "'%e' plures partes principales dat quam verbum habet ('%f')",
      "'%e' d\xC3\xA0 pi\xC3\xB9 forme principali di quante ne abbia un verbo ('%f')"};
  switch (kind) {
    case RefusalKind::kNoInfinitive: return &kNoInfinitive;
    case RefusalKind::kNoConjugation: return &kNoConjugation;
    case RefusalKind::kBadPerfect: return &kBadPerfect;
    case RefusalKind::kBadSupine: return &kBadSupine;
    case RefusalKind::kTooFewParts: return &kTooFewParts;
    case RefusalKind::kTooManyParts: return &kTooManyParts;
    default: return nullptr;
  }
}
// clang-format on

}  // namespace

std::string VerbRefusalText(const Refusal& refusal, base::Language language) {
  const Sentences* sentences = SentencesOf(refusal.kind);
  if (sentences == nullptr) return {};
  const std::string head = refusal.entry.substr(0, refusal.entry.find(','));
  std::string out;
  for (const char* c = (*sentences)[base::SixTextsIndex(language)]; *c != '\0'; ++c) {
    if (c[0] == '%' && (c[1] == 'e' || c[1] == 'h' || c[1] == 'f')) {
      out += c[1] == 'e' ? refusal.entry : c[1] == 'h' ? head : refusal.form;
      ++c;
    } else {
      out += *c;
    }
  }
  return out;
}

}  // namespace verbarium::words
