// nouns.cfg: the reader keeps to the capacities (10 in class 8, 20 elsewhere, none in
// class 5), fills SecondaryStem for class 8 only, touches nothing past a count, and
// reading with vowel length hidden is reading it shown and then stripping the colons.
#include "base/field_reader.h"
#include "base/lexicon.h"
#include "base/text_codec.h"
#include "fuzz_check.h"

using namespace verbarium;
using base::Lexicon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = base::DecodeWindows1252(fuzz::Bytes(data, size));

  Lexicon shown;
  base::FieldReader shown_reader(text);
  const base::LexiconReadResult shown_failure =
      base::ReadNounLexiconText(shown_reader, true, shown);
  if (shown_failure) {
    FUZZ_CHECK(shown_failure->line >= 1);
    FUZZ_CHECK(shown_failure->reason.size() < 400);
  }
  Lexicon hidden;
  base::FieldReader hidden_reader(text);
  const base::LexiconReadResult hidden_failure =
      base::ReadNounLexiconText(hidden_reader, false, hidden);
  FUZZ_CHECK(shown_failure.has_value() == hidden_failure.has_value());
  FUZZ_CHECK(shown.NounCount == hidden.NounCount);
  FUZZ_CHECK(shown.NounCount[0] == 0 && shown.NounCount[5] == 0);
  for (int c = 0; c < base::kVerbClassCount; ++c) FUZZ_CHECK(shown.VerbCount[c] == 0);

  for (int k = 1; k <= 9; ++k) {
    FUZZ_CHECK(shown.NounCount[k] <= Lexicon::NounCapacity(k));
    const int count = std::max<int>(shown.NounCount[k], 0);
    for (int i = 0; i <= Lexicon::kNounCapacity; ++i) {
      const base::NounEntry& s = shown.Nouns[k][i];
      const base::NounEntry& h = hidden.Nouns[k][i];
      if (i == 0 || i > count) {
        FUZZ_CHECK(s.Gender.empty() && s.MainStem.empty() && s.SecondaryStem.empty() &&
                   s.EnglNTrans.empty() && s.GermNTrans.empty());
        continue;
      }
      if (k != 8) FUZZ_CHECK(s.SecondaryStem.empty());
      std::string main = s.MainStem;
      std::string secondary = s.SecondaryStem;
      base::StripOutColons(main, false);
      base::StripOutColons(secondary, false);
      FUZZ_CHECK(main == h.MainStem && secondary == h.SecondaryStem);
      FUZZ_CHECK(s.Gender == h.Gender && s.EnglNTrans == h.EnglNTrans &&
                 s.SpanNTrans == h.SpanNTrans && s.FrenNTrans == h.FrenNTrans &&
                 s.GermNTrans == h.GermNTrans);
    }
  }
  return 0;
}
