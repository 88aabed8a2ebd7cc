#pragma once

// Shared by the verb tests: a paradigm read from an entry, and its cells by a short code.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "paradigm/word.h"
#include "words/entry.h"
#include "words/verb_entry.h"

namespace verbarium::words::verb_test {

using paradigm::Features;

inline paradigm::Paradigm Conjugated(std::string_view entry) {
  const EntryResult read = ReadVerbEntry(entry);
  if (const auto* refusal = std::get_if<Refusal>(&read)) {
    ADD_FAILURE() << "'" << entry << "' refused: " << VerbRefusalText(*refusal, base::Language::English);
    return {};
  }
  return ConjugateVerbWord(std::get<paradigm::Word>(read));
}

// A finite cell by tense (P present, I imperfect, F future, R perfect, L pluperfect,
// X future perfect), mood (I, S, M imperative), voice (A, P), and person 1..6.
inline Features Finite(std::string_view code, int person) {
  using namespace paradigm;
  Features f;
  switch (code[0]) {
    case 'P': f.tense = Tense::Present; break;
    case 'I': f.tense = Tense::Imperfect; break;
    case 'F': f.tense = Tense::Future; break;
    case 'R': f.tense = Tense::Perfect; break;
    case 'L': f.tense = Tense::Pluperfect; break;
    case 'X': f.tense = Tense::FuturePerfect; break;
  }
  f.mood = code[1] == 'I' ? Mood::Indicative : code[1] == 'S' ? Mood::Subjunctive : Mood::Imperative;
  f.voice = code[2] == 'A' ? Voice::Active : Voice::Passive;
  f.person = person % 3 == 1 ? Person::First : person % 3 == 2 ? Person::Second : Person::Third;
  f.number = person <= 3 ? Number::Singular : Number::Plural;
  return f;
}

// The forms of a cell joined by '/', "" for a cell without forms, "(none)" for a cell
// the paradigm does not have.
inline std::string FormsOf(const paradigm::Paradigm& p, const Features& f) {
  const paradigm::Cell* cell = p.Find(f);
  if (cell == nullptr) return "(none)";
  std::string out;
  for (const auto& form : cell->forms) out += (out.empty() ? "" : "/") + form;
  return out;
}

// The first forms of the six persons of a tense, joined by '|' ("-" for none).
inline std::string FirstForms(const paradigm::Paradigm& p, std::string_view code) {
  std::string out;
  for (int person = 1; person <= 6; ++person) {
    const paradigm::Cell* cell = p.Find(Finite(code, person));
    if (person > 1) out += '|';
    out += cell == nullptr ? "(none)" : cell->forms.empty() ? "-" : cell->forms.front();
  }
  return out;
}

inline Features VerbalCell(paradigm::Verbal verbal, paradigm::Tense tense, paradigm::Voice voice) {
  Features f;
  f.verbal = verbal;
  f.tense = tense;
  f.voice = voice;
  return f;
}

// A tense of one verb: the six persons' first forms, '|' between, '-' for an empty cell.
struct TenseRow {
  const char* source;  // the grammar's section
  const char* entry;
  const char* code;  // tense, mood, voice (see Finite)
  const char* expected;
};

// One finite cell with several forms: all of them, '/' between, the shown one first.
struct VariantRow {
  const char* source;
  const char* entry;
  const char* code;
  int person;
  const char* expected;
};

template <std::size_t N>
void ExpectTenses(const TenseRow (&rows)[N]) {
  for (const TenseRow& row : rows) {
    const paradigm::Paradigm p = Conjugated(row.entry);
    EXPECT_EQ(FirstForms(p, row.code), row.expected)
        << row.source << ": " << row.entry << " " << row.code;
  }
}

template <std::size_t N>
void ExpectVariants(const VariantRow (&rows)[N]) {
  for (const VariantRow& row : rows) {
    const paradigm::Paradigm p = Conjugated(row.entry);
    EXPECT_EQ(FormsOf(p, Finite(row.code, row.person)), row.expected)
        << row.source << ": " << row.entry << " " << row.code << row.person;
  }
}

}  // namespace verbarium::words::verb_test
