#include "paradigm/noun_stems.h"

#include <array>

namespace verbarium::paradigm {
namespace {

// One way from a neuter nominative to its oblique stem: drop the last `drop` letters of
// the nominative (with the colons that mark them) and append `append`, whose ":" stands
// for `vowel_mark`. `bare` is matched against the nominative without its colons.
struct StemRule {
  const char* bare;
  int drop;
  const char* append;
};

// Words the endings cannot tell, tried first so that ius and rus are not taken for
// corpus, and genus is not taken for tempus.
constexpr std::array<StemRule, 27> kWholeWords = {{
    {"cor", 0, "d"},      // cor, cordis
    {"lac", 0, "t"},      // lac, lactis
    {"iter", 2, "iner"},  // iter, itineris
    {"os", 0, "s"},       // os, ossis (bone; the mouth, o:s o:ris, is not guessed)
    {"mel", 0, "l"},      // mel, mellis
    {"far", 0, "r"},      // far, farris
    {"ius", 1, "r"},      // iu:s, iu:ris
    {"rus", 1, "r"},      // ru:s, ru:ris
    {"aes", 1, "r"},      // aes, aeris
    {"vas", 0, ""},       // va:s, va:sis
    {"nectar", 0, ""},    // nectar, nectaris: short, unlike the -ar nouns below
    {"robur", 2, "or"},   // ro:bur, ro:boris
    {"ebur", 2, "or"},    // ebur, eboris
    {"femur", 2, "or"},   // femur, femoris
    {"genus", 2, "er"},   // the -us nouns with an e-stem: genus, generis
    {"opus", 2, "er"},   {"onus", 2, "er"},   {"vulnus", 2, "er"}, {"scelus", 2, "er"},
    {"sidus", 2, "er"},  {"foedus", 2, "er"}, {"funus", 2, "er"},  {"latus", 2, "er"},
    {"pondus", 2, "er"}, {"munus", 2, "er"},  {"olus", 2, "er"},   {"ulcus", 2, "er"},
}};

// Endings, tried in this order on every other nominative.
constexpr std::array<StemRule, 7> kEndings = {{
    {"men", 2, "in"},  // no:men, no:minis
    {"us", 2, "or"},   // corpus, corporis
    {"e", 1, ""},      // mare, maris
    {"al", 2, "a:l"},  // animal, anima:lis
    {"ar", 2, "a:r"},  // exemplar, exempla:ris
    {"ut", 2, "it"},   // caput, capitis
    {"ma", 0, "t"},    // poe:ma, poe:matis
}};

std::string WithoutColons(std::string_view text) {
  std::string bare;
  for (char c : text) {
    if (c != ':') bare += c;
  }
  return bare;
}

std::string Apply(const StemRule& rule, std::string_view nominative, std::string_view vowel_mark) {
  std::size_t end = nominative.size();
  for (int dropped = 0; dropped < rule.drop && end > 0;) {
    if (nominative[--end] != ':') ++dropped;
  }
  std::string stem(nominative.substr(0, end));
  for (const char* p = rule.append; *p != '\0'; ++p) {
    if (*p == ':') {
      stem += vowel_mark;
    } else {
      stem += *p;
    }
  }
  return stem;
}

bool EndsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

}  // namespace

std::string Class9ObliqueStem(std::string_view nominative, std::string_view vowel_mark) {
  const std::string bare = WithoutColons(nominative);
  for (const StemRule& rule : kWholeWords) {
    if (bare == rule.bare) return Apply(rule, nominative, vowel_mark);
  }
  for (const StemRule& rule : kEndings) {
    // A nominative that is nothing but the ending is no word the rules know.
    if (bare.size() > std::string_view(rule.bare).size() && EndsWith(bare, rule.bare)) {
      return Apply(rule, nominative, vowel_mark);
    }
  }
  return std::string(nominative);
}

}  // namespace verbarium::paradigm
