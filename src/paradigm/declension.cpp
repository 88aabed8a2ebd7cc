#include "paradigm/declension.h"

#include <algorithm>
#include <string_view>

#include "base/app_state.h"
#include "paradigm/conjugation.h"
#include "paradigm/noun_stems.h"

namespace verbarium::paradigm {
namespace {

using base::Language;

// The case endings, one row per slot, one column per class 1..9 (column 0 unused);
// every ":" stands for VowelMark and "" is the empty ending.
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

constexpr std::array<BuiltInNoun, 5> kFourthMasculine = {{
    {"fru:ct", "us -us", " (m) = fruit", " (m) = fruto", " (m) = Obst", " (m)"},
    {"man", "us -us", " (f) = hand", " (f) = mano", " (f) = Hand", " (f)"},
    {"met", "us -us", " (m) = fear", " (m) = miedo", " (m) = Furcht", " (m)"},
    {"pass", "us -us", " (m) = step", " (m) = paso", " (m) = Treppe", " (m)"},
    {"vers", "us -us", " (m) = a verse", " (m) = verso", " (m) = ein Vers", " (m)"},
}};
constexpr std::array<BuiltInNoun, 2> kFourthNeuter = {{
    {"corn", "u -us", " (n) = horn", " (n) = cuerno", " (n) = Horn", " (n)"},
    {"gen", "u -us", " (n) = knee", " (n) = rodilla", " (n) = Knie", " (n)"},
}};
constexpr std::array<BuiltInNoun, 7> kFifth = {{
    {"r", "es", " (f) = thing", " (f) = cosa", " (f) = Ding, Sache", " (f)"},
    {"di", "es", " (f) = day", " (f) = día", " (f) = Tag", " (f)"},
    {"sp", "es", " (f) = hope", " (f) = esperanza", " (f) = Hoffnung", " (f)"},
    {"fid", "es", " (f) = faith", " (f) = fe", " (f) = Glaube", " (f)"},
    {"speci", "es", " (f) = sight; beauty", " (f) = visión, belleza", " (f) = Sicht, Schönheit",
     " (f)"},
    {"qui", "es", " (f) = quiet", " (f) = quietud", " (f) = Ruhe", " (f)"},
    {"requi", "es", " (f) = rest", " (f) = descanso", " (f) = Rast", " (f)"},
}};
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
constexpr std::array<const char*, kNounClassRows> kLineBodies = {"", "a ", "us", "er", "um ",
                                                                 "", "",   "",   "",   ""};

bool IsBuiltInClass(int noun_class) { return noun_class >= 5 && noun_class <= 7; }

const char* BuiltInGloss(const BuiltInNoun& noun, Language language) {
  switch (language) {
    case Language::English:
    case Language::French:
    case Language::Italian:
      return noun.english;
    case Language::Spanish:
      return noun.spanish;
    case Language::German:
      return noun.german;
    case Language::Latin:
      return noun.latin;
    case Language::Unknown:
      break;
  }
  return nullptr;
}

// The translation a lexicon noun's line shows in `language`; Latin shows none.
const std::string* LexiconTranslation(const base::NounEntry& noun, Language language) {
  switch (language) {
    case Language::English:
    case Language::Italian:
      return &noun.EnglNTrans;
    case Language::French:
      return &noun.FrenNTrans;
    case Language::Spanish:
      return &noun.SpanNTrans;
    case Language::German:
      return &noun.GermNTrans;
    case Language::Latin:
    case Language::Unknown:
      break;
  }
  return nullptr;
}

// Gloss lines and stem list of a built-in class; a language without glosses (an
// unknown one) keeps the lines it had.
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
    if (const char* gloss = BuiltInGloss(noun, language)) {
      tables.TransGendLines[noun_class][position] = stems[position] + noun.line_body + gloss;
    }
  }
}

