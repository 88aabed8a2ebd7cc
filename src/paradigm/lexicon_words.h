#pragma once

// The lexicon's words in the word model: the drills' positions (case slot 0..9, tense
// 1..21 by person 1..6, pronoun column and row) as features, and each word of the drills
// as a paradigm::Paradigm made by the same builders. The positional tables stay what the
// drills ask; everything that names or shows a cell reads these.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lexicon.h"
#include "paradigm/word.h"

namespace verbarium::paradigm {

struct PronounTables;

// A noun's case slot 0..9 (0..4 singular nominative..ablative, 5..9 plural).
Features CaseSlotFeatures(int slot);
// The drills' tense 1..21 (1..6 active indicative, 7..10 active subjunctive, 11 the
// imperative, 12..17 passive indicative, 18..21 passive subjunctive) and person 1..6
// (1st, 2nd, 3rd singular, then plural); person 0 gives the tense's features alone.
Features VerbSlotFeatures(int tense, int person);
// A pronoun cell: group `group_base` (1, 4, 7, 10, 13), column 0..2 of the group, row
// 1..10 (1..5 singular, 6..10 plural). The personal group's columns are the first,
// second and third (reflexive) persons; the others' are the genders.
Features PronounCellFeatures(int group_base, int column, int row);

// The way back, for cells of the drills' shapes: the case slot, the tense and person;
// none for features the drills do not ask.
std::optional<int> CaseSlotOf(const Features& features);
struct TensePerson {
  int tense = 0;
  int person = 0;
};
std::optional<TensePerson> VerbSlotOf(const Features& features);

// The text a progress item names the cell by. The drills' shapes keep the progress
// store's own ("gen.pl" for a case slot, "t07.3pl" for tense 7, third person plural), so
// that a store written before reads on; any other cell joins its features' codes in one
// fixed order: verbal, degree, tense, mood, voice, person and number, case, number, gender
// ("comp.gen.pl.f", "part.pres.act.dat.sg.m", "fut.imp.act.2sg", "sup.abl"). The
// pronoun drill's items name the group's column ("c4.gen.sg") and are not made here.
std::string CellKey(const Features& features);

// The forms one cell accepts, the one shown first: a passive perfect written with the
// participle's three endings ("ama:tus -a -um sum") also takes each gender's form
// ("ama:tus sum", "ama:ta sum", "ama:tum sum"); any other text is its only form. Empty
// for an empty cell.
std::vector<std::string> CellForms(std::string_view shown);

// A noun of the declension drill (`entry` nullptr for a class with no noun, as
// DeclineNoun takes it): its ten cells, its lemma the gloss line's headword and gender.
Paradigm NounParadigm(const base::NounEntry* entry, int noun_class, int position,
                      std::string_view mark);
// A verb: regular conjugation 1..5 from the lexicon at `position`, or esse, velle,
// ferre (6, 7, 8; position 0); its English meaning the gloss words ("love, loved, loved,
// loving"), its lemma the principal parts. No cells for a position the lexicon does not
// hold.
Paradigm VerbParadigm(const base::Lexicon& lexicon, int conjugation, int position,
                      std::string_view mark);
// A pronoun group by its first column, from built tables.
Paradigm PronounParadigm(const PronounTables& tables, int group_base);

}  // namespace verbarium::paradigm
