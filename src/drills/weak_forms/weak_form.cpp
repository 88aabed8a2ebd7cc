#include "drills/weak_forms/weak_form.h"

#include <algorithm>
#include <charconv>

#include "drills/accessible_names.h"
#include "drills/weak_forms/weak_forms_row.h"
#include "paradigm/grammar_labels.h"
#include "paradigm/conjugation.h"
#include "paradigm/declension.h"
#include "paradigm/irregular_verbs.h"
#include "paradigm/pronouns.h"

namespace verbarium::drills {
namespace {

constexpr std::string_view kCaseCodes[] = {"nom", "gen", "dat", "acc", "abl"};

// "dat.pl" → case 2, number 1.
bool ReadCaseCell(std::string_view cell, int& case_index, int& number) {
  const std::size_t dot = cell.find('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view code = cell.substr(0, dot);
  const std::string_view num = cell.substr(dot + 1);
  const auto* found = std::find(std::begin(kCaseCodes), std::end(kCaseCodes), code);
  if (found == std::end(kCaseCodes) || (num != "sg" && num != "pl")) return false;
  case_index = static_cast<int>(found - std::begin(kCaseCodes));
  number = num == "pl" ? 1 : 0;
  return true;
}

bool ReadNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<WeakForm> NounForm(const progress::Item& item, const base::Lexicon& lexicon,
                                 base::Language language, std::string_view mark) {
  int noun_class = 0;
  WeakForm form;
  form.item = item;
  if (!ReadNumber(item.paradigm, noun_class) || noun_class < 1 || noun_class > 9 ||
      !ReadCaseCell(item.cell, form.case_index, form.number)) {
    return std::nullopt;
  }
  const int count = paradigm::NounDrawCount(lexicon, noun_class);
  for (int position = 1; position <= count; ++position) {
    const base::NounEntry* entry = &lexicon.Nouns[noun_class][position];
    // The store keeps the nominative without its vowel marks, whatever mark was used.
    const paradigm::DeclinedNoun marked =
        paradigm::DeclineNoun(entry, noun_class, position, language, ":");
    if (progress::WithoutColons(marked.forms[0]) != item.word) continue;
    const paradigm::DeclinedNoun noun =
        paradigm::DeclineNoun(entry, noun_class, position, language, mark);
    form.word = noun.forms[0];
    form.gloss = noun.gloss_line.value_or("");
    form.expected = noun.forms[paradigm::CaseSlot(form.case_index, form.number == 1)];
    if (form.expected.empty()) return std::nullopt;
    return form;
  }
  return std::nullopt;
}

// "t07.3pl" → tense 7, person 6.
bool ReadVerbCell(std::string_view cell, int& tense, int& person) {
  if (cell.size() != 7 || cell[0] != 't' || cell[3] != '.') return false;
  if (!ReadNumber(cell.substr(1, 2), tense) || tense < 1 || tense > 21) return false;
  int p = 0;
  if (!ReadNumber(cell.substr(4, 1), p) || p < 1 || p > 3) return false;
  const std::string_view num = cell.substr(5);
  if (num != "sg" && num != "pl") return false;
  person = p + (num == "pl" ? 3 : 0);
  return true;
}

std::optional<WeakForm> VerbForm(const progress::Item& item, const base::Lexicon& lexicon,
                                 base::Language language, std::string_view mark) {
  int conjugation = 0;
  WeakForm form;
  form.item = item;
  if (!ReadNumber(item.paradigm, conjugation) || !ReadVerbCell(item.cell, form.tense, form.person)) {
    return std::nullopt;
  }
  const int slot = paradigm::VerbSlot(form.tense, form.person);
  if (const auto group = paradigm::LexiconGroupOf(conjugation)) {
    for (int position = 1; position <= lexicon.Count(*group); ++position) {
      const base::VerbEntry& entry = lexicon.Verb(*group, position);
      if (progress::WithoutColons(paradigm::ConjugateVerb(entry, conjugation, ":").infinitive) !=
          item.word) {
        continue;
      }
      const paradigm::ConjugatedVerb verb = paradigm::ConjugateVerb(entry, conjugation, mark);
      form.word = verb.infinitive;
      form.gloss = verb.gloss_base.empty() ? "" : "to " + verb.gloss_base;
      form.expected = verb.forms[slot];
      if (form.expected.empty()) return std::nullopt;
      return form;
    }
    return std::nullopt;
  }
  if (conjugation < paradigm::kEsse || conjugation > paradigm::kFerre) return std::nullopt;
  // The irregular verbs are built in: they never leave the lexicon.
  paradigm::ConjugationTables marked;
  paradigm::BuildIrregularVerbs(marked, language, ":");
  if (progress::WithoutColons(marked.ConjInfinitive[conjugation]) != item.word) return std::nullopt;
  paradigm::ConjugationTables tables;
  paradigm::BuildIrregularVerbs(tables, language, mark);
  form.word = tables.ConjInfinitive[conjugation];
  form.expected = tables.Form(conjugation, form.tense, form.person);
  if (form.expected.empty()) return std::nullopt;
  return form;
}

// "c5.gen.sg" in group 4 → column 5, the second of its group.
std::optional<WeakForm> PronounForm(const progress::Item& item, std::string_view mark) {
  WeakForm form;
  form.item = item;
  int group = 0;
  int column = 0;
  const std::string_view cell = item.cell;
  const std::size_t dot = cell.find('.');
  if (!ReadNumber(item.paradigm, group) || cell.empty() || cell[0] != 'c' ||
      dot == std::string_view::npos || !ReadNumber(cell.substr(1, dot - 1), column) ||
      std::find(paradigm::kPronounGroupBases.begin(), paradigm::kPronounGroupBases.end(), group) ==
          paradigm::kPronounGroupBases.end() ||
      column < group || column > group + 2 ||
      !ReadCaseCell(cell.substr(dot + 1), form.case_index, form.number)) {
    return std::nullopt;
  }
  paradigm::PronounTables tables;
  paradigm::BuildPronounTable(tables, mark);
  form.pronoun_group = group;
  form.pronoun_column = column - group;
  form.word = tables.PronounForms[group][1];
  form.expected = tables.PronounForms[column][form.number * 5 + form.case_index + 1];
  if (form.expected.empty()) return std::nullopt;
  return form;
}

}  // namespace

std::optional<WeakForm> BuildWeakForm(const progress::Item& item, const base::Lexicon& lexicon,
                                      base::Language language, std::string_view mark) {
  switch (item.exercise) {
    case progress::Exercise::kDeclension:
      return NounForm(item, lexicon, language, mark);
    case progress::Exercise::kConjugation:
      return VerbForm(item, lexicon, language, mark);
    case progress::Exercise::kPronouns:
      return PronounForm(item, mark);
    default:
      return std::nullopt;
  }
}

std::vector<WeakForm> WeakPass(const std::vector<progress::ItemHistory>& histories,
                               const base::Lexicon& lexicon, base::Language language,
                               std::string_view mark, progress::UtcSeconds now,
                               base::Random& random) {
  const auto live = [&](const progress::Item& item) {
    return BuildWeakForm(item, lexicon, language, mark).has_value();
  };
  std::vector<WeakForm> pass;
  for (std::size_t index : progress::DrawWeakItems(histories, live, now, random)) {
    if (auto form = BuildWeakForm(histories[index].item, lexicon, language, mark)) {
      pass.push_back(std::move(*form));
    }
  }
  return pass;
}

}  // namespace verbarium::drills

namespace verbarium::drills {
namespace {

// Each row: objectName, as designed, then English, Spanish, German, French, Latin, Italian.
// clang-format off
constexpr ui::CaptionRow kRows[] = {
    {"WeakForms", kWeakFormsDesigned, kWeakFormsRowTexts},
    {"WeakOK", "&OK", {"&OK", "&Si", "&OK", "&OK", "&Ita", "&OK"}},
    {"WeakQuit", "&Quit", {"&Quit", "&Salir", "&Beenden", "&Quitter", "&Exi", "&Esci"}},
    {"WeakNothing", "You have missed no form yet: there is nothing to practise.",
     {"You have missed no form yet: there is nothing to practise.",
      "Todavía no has fallado ninguna forma: no hay nada que practicar.",
      "Du hast noch keine Form verfehlt: es gibt nichts zu üben.",
      "Vous n'avez encore manqué aucune forme : il n'y a rien à réviser.",
      "Nullam formam adhuc erravisti: nihil est quod exerceas.",
      "Non hai ancora sbagliato nessuna forma: non c'è niente da ripassare."}},
};
// clang-format on

}  // namespace

const ui::CaptionTable kWeakFormsCaptions = {kRows, {}};

std::string_view WeakFormsRowCaption(base::Language language) {
  return ui::CaptionText(kWeakFormsCaptions, "WeakForms", language).value_or("My Weak Forms");
}

WeakFormsDrill::WeakFormsDrill(std::vector<WeakForm> forms)
    : forms_(std::move(forms)), queue_(forms_.size()) {
  current_ = queue_.Current().value_or(0);
}

Verdict WeakFormsDrill::Judge(std::string_view entry) {
  return JudgeOnce(entry, AskedAnswer(), verdict_given_);
}

bool WeakFormsDrill::AfterVerdict(bool right) {
  if (state() != DrillState::kJudging) return Done();
  queue_.Answer(right);
  verdict_given_ = false;
  if (const auto next = queue_.Current()) current_ = *next;
  MoveOn(queue_.Done() ? DrillState::kDone : DrillState::kAsking);
  return queue_.Done();
}

std::string WeakFormSlotName(const WeakForm& form, base::Language language) {
  if (form.tense > 0) {
    std::string tense = paradigm::TenseNameFor(language, form.tense);
    if (tense.empty()) tense = paradigm::TenseNameFor(base::Language::English, form.tense);
    return PersonBoxName(form.person, language) + ", " + tense;
  }
  if (form.pronoun_group > 0) {
    return PronounBoxName(form.pronoun_group, form.pronoun_column, form.case_index, form.number,
                          language);
  }
  return CaseBoxName(form.case_index, form.number, language);
}

}  // namespace verbarium::drills