// Gloss lines of the lexicon nouns 1..count of a class in `language`.
void BuildLexiconLines(DeclensionTables& tables, const base::Lexicon& lexicon, int noun_class,
                       int count, Language language) {
  if (language == Language::Unknown) return;
  for (int position = 1; position <= count; ++position) {
    const base::NounEntry& noun = lexicon.Nouns[noun_class][position];
    std::string line = noun.MainStem + kLineBodies[noun_class] + " (" + noun.Gender + ")";
    if (const std::string* translation = LexiconTranslation(noun, language)) {
      line += " = " + *translation;
    }
    tables.TransGendLines[noun_class][position] = std::move(line);
  }
}

void SetTitle(DeclensionTables& tables, int noun_class, bool i_stem, Language language) {
  if (const char* title = DeclensionTitleFor(noun_class, i_stem, language)) {
    tables.DeclensionTitles[noun_class] = title;
  }
}

int DrawPosition(base::Random* random, int noun_class, int count) {
  if (random == nullptr) return 1;
  int position = random->DrawPosition(count);
  if (noun_class == 8) {
    for (int redraw = 0; !IsAskedPosition(8, position); ++redraw) {
      if (redraw == kMaxClass8Redraws) return 1;
      position = random->DrawPosition(count);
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
  switch (language) {
    case Language::French:
      if (noun_class == 1) return kFirstTitleFrench;
      return row.english;
    case Language::English:
    case Language::Italian:
      return row.english;
    case Language::Spanish:
      return row.spanish;
    case Language::German:
      return row.german;
    case Language::Latin:
      return row.latin;
    case Language::Unknown:
      break;
  }
  return nullptr;
}

void BuildDeclensionTable(base::AppState& state) {
  if (base::IsOn(state.settings.ShowVowelLength)) state.VowelMark = ":";
  const std::string_view mark = state.VowelMark;
  const Language language = base::LanguageOf(state.settings);
  const base::Lexicon& lexicon = state.lexicon;
  DeclensionTables& tables = state.declension;

  for (int c : kDeclensionBuildOrder) {
    CaseRow& endings = tables.NounEndings[c];
    for (int slot = 0; slot < kCaseSlots; ++slot) {
      endings[slot] = WithVowelMark(kNounEndingTable[slot][c], mark);
    }

    const int lexicon_count =
        std::clamp<int>(lexicon.NounCount[c], 0, base::Lexicon::NounCapacity(c));
    if (IsBuiltInClass(c)) {
      BuildBuiltInClass(tables, c, language, mark);
    } else {
      BuildLexiconLines(tables, lexicon, c, lexicon_count, language);
    }

    const int position = DrawPosition(state.random.get(), c, NounDrawCount(lexicon, c));
    tables.NounPosition[c] = position;
    const bool i_stem = c == 9 && IsNeuterIStemPosition(position);
    SetTitle(tables, c, i_stem, language);

    tables.MainStem[c] =
        IsBuiltInClass(c) ? tables.BuiltInStems[c][position] : lexicon.Nouns[c][position].MainStem;
    if (c == 8) {
      tables.SecondaryStem[c] = lexicon.Nouns[c][position].SecondaryStem;
    } else if (c == 9) {
      tables.SecondaryStem[c] = Class9ObliqueStem(tables.MainStem[c], mark);
    }
    tables.NounTransGend[c] = tables.TransGendLines[c][position];

    if (c == 1 && position == kFirstAbusPosition) ApplyOverrides(endings, kFirstAbusEndings, mark);
    if (i_stem) ApplyOverrides(endings, kNeuterIStemEndings, mark);
  }

  for (int c = 1; c < kNounClassRows; ++c) {
    for (int slot = 0; slot < kCaseSlots; ++slot) {
      const std::string& stem =
          UsesSecondaryStem(c, slot) ? tables.SecondaryStem[c] : tables.MainStem[c];
      tables.NounForms[c][slot] = stem + tables.NounEndings[c][slot];
    }
  }
}

}  // namespace verbarium::paradigm
