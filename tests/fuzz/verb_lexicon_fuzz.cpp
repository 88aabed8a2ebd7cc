// verbs.cfg: the reader keeps to the capacities, says where it stopped in a message of
// bounded size, touches nothing past a class's count, and reading with vowel length
// hidden is reading it shown and then stripping the colons.
#include "base/field_reader.h"
#include "base/lexicon.h"
#include "base/text_codec.h"
#include "fuzz_check.h"

using namespace verbarium;
using base::Lexicon;

namespace {

void CheckFailure(const base::LexiconReadResult& failure, const std::string& text) {
  if (!failure) return;
  FUZZ_CHECK(!failure->unopened);
  FUZZ_CHECK(failure->line >= 1);
  // Lines end at CR LF, lone LF or lone CR; the failing field starts on one of them.
  std::size_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  FUZZ_CHECK(static_cast<std::size_t>(failure->line) <= lines);
  FUZZ_CHECK(failure->reason.size() < 400);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = base::DecodeWindows1252(fuzz::Bytes(data, size));

  Lexicon shown;
  base::FieldReader shown_reader(text);
  const base::LexiconReadResult shown_failure =
      base::ReadVerbLexiconText(shown_reader, true, shown);
  CheckFailure(shown_failure, text);

  Lexicon hidden;
  base::FieldReader hidden_reader(text);
  const base::LexiconReadResult hidden_failure =
      base::ReadVerbLexiconText(hidden_reader, false, hidden);
  FUZZ_CHECK(shown_failure.has_value() == hidden_failure.has_value());
  FUZZ_CHECK(shown.VerbCount == hidden.VerbCount);

  for (int c = 0; c < base::kVerbClassCount; ++c) {
    FUZZ_CHECK(shown.VerbCount[c] <= Lexicon::kVerbCapacity);
    const int count = std::max<int>(shown.VerbCount[c], 0);
    for (int i = 0; i <= Lexicon::kVerbCapacity; ++i) {
      const base::VerbEntry& s = shown.Verbs[c][i];
      const base::VerbEntry& h = hidden.Verbs[c][i];
      if (i == 0 || i > count) {
        // Slot 0 and entries past the count keep what they held: nothing.
        FUZZ_CHECK(s.PresentStem.empty() && s.ParticipleStem.empty() && s.PerfectStem.empty() &&
                   s.EnglPresent.empty() && s.EnglPresentParticiple.empty());
        continue;
      }
      for (auto [marked, stripped] :
           {std::pair{s.PresentStem, h.PresentStem}, std::pair{s.ParticipleStem, h.ParticipleStem},
            std::pair{s.PerfectStem, h.PerfectStem}}) {
        base::StripOutColons(marked, false);
        FUZZ_CHECK(marked == stripped);
      }
      FUZZ_CHECK(s.EnglPresent == h.EnglPresent && s.EnglPast == h.EnglPast &&
                 s.EnglPastParticiple == h.EnglPastParticiple &&
                 s.EnglPresentParticiple == h.EnglPresentParticiple);
    }
  }
  return 0;
}
