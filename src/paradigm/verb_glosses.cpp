#include "paradigm/verb_glosses.h"

#include <array>

#include "paradigm/conjugation.h"

namespace verbarium::paradigm {
namespace {

char Lower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }
bool IsLetter(char ch) { return Lower(ch) >= 'a' && Lower(ch) <= 'z'; }
bool IsVowel(char ch) {
  const char c = Lower(ch);
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}
bool EndsWith(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (Lower(text[text.size() - tail.size() + i]) != tail[i]) return false;
  }
  return true;
}

// Which of the four words a piece of the gloss stands for.
enum class Word { kNone, kPerson, kBase, kPast, kParticiple, kIng };

// A text by person: 1st, 2nd, 3rd singular, then 1st, 2nd, 3rd plural.
using ByPerson = std::array<const char*, kPersonCount>;
constexpr ByPerson kWasWere = {" was ", " were ", " was ", " were ", " were ", " were "};
constexpr ByPerson kHasHave = {" have ", " have ", " has ", " have ", " have ", " have "};
constexpr ByPerson kAmIsAre = {" am ", " are ", " is ", " are ", " are ", " are "};
constexpr ByPerson kWasWereBeing = {" was being ",  " were being ", " was being ",
                                    " were being ", " were being ", " were being "};
constexpr ByPerson kHasHaveBeen = {" have been ", " have been ", " has been ",
                                   " have been ", " have been ", " have been "};
constexpr ByPerson kBeWere = {" be ", " were ", " be ", " were ", " were ", " were "};

// One piece of a gloss: a word of the verb, or a text (the same for every person, or
// chosen by person). Pieces are joined with no blanks of their own.
struct Piece {
  // Implicit, so that the rows below read like the table.
  constexpr Piece() = default;
  constexpr Piece(Word w) : word(w) {}
  constexpr Piece(const char* t) : text{t, t, t, t, t, t} {}
  constexpr Piece(const ByPerson& t) : text(t) {}
  Word word = Word::kNone;
  ByPerson text{};
};

constexpr Word P = Word::kPerson;
constexpr Word B = Word::kBase;
constexpr Word Pa = Word::kPast;
constexpr Word Pp = Word::kParticiple;
constexpr Word Ing = Word::kIng;

struct GlossRow {
  bool glossed;
  std::array<Piece, 7> pieces;
};

// By tense 1..21. Where two pieces that both carry a blank meet (tenses 4 and 15) the
// caption keeps both blanks. The Imperfect Subjunctive agrees like the Imperfect
// Indicative (If they were loving).
const std::array<GlossRow, kTenseCount> kGlossRows = {{
    {true, {P, " ", B}},  // and the present-tense adjustments
    {true, {P, kWasWere, Ing}},
    {true, {P, " will ", B}},
    {true, {P, " ", Pa, ", ", kHasHave, Pp}},
    {true, {P, " had ", Pp}},
    {true, {P, " will have ", Pp}},
    {true, {"If ", P, " ", B}},
    {true, {"If ", P, kWasWere, Ing}},
    {true, {"If ", P, " would have ", Pp}},
    {true, {"If ", P, " had ", Pp}},
    {false, {}},  // the imperative has no gloss
    {true, {P, kAmIsAre, Pp}},
    {true, {P, kWasWereBeing, Pp}},
    {true, {P, " will be ", Pp}},
    {true, {P, " ", kWasWere, Pp, ", ", kHasHaveBeen, Pp}},
    {true, {P, " had been ", Pp}},
    {true, {P, " will have been ", Pp}},
    {true, {"if ", P, kBeWere, Pp}},
    {true, {"if ", P, " were ", Pp}},
    {true, {"if ", P, " would have been ", Pp}},
    {true, {"if ", P, " had been ", Pp}},
}};

std::string_view WordOf(Word word, const VerbGlossWords& w) {
  switch (word) {
    case Word::kPerson:
      return w.person;
    case Word::kBase:
      return w.base;
    case Word::kPast:
      return w.past;
    case Word::kParticiple:
      return w.participle;
    case Word::kIng:
      return w.ing;
    case Word::kNone:
      break;
  }
  return {};
}

std::string Join(const GlossRow& row, int person, const VerbGlossWords& w) {
  std::string caption;
  for (const Piece& piece : row.pieces) {
    if (piece.word != Word::kNone) {
      caption += WordOf(piece.word, w);
    } else if (piece.text[person] != nullptr) {
      caption += piece.text[person];
    }
  }
  return caption;
}

// The present of esse and velle is their own; every other verb puts the English
// third-person ending on the caption (whose last letters are the base's).
std::string PresentGloss(const GlossRow& row, int conjugation, int person,
                         const VerbGlossWords& w) {
  static constexpr ByPerson kBe = {" am", " are", " is", " are", " are", " are"};
  if (conjugation == kEsse) return std::string{w.person} + kBe[person];
  if (conjugation == kVelle && person == 2) return std::string{w.person} + " wants";
  std::string caption = Join(row, person, w);
  return person == 2 ? EnglishThirdPerson(caption) : caption;
}

}  // namespace

std::string EnglishThirdPerson(std::string_view base) {
  std::string out{base};
  if (base.empty() || !IsLetter(base.back())) return out;
  if (base.size() >= 2 && EndsWith(base, "y") && !IsVowel(base[base.size() - 2])) {
    out.pop_back();
    return out + "ies";
  }
  if (EndsWith(base, "s") || EndsWith(base, "z") || EndsWith(base, "ch") || EndsWith(base, "sh") ||
      EndsWith(base, "x") || EndsWith(base, "o")) {
    return out + "es";
  }
  return out + "s";
}

std::optional<std::string> VerbGlossCaption(base::Language language, int conjugation, int tense,
                                            int person, const VerbGlossWords& w) {
  if (language != base::Language::English) return std::nullopt;
  if (conjugation < 1 || conjugation > kFerre || tense < 1 || tense > kTenseCount || person < 0 ||
      person >= kPersonCount) {
    return std::nullopt;
  }
  const GlossRow& row = kGlossRows[tense - 1];
  if (!row.glossed) return std::nullopt;
  if (tense == 1) return PresentGloss(row, conjugation, person, w);
  return Join(row, person, w);
}

std::optional<std::string> VerbGlossCaption(const ConjugationTables& tables,
                                            base::Language language, int conjugation, int tense,
                                            int person) {
  const int c = conjugation;
  if (c < 0 || c >= static_cast<int>(tables.VerbGlossBase.size()) || person < 0 ||
      person >= kPersonCount) {
    return std::nullopt;
  }
  const VerbGlossWords words{tables.PersonGlosses[person + 1], tables.VerbGlossBase[c],
                             tables.VerbGlossPast[c], tables.VerbGlossParticiple[c],
                             tables.VerbGlossIng[c]};
  return VerbGlossCaption(language, c, tense, person, words);
}

}  // namespace verbarium::paradigm
