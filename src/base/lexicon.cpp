#include "base/lexicon.h"

#include <algorithm>
#include <fstream>

namespace verbarium::base {
namespace {

constexpr const char* kVerbClassNames[kVerbClassCount] = {"First", "Second", "Third", "ThirdIo",
                                                          "Fourth"};

// Reads a class count, clamped to `capacity`. Returns the number of entries to read
// and whether reading may go on past them.
struct CountRead {
  int entries = 0;
  bool over_capacity = false;
};

bool ReadCount(FieldReader& reader, const std::string& field, int capacity, std::int16_t& count,
               CountRead& result) {
  std::int16_t read = 0;
  if (!reader.ReadInt16(field, &read)) return false;
  result.over_capacity = read > capacity;
  count = static_cast<std::int16_t>(std::min<int>(read, capacity));
  result.entries = std::max<int>(count, 0);
  return true;
}

}  // namespace

const char* VerbClassName(VerbClass verb_class) {
  return kVerbClassNames[static_cast<int>(verb_class)];
}

void StripOutColons(std::string& text, bool show_vowel_length) {
  if (show_vowel_length) return;
  const std::size_t length = text.size();
  for (std::size_t p = 0; p < length; ++p) {
    if (p < text.size() && text[p] == ':') text.erase(p, 1);
  }
}

LexiconReadResult ReadVerbLexiconText(FieldReader& reader, bool show, Lexicon& lexicon) {
  reader.Skip("title line");
  for (int c = 0; c < kVerbClassCount && !reader.failed(); ++c) {
    const std::string name = kVerbClassNames[c];
    if (c > 0) {
      reader.Skip("separator before " + name + " verbs");
      reader.Skip("separator before " + name + " verbs");
    }
    CountRead count;
    if (!ReadCount(reader, "count of " + name + " verbs", Lexicon::kVerbCapacity,
                   lexicon.VerbCount[c], count)) {
      break;
    }
    for (int i = 1; i <= count.entries && !reader.failed(); ++i) {
      VerbEntry& v = lexicon.Verbs[c][i];
      const std::string where = name + " verb " + std::to_string(i) + ", field ";
      if (reader.ReadText(where + "PresentStem", &v.PresentStem)) {
        StripOutColons(v.PresentStem, show);
      }
      if (reader.ReadText(where + "ParticipleStem", &v.ParticipleStem)) {
        StripOutColons(v.ParticipleStem, show);
      }
      if (reader.ReadText(where + "PerfectStem", &v.PerfectStem)) {
        StripOutColons(v.PerfectStem, show);
      }
      reader.ReadText(where + "EnglPresent", &v.EnglPresent);
      reader.ReadText(where + "EnglPast", &v.EnglPast);
      reader.ReadText(where + "EnglPastParticiple", &v.EnglPastParticiple);
      reader.ReadText(where + "EnglPresentParticiple", &v.EnglPresentParticiple);
    }
    if (count.over_capacity && !reader.failed()) {
      reader.Fail(name + " verb " + std::to_string(Lexicon::kVerbCapacity + 1),
                  "more than 15 verbs in a class");
    }
  }
  return reader.failure();
}

LexiconReadResult ReadNounLexiconText(FieldReader& reader, bool show, Lexicon& lexicon) {
  // Sections in file order; class 4 follows class 3 without separators.
  struct Section {
    int noun_class;
    bool separators;
  };
  constexpr Section kSections[] = {{1, false}, {2, true}, {8, true}, {3, true},
                                   {4, false}, {9, true}, {6, true}, {7, true}};
  bool first = true;
  for (const Section& section : kSections) {
    if (reader.failed()) break;
    const int k = section.noun_class;
    const std::string name = "class " + std::to_string(k);
    if (first) {
      reader.Skip("title line");
      first = false;
    } else if (section.separators) {
      reader.Skip("separator before " + name);
      reader.Skip("separator before " + name);
    }
    CountRead count;
    if (!ReadCount(reader, "count of " + name, Lexicon::NounCapacity(k), lexicon.NounCount[k],
                   count)) {
      break;
    }
    for (int i = 1; i <= count.entries && !reader.failed(); ++i) {
      NounEntry& n = lexicon.Nouns[k][i];
      const std::string where = "noun " + std::to_string(i) + " of " + name + ", field ";
      reader.ReadText(where + "Gender", &n.Gender);
      if (reader.ReadText(where + "MainStem", &n.MainStem)) StripOutColons(n.MainStem, show);
      if (k == 8 && reader.ReadText(where + "SecondaryStem", &n.SecondaryStem)) {
        StripOutColons(n.SecondaryStem, show);
      }
      reader.ReadText(where + "EnglNTrans", &n.EnglNTrans);
      reader.ReadText(where + "SpanNTrans", &n.SpanNTrans);
      reader.ReadText(where + "FrenNTrans", &n.FrenNTrans);
      reader.ReadText(where + "GermNTrans", &n.GermNTrans);
    }
    if (count.over_capacity && !reader.failed()) {
      const int capacity = Lexicon::NounCapacity(k);
      reader.Fail("noun " + std::to_string(capacity + 1) + " of " + name,
                  "more than " + std::to_string(capacity) + " nouns in " + name);
    }
  }
  return reader.failure();
}

LexiconReadResult ReadVerbLexicon(const std::filesystem::path& path, bool show,
                                  Lexicon& lexicon) {
  FieldReader reader = FieldReader::FromFile(path);
  if (reader.failed()) return reader.failure();
  return ReadVerbLexiconText(reader, show, lexicon);
}

LexiconReadResult ReadNounLexicon(const std::filesystem::path& path, bool show,
                                  Lexicon& lexicon) {
  FieldReader reader = FieldReader::FromFile(path);
  if (reader.failed()) return reader.failure();
  return ReadNounLexiconText(reader, show, lexicon);
}

}  // namespace verbarium::base
