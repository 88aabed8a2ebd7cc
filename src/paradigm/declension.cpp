#include "paradigm/declension.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "paradigm/marks.h"
#include "paradigm/noun_stems.h"

namespace verbarium::paradigm {
namespace {

using base::Language;

// The case endings, one row per slot, one column per class 1..9 (column 0 unused);
// every ":" stands for the mark and "" is the empty ending.
using EndingColumns = std::array<const char*, kNounClassRows>;
constexpr std::array<EndingColumns, kCaseSlots> kNounEndingTable = {{
    //       1        2        3         4        5       6       7        8      9
    {"", "a", "us", "er", "um", "us", "u:", "e:s", "", ""},                        // N sg
    {"", "ae", "i:", "ri:", "i:", "u:s", "u:s", "e:i:", "is", "is"},               // G sg
    {"", "ae", "o:", "ro:", "o:", "ui:", "u:", "e:i:", "i:", "i:"},                // D sg
    {"", "am", "um", "rum", "um", "um", "u:", "em", "em", ""},                     // A sg
    {"", "a:", "o:", "ro:", "o:", "u:", "u:", "e:", "e", "e"},                     // Ab sg
    {"", "ae", "i:", "ri:", "a", "u:s", "ua", "e:s", "e:s", "a"},                  // N pl
    {"", "a:rum", "o:rum", "ro:rum", "o:rum", "uum", "uum", "e:rum", "um", "um"},  // G pl
    {"", "i:s", "i:s", "ri:s", "i:s", "ibus", "ibus", "e:bus", "ibus", "ibus"},    // D pl
    {"", "a:s", "o:s", "ro:s", "a", "u:s", "ua", "e:s", "e:s", "a"},               // A pl
    {"", "i:s", "i:s", "ri:s", "i:s", "ibus", "ibus", "e:bus", "ibus", "ibus"},    // Ab pl
}};

// Endings that replace the table's for particular noun positions.
struct EndingOverride {
  int slot;
  const char* ending;
};
// Class 1, position 8 (dea, filia).
constexpr std::array<EndingOverride, 2> kFirstAbusEndings = {{{7, "a:bus"}, {9, "a:bus"}}};
constexpr int kFirstAbusPosition = 8;
// Class 9, positions 4 and 5 (mare, animal).
constexpr std::array<EndingOverride, 4> kNeuterIStemEndings = {
    {{4, "i:"}, {5, "ia"}, {6, "ium"}, {8, "ia"}}};
bool IsNeuterIStemPosition(int position) { return position == 4 || position == 5; }

// Class 8 positions 6 to 9 hold nouns that do not decline on their two stems.
// A generator that keeps landing there must not hang the build.
constexpr int kMaxClass8Redraws = 1000;

constexpr PluralCells kAll = PluralCells::kAll;
constexpr std::array<BuiltInNoun, 5> kFourthMasculine = {{
    {"fru:ct", "us -us", " (m) = fruit", " (m) = fruto", " (m) = Obst", " (m)", kAll},
    {"man", "us -us", " (f) = hand", " (f) = mano", " (f) = Hand", " (f)", kAll},
    {"met", "us -us", " (m) = fear", " (m) = miedo", " (m) = Furcht", " (m)", kAll},
    {"pass", "us -us", " (m) = step", " (m) = paso", " (m) = Treppe", " (m)", kAll},
    {"vers", "us -us", " (m) = a verse", " (m) = verso", " (m) = ein Vers", " (m)", kAll},
}};
constexpr std::array<BuiltInNoun, 2> kFourthNeuter = {{
    {"corn", "u: -us", " (n) = horn", " (n) = cuerno", " (n) = Horn", " (n)", kAll},
    {"gen", "u: -us", " (n) = knee", " (n) = rodilla", " (n) = Knie", " (n)", kAll},
}};
// Only res and dies decline throughout; the others lack the plural cells classical
// Latin does not use (A&G 98.a).
constexpr PluralCells kNomAccPlural = PluralCells::kNominativeAccusative;
constexpr std::array<BuiltInNoun, 7> kFifth = {{
    {"r", "e:s", " (f) = thing", " (f) = cosa", " (f) = Ding, Sache", " (f)", kAll},
    {"di", "e:s", " (m) = day", " (m) = día", " (m) = Tag", " (m)", kAll},
    {"sp", "e:s", " (f) = hope", " (f) = esperanza", " (f) = Hoffnung", " (f)", kNomAccPlural},
    {"fid", "e:s", " (f) = faith", " (f) = fe", " (f) = Glaube", " (f)", PluralCells::kNone},
    {"speci", "e:s", " (f) = sight; beauty", " (f) = visión, belleza", " (f) = Sicht, Schönheit",
     " (f)", kNomAccPlural},
    {"faci", "e:s", " (f) = face", " (f) = cara", " (f) = Gesicht", " (f)", kNomAccPlural},
    {"aci", "e:s", " (f) = sharp edge; line of battle", " (f) = filo", " (f) = Schärfe", " (f)",
     kNomAccPlural},
}};
// After a consonant the fifth declension's genitive and dative singular shorten their
// e: rei:, but die:i:.
constexpr std::array<EndingOverride, 2> kFifthAfterConsonant = {{{1, "ei:"}, {2, "ei:"}}};
constexpr std::array<int, 3> kObliquePluralSlots = {6, 7, 9};
constexpr std::array<int, 5> kPluralSlots = {5, 6, 7, 8, 9};
// The built-in stems written over the stem list of class 6: the list's first five.
constexpr int kFourthNeuterStemEntries = 5;

// Titles: English (also French and Italian), Spanish, German, Latin.
struct TitleRow {
  const char* english;
  const char* spanish;
  const char* german;
  const char* latin;
};
constexpr const char* kFirstTitleFrench = "Première Déclenaison:";
constexpr std::array<TitleRow, kNounClassRows> kTitles = {{
    {"", "", "", ""},
    {"First Declension:", "Primera declinación:", "1. Deklination:", "Prima Declinatio:"},
    {"Second Declension:", "Segunda declinación:", "2. Deklination:", "Secunda Declinatio:"},
    {"Second Declension:", "Segunda declinación:", "2. Deklination:", "Secunda Declinatio:"},
    {"Second Declension:", "Segunda declinación:", "2. Deklination:", "Secunda Declinatio:"},
    {"Fourth Declension:", "Cuarta declinación:", "4. Deklination:", "Quarta Declinatio:"},
    {"Fourth Declension:", "Cuarta declinación:", "4. Deklination:", "Quarta Declinatio:"},
    {"Fifth Declension:", "Quinta declinación:", "5. Deklination:", "Quinta Declinatio:"},
    {"Third Declension:", "Tercera declinación:", "3. Deklination:", "Tertia Declinatio:"},
    {"Third Declension:", "Tercera declinación:", "3. Deklination:", "Tertia Declinatio:"},
}};
constexpr TitleRow kNeuterIStemTitle = {
    "Third Declension (i-stem):", "Tercera Declinación (temas en -i):", "3. Deklination (i-Stamm):",
    "Tertia Declinatio (i-radix):"};

// What a lexicon noun's gloss line puts between its stem and the gender.
// Classes 1 and 4 leave a blank before the one that opens the gender.
constexpr std::array<const char*, kNounClassRows> kLineBodies = {"", "a", "us", "er", "um",
                                                                 "", "",   "",   "",   ""};

bool IsBuiltInClass(int noun_class) { return noun_class >= 5 && noun_class <= 7; }

bool EndsInConsonant(std::string_view stem) {
  const std::size_t last = stem.find_last_not_of(':');
  return last != std::string_view::npos &&
         std::string_view("aeiouy").find(stem[last]) == std::string_view::npos;
}

// The plural slots a built-in noun leaves empty.
std::span<const int> MissingPluralSlots(PluralCells plural) {
  switch (plural) {
    case PluralCells::kAll:
      break;
    case PluralCells::kNominativeAccusative:
      return kObliquePluralSlots;
    case PluralCells::kNone:
      return kPluralSlots;
  }
  return {};
}
// The built-in nouns' glosses and the class titles have no French texts (but the first
// declension's title).
constexpr base::LanguageColumns kNoFrenchColumns = {.french = base::TextColumn::English,
                                                        .unknown = base::TextColumn::Keep};

const char* BuiltInGloss(const BuiltInNoun& noun, Language language) {
  switch (kNoFrenchColumns.For(language)) {
    case base::TextColumn::English:
      return noun.english;
    case base::TextColumn::Spanish:
      return noun.spanish;
    case base::TextColumn::German:
      return noun.german;
    case base::TextColumn::Latin:
      return noun.latin;
    default:
      return nullptr;
  }
}

// The translation a lexicon noun's line shows in `language`; Latin shows none.
constexpr base::LanguageColumns kTranslationColumns = {.latin = base::TextColumn::Keep,
                                                       .unknown = base::TextColumn::Keep};

const std::string* LexiconTranslation(const base::NounEntry& noun, Language language) {
  switch (kTranslationColumns.For(language)) {
    case base::TextColumn::English:
      return &noun.EnglNTrans;
    case base::TextColumn::French:
      return &noun.FrenNTrans;
    case base::TextColumn::Spanish:
      return &noun.SpanNTrans;
    case base::TextColumn::German:
      return &noun.GermNTrans;
    default:
      return nullptr;
  }
}

// The built-in noun at `position` of a built-in class; nullptr outside its list.
const BuiltInNoun* BuiltInNounAt(int noun_class, int position) {
  const BuiltInNounList list = BuiltInNouns(noun_class);
  if (position < 1 || position > list.count) return nullptr;
  return &list.nouns[position - 1];
}

// A built-in noun's gloss line; none in a language without glosses (an unknown one).
std::optional<std::string> BuiltInLine(const BuiltInNoun& noun, const std::string& stem,
                                       Language language, std::string_view mark) {
  if (const char* gloss = BuiltInGloss(noun, language)) {
    return stem + WithVowelMark(noun.line_body, mark) + gloss;
  }
  return std::nullopt;
}

// A lexicon noun's gloss line; none in an unknown language.
std::optional<std::string> LexiconLine(const base::NounEntry& noun, int noun_class,
                                       Language language) {
  if (language == Language::Unknown) return std::nullopt;
  std::string line = noun.MainStem + kLineBodies[noun_class] + " (" + noun.Gender + ")";
  if (const std::string* translation = LexiconTranslation(noun, language)) {
    line += " = " + *translation;
  }
  return line;
}

// Gloss lines and stem list of a built-in class; a language without glosses keeps the
// lines it had.
void BuildBuiltInClass(DeclensionTables& tables, int noun_class, Language language,
                       std::string_view mark) {
  const BuiltInNounList list = BuiltInNouns(noun_class);
  auto& stems = tables.BuiltInStems[noun_class];
  if (noun_class == 6) {
    std::fill(stems.begin() + 1, stems.begin() + 1 + kFourthNeuterStemEntries, std::string());
  }
  for (int position = 1; position <= list.count; ++position) {
    const BuiltInNoun& noun = list.nouns[position - 1];
    stems[position] = WithVowelMark(noun.stem, mark);
    if (auto line = BuiltInLine(noun, stems[position], language, mark)) {
      tables.TransGendLines[noun_class][position] = std::move(*line);
    }
  }
}

// Gloss lines of the lexicon nouns 1..count of a class in `language`.
void BuildLexiconLines(DeclensionTables& tables, const base::Lexicon& lexicon, int noun_class,
                       int count, Language language) {
  for (int position = 1; position <= count; ++position) {
    if (auto line = LexiconLine(lexicon.Nouns[noun_class][position], noun_class, language)) {
      tables.TransGendLines[noun_class][position] = std::move(*line);
    }
  }
}

int DrawPosition(base::Random& random, int noun_class, int count) {
  int position = random.DrawPosition(count);
  if (noun_class == 8) {
    for (int redraw = 0; !IsAskedPosition(8, position); ++redraw) {
      if (redraw == kMaxClass8Redraws) return 1;
      position = random.DrawPosition(count);
    }
  }
  return position;
}

template <std::size_t N>
void ApplyOverrides(CaseRow& endings, const std::array<EndingOverride, N>& overrides,
                    std::string_view mark) {
  for (const EndingOverride& o : overrides) endings[o.slot] = WithVowelMark(o.ending, mark);
}

// Whether slot `slot` of class `noun_class` is built on the secondary stem.
bool UsesSecondaryStem(int noun_class, int slot) {
  return slot != 0 && (noun_class == 8 || (noun_class == 9 && slot != 3));
}

}  // namespace

int NounDrawCount(const base::Lexicon& lexicon, int noun_class) {
  if (noun_class == 5) return BuiltInNouns(5).count;
  const int count =
      std::clamp<int>(lexicon.NounCount[noun_class], 0, base::Lexicon::NounCapacity(noun_class));
  if (IsBuiltInClass(noun_class)) return std::min(count, BuiltInNouns(noun_class).count);
  return count;
}

bool IsAskedPosition(int noun_class, int position) {
  return noun_class != 8 || position < 6 || position > 9;
}

BuiltInNounList BuiltInNouns(int noun_class) {
  switch (noun_class) {
    case 5:
      return {kFourthMasculine.data(), static_cast<int>(kFourthMasculine.size())};
    case 6:
      return {kFourthNeuter.data(), static_cast<int>(kFourthNeuter.size())};
    case 7:
      return {kFifth.data(), static_cast<int>(kFifth.size())};
    default:
      return {};
  }
}

const char* DeclensionTitleFor(int noun_class, bool i_stem, Language language) {
  if (noun_class < 1 || noun_class > 9) return nullptr;
  const TitleRow& row = (noun_class == 9 && i_stem) ? kNeuterIStemTitle : kTitles[noun_class];
  if (language == Language::French && noun_class == 1) return kFirstTitleFrench;
  switch (kNoFrenchColumns.For(language)) {
    case base::TextColumn::English:
      return row.english;
    case base::TextColumn::Spanish:
      return row.spanish;
    case base::TextColumn::German:
      return row.german;
    case base::TextColumn::Latin:
      return row.latin;
    default:
      return nullptr;
  }
}

DeclinedNoun DeclineNoun(const base::NounEntry* entry, int noun_class, int position,
                         Language language, std::string_view mark) {
  DeclinedNoun noun;
  if (noun_class < 1 || noun_class >= kNounClassRows) return noun;
  for (int slot = 0; slot < kCaseSlots; ++slot) {
    noun.endings[slot] = WithVowelMark(kNounEndingTable[slot][noun_class], mark);
  }
  const bool i_stem = noun_class == 9 && IsNeuterIStemPosition(position);
  noun.title = DeclensionTitleFor(noun_class, i_stem, language);

  if (IsBuiltInClass(noun_class)) {
    if (const BuiltInNoun* built_in = BuiltInNounAt(noun_class, position)) {
      noun.main_stem = WithVowelMark(built_in->stem, mark);
      noun.gloss_line = BuiltInLine(*built_in, noun.main_stem, language, mark);
    }
  } else if (entry != nullptr) {
    noun.main_stem = entry->MainStem;
    if (noun_class == 8) noun.secondary_stem = entry->SecondaryStem;
    noun.gloss_line = LexiconLine(*entry, noun_class, language);
  }
  if (noun_class == 9) noun.secondary_stem = Class9ObliqueStem(noun.main_stem, mark);

  if (noun_class == 1 && position == kFirstAbusPosition) {
    ApplyOverrides(noun.endings, kFirstAbusEndings, mark);
  }
  if (i_stem) ApplyOverrides(noun.endings, kNeuterIStemEndings, mark);
  if (noun_class == 7 && EndsInConsonant(noun.main_stem)) {
    ApplyOverrides(noun.endings, kFifthAfterConsonant, mark);
  }

  for (int slot = 0; slot < kCaseSlots; ++slot) {
    const std::string& stem =
        UsesSecondaryStem(noun_class, slot) ? noun.secondary_stem : noun.main_stem;
    noun.forms[slot] = stem + noun.endings[slot];
  }
  if (const BuiltInNoun* built_in = BuiltInNounAt(noun_class, position)) {
    for (int slot : MissingPluralSlots(built_in->plural)) {
      noun.endings[slot].clear();
      noun.forms[slot].clear();
    }
  }
  return noun;
}

void BuildDeclensionTable(DeclensionTables& tables, const base::Lexicon& lexicon, Language language,
                          std::string_view mark, base::Random& random) {
  for (int c : kDeclensionBuildOrder) {
    if (IsBuiltInClass(c)) {
      BuildBuiltInClass(tables, c, language, mark);
    } else {
      const int lexicon_count =
          std::clamp<int>(lexicon.NounCount[c], 0, base::Lexicon::NounCapacity(c));
      BuildLexiconLines(tables, lexicon, c, lexicon_count, language);
    }

    const int position = DrawPosition(random, c, NounDrawCount(lexicon, c));
    tables.NounPosition[c] = position;
    DeclinedNoun noun = DeclineNoun(&lexicon.Nouns[c][position], c, position, language, mark);
    if (noun.title != nullptr) tables.DeclensionTitles[c] = noun.title;
    tables.NounEndings[c] = std::move(noun.endings);
    tables.NounForms[c] = std::move(noun.forms);
    tables.MainStem[c] = std::move(noun.main_stem);
    if (c == 8 || c == 9) tables.SecondaryStem[c] = std::move(noun.secondary_stem);
    // The line of the drawn position as this build left it: an empty class keeps the
    // line its position had.
    tables.NounTransGend[c] = tables.TransGendLines[c][position];
  }
}

}  // namespace verbarium::paradigm
