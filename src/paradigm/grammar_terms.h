#pragma once

// The one vocabulary of grammar terms: every feature value of the word model in the six
// interface languages, in the three forms a window needs (the heading "Genitive", the
// word in a sentence "genitive", the short form "gen." of a narrow column), and one rule
// per language for combining them ("genitive plural", "erste Person Singular", "le
// subjonctif présent passif"). Box names, diagnosis sentences, the Tables window, the
// progress maps and the weak-forms slot names read it. The designed captions of the
// drills ("Primera Conjugatión", "Passive Perfect") are the windows' own and stay in
// their caption tables (grammar_labels.h).

#include <string>
#include <string_view>

#include "base/language.h"
#include "paradigm/word.h"

namespace verbarium::paradigm {

enum class TermForm { Heading, Word, Short };

// The term of one feature value in `language` (Unknown reads English); empty for None.
std::string_view Term(Case value, TermForm form, base::Language language);
std::string_view Term(Number value, TermForm form, base::Language language);
std::string_view Term(Gender value, TermForm form, base::Language language);
std::string_view Term(Degree value, TermForm form, base::Language language);
std::string_view Term(Person value, TermForm form, base::Language language);
std::string_view Term(Tense value, TermForm form, base::Language language);
std::string_view Term(Mood value, TermForm form, base::Language language);
std::string_view Term(Voice value, TermForm form, base::Language language);
std::string_view Term(Verbal value, TermForm form, base::Language language);

// Case and number: "genitive plural", "Genitiv Plural", "génitif pluriel"; with
// TermForm::Short "gen. pl.", with Heading "Genitive plural".
std::string CaseNumber(Case grammatical_case, Number number, base::Language language,
                       TermForm form = TermForm::Word);

// Person and number: "third person plural", "tercera persona del plural", "dritte Person
// Plural", "troisième personne du pluriel"; with TermForm::Short "3rd pl.", "3. Pl.".
std::string PersonNumber(Person person, Number number, base::Language language,
                         TermForm form = TermForm::Word);

// A finite tense with its mood and voice as a sentence names it, indicative and active
// unsaid: "present subjunctive passive", "Konjunktiv Präsens Passiv", "subjonctif présent
// passif", "presente de subjuntivo pasivo"; the imperative of the present "imperative",
// of the future "future imperative".
std::string TenseMoodVoice(Tense tense, Mood mood, Voice voice, base::Language language);

// `phrase` (a case, person or tense phrase made above) with the article its head noun
// takes in `language`: "the genitive", "der Genitiv", "l'accusatif", "il presente";
// Latin has none. `head` is the feature whose term leads the phrase.
std::string WithArticle(std::string_view phrase, Case head, base::Language language);
std::string WithArticle(std::string_view phrase, Person head, base::Language language);
// A tense phrase of TenseMoodVoice: its article follows the word that leads it (the
// tense, or the mood where the language puts the subjunctive first).
std::string WithArticle(std::string_view phrase, Tense tense, Mood mood, base::Language language);

// A block heading of a verb's table: "Active: indicative", "Passif : subjonctif"; the
// mood's heading alone where the voice is None ("Imperative").
std::string VoiceMoodHeading(Voice voice, Mood mood, base::Language language);

// A verbal's name with its tense and voice: "present active participle", "Partizip
// Präsens Aktiv", "participe présent actif"; "gerund", "supine". Tense and voice None
// are left out.
std::string VerbalName(Verbal verbal, Tense tense, Voice voice, base::Language language);

// What any cell is called in a sentence, by one rule per language: "genitive plural";
// "first person singular, present subjunctive passive"; "dative singular, masculine";
// "comparative, genitive plural, feminine"; "present active participle, dative singular,
// masculine"; "comparative adverb". Empty for a cell with no feature.
std::string CellName(const Features& features, base::Language language);

// A term or phrase as a heading: its first letter in capitals (UTF-8 aware for the
// accented letters the vocabulary holds).
std::string Capitalized(std::string_view text);

}  // namespace verbarium::paradigm
