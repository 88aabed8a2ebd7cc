// CSV and TSV lists: the cards read have a word and a translation, one line each, no
// macrons (they became colons), no breves and no space around; written again with any of
// the three delimiters they read back as the same cards, with nothing skipped. The same
// for the tables of other programs (Anki's header lines, Quizlet's dashes, UTF-16).
#include "fuzz_check.h"
#include "vocab/csv_list.h"

using namespace verbarium;
using vocab::VocabRecord;

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

void CheckCards(const vocab::ImportedList& read, vocab::ListFormat format) {
  for (const VocabRecord& card : read.cards) {
    FUZZ_CHECK(!Blank(card.Word) && !Blank(card.Translation));
    for (const std::string* field : {&card.Word, &card.Translation, &card.Hint}) {
      FUZZ_CHECK(field->find_first_of("\r\n") == std::string::npos);
      FUZZ_CHECK(vocab::MacronsToColons(*field) == *field);
      FUZZ_CHECK(vocab::WithoutBreves(*field) == *field);
      FUZZ_CHECK(vocab::Trimmed(*field) == *field);
    }
  }
  for (const char delimiter : {',', ';', '\t'}) {
    const std::string written = vocab::FormatCsv(read.cards, delimiter);
    const vocab::CsvTable again = format == vocab::ListFormat::kUnknown
                                      ? vocab::ParseCsv(written)
                                      : vocab::ParseListTable(written, format);
    FUZZ_CHECK(again.delimiter == delimiter || read.cards.empty());
    const vocab::ImportedList back = vocab::CardsFromCsv(again, vocab::DefaultColumns(again));
    FUZZ_CHECK(back.skipped == 0);
    FUZZ_CHECK(back.cards == read.cards);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const vocab::CsvTable table = vocab::ParseCsv(bytes);
  CheckCards(vocab::CardsFromCsv(table, vocab::DefaultColumns(table)), vocab::ListFormat::kUnknown);
  // A .tsv is always cut at tabs, so only the tab-delimited copy reads back from one.
  const vocab::CsvTable other = vocab::ParseListTable(bytes, vocab::ListFormat::kCsv);
  CheckCards(vocab::CardsFromCsv(other, vocab::DefaultColumns(other)), vocab::ListFormat::kCsv);
  const vocab::CsvTable cut = vocab::SplitAtSeparators(other, " - ", ";");
  for (const auto& row : cut.rows) FUZZ_CHECK(!row.empty());
  return 0;
}
