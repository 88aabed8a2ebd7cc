#include "drills/accessible_names.h"

#include <array>

#include "paradigm/grammar_terms.h"

namespace verbarium::drills {

namespace {

using ui::CaptionColumn;

// Each row: key, (unused), then English, Spanish, German, French, Latin.
// clang-format off
constexpr ui::CaptionRow kWordRows[] = {
    {"ShowAnswer", "", {"Show the answer", "Mostrar la respuesta", "Antwort zeigen", "Montrer la réponse", "Responsum ostende"}},
    {"ShowAnswer.description", "", {
        "Shows the expected answer in the asked box for the pause; ? or / typed in a box does the same",
        "Muestra la respuesta esperada durante la pausa; ? o / en una casilla hace lo mismo",
        "Zeigt die erwartete Antwort während der Pause; ? oder / im Feld tut dasselbe",
        "Montre la réponse attendue pendant la pause; ? ou / dans une case fait de même",
        "Responsum exspectatum per moram ostendit; ? aut / idem facit"}},
    {"QuizItem.description", "", {"Latin verb form", "forma verbal latina", "lateinische Verbform", "forme verbale latine", "forma verbi Latina"}},
    {"QuizBaseForm.description", "", {"infinitive", "infinitivo", "Infinitiv", "infinitif", "infinitivus"}},
    {"QuizYourAnswer.description", "", {"your answer", "tu respuesta", "Ihre Antwort", "votre réponse", "responsum tuum"}},
    {"QuizConjList", "", {"conjugation", "conjugación", "Konjugation", "conjugaison", "coniugatio"}},
    {"QuizTenseList", "", {"tense", "tiempo", "Zeitform", "temps", "tempus"}},
    {"AnswerBox.description", "", {
        "Type the form and press Enter",
        "Escriba la forma y pulse Intro",
        "Form eingeben und Eingabetaste drücken",
        "Tapez la forme et appuyez sur Entrée",
        "Formam scribe et Enter preme"}},
};
// clang-format on

namespace pd = paradigm;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

pd::Case CaseOf(int case_index) { return static_cast<pd::Case>(case_index + 1); }
pd::Number NumberOf(int number) { return number == 0 ? pd::Number::Singular : pd::Number::Plural; }

// The language whose grammar terms a column's names read.
base::Language LanguageOf(CaptionColumn column) {
  switch (column) {
    case CaptionColumn::Spanish:
      return base::Language::Spanish;
    case CaptionColumn::German:
      return base::Language::German;
    case CaptionColumn::French:
      return base::Language::French;
    case CaptionColumn::Latin:
      return base::Language::Latin;
    case CaptionColumn::English:
    case CaptionColumn::Keep:
    case CaptionColumn::Designed:
      break;
  }
  return base::Language::English;
}

// The grammar terms the keys "case0".."case4", "number0", "number1", "person1".."person6",
// "column.person1".."column.person3", "column.masculine", "column.feminine" and
// "column.neuter" name.
std::string TermWord(std::string_view key, base::Language language) {
  const auto digit = [&](std::size_t at) { return key.size() > at ? key[at] - '0' : -1; };
  if (key.starts_with("case") && key.size() == 5 && InRange(digit(4), 0, 4)) {
    return std::string(pd::Term(CaseOf(digit(4)), pd::TermForm::Word, language));
  }
  if (key.starts_with("number") && key.size() == 7 && InRange(digit(6), 0, 1)) {
    return std::string(pd::Term(NumberOf(digit(6)), pd::TermForm::Word, language));
  }
  if (key.starts_with("person") && key.size() == 7 && InRange(digit(6), 1, 6)) {
    return PersonBoxName(digit(6), language);
  }
  if (key.starts_with("column.person") && key.size() == 14 && InRange(digit(13), 1, 3)) {
    return std::string(pd::Term(static_cast<pd::Person>(digit(13)), pd::TermForm::Word, language));
  }
  if (key == "column.masculine")
    return std::string(pd::Term(pd::Gender::Masculine, pd::TermForm::Word, language));
  if (key == "column.feminine")
    return std::string(pd::Term(pd::Gender::Feminine, pd::TermForm::Word, language));
  if (key == "column.neuter")
    return std::string(pd::Term(pd::Gender::Neuter, pd::TermForm::Word, language));
  return {};
}

}  // namespace

const ui::CaptionTable kAccessibleWords = {kWordRows, {}};

CaptionColumn AccessibleColumn(const ui::CaptionTable& captions, base::Language language) {
  const CaptionColumn column = captions.columns.For(language);
  if (column == CaptionColumn::Keep || column == CaptionColumn::Designed) {
    return CaptionColumn::English;
  }
  return column;
}

std::string AccessibleWord(std::string_view key, CaptionColumn column) {
  if (std::string term = TermWord(key, LanguageOf(column)); !term.empty()) return term;
  for (const ui::CaptionRow& row : kWordRows) {
    if (row.name == key) {
      return std::string(row.In(column == CaptionColumn::Keep || column == CaptionColumn::Designed
                                    ? CaptionColumn::English
                                    : column));
    }
  }
  return {};
}

std::string CaseBoxName(int case_index, int number, base::Language language) {
  if (!InRange(case_index, 0, 4) || !InRange(number, 0, 1)) return {};
  return pd::CaseNumber(CaseOf(case_index), NumberOf(number), language);
}

std::string PersonBoxName(int person, base::Language language) {
  if (!InRange(person, 1, 6)) return {};
  return pd::PersonNumber(static_cast<pd::Person>((person - 1) % 3 + 1),
                          person <= 3 ? pd::Number::Singular : pd::Number::Plural, language);
}

std::string PronounBoxName(int group_base, int column, int case_index, int number,
                           base::Language language) {
  const std::string name = CaseBoxName(case_index, number, language);
  if (name.empty() || !InRange(column, 0, 2)) return {};
  const std::string_view column_name =
      group_base == 1 ? pd::Term(static_cast<pd::Person>(column + 1), pd::TermForm::Word, language)
                      : pd::Term(static_cast<pd::Gender>(column + 1), pd::TermForm::Word, language);
  return name + ", " + std::string(column_name);
}

std::string CaseBoxName(int case_index, int number, CaptionColumn column) {
  return CaseBoxName(case_index, number, LanguageOf(column));
}

std::string PersonBoxName(int person, CaptionColumn column) {
  return PersonBoxName(person, LanguageOf(column));
}

std::string PronounBoxName(int group_base, int column, int case_index, int number,
                           CaptionColumn caption_column) {
  return PronounBoxName(group_base, column, case_index, number, LanguageOf(caption_column));
}

}  // namespace verbarium::drills
