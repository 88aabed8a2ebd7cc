// List files: a read gives at most 300 complete cards with every ">" turned into ",";
// what the writer accepts reads back as the same cards (a typed ">" as ","), and it
// refuses only what no list file can give back, naming the card.
#include <algorithm>

#include "base/text_codec.h"
#include "fuzz_check.h"
#include "vocab/vocab_list.h"

using namespace verbarium;
using vocab::VocabList;
using vocab::VocabRecord;

namespace {

std::string Commas(std::string text) {
  std::replace(text.begin(), text.end(), '>', ',');
  return text;
}

bool StorableField(const std::string& field) {
  if (field.find_first_of("\r\n") != std::string::npos) return false;
  const std::size_t first = field.find_first_not_of(' ');
  if (first != std::string::npos && field[first] == '"') return false;
  const bool padded = !field.empty() && (field.front() == ' ' || field.back() == ' ');
  if (padded && field.find('"') != std::string::npos) return false;
  return base::EncodeWindows1252(field).has_value();
}

void WriteAndReadBack(const VocabList& list) {
  std::string bytes;
  const vocab::WriteResult result = vocab::FormatVocabList(list, &bytes);
  std::size_t first_bad = 0;
  for (std::size_t i = 0; i < list.size() && first_bad == 0; ++i) {
    const VocabRecord& r = list[i];
    if (i >= vocab::kVocabCapacity || !StorableField(r.Word) || !StorableField(r.Translation) ||
        !StorableField(r.Hint)) {
      first_bad = i + 1;
    }
  }
  FUZZ_CHECK(result.ok == (first_bad == 0));
  if (!result.ok) {
    FUZZ_CHECK(result.bad_record == first_bad);
    FUZZ_CHECK(result.message.starts_with("Card " + std::to_string(first_bad) + " "));
    return;
  }
  const VocabList back = vocab::ParseVocabList(base::DecodeWindows1252(bytes));
  FUZZ_CHECK(back.size() == list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    FUZZ_CHECK(back[i].Word == Commas(list[i].Word));
    FUZZ_CHECK(back[i].Translation == Commas(list[i].Translation));
    FUZZ_CHECK(back[i].Hint == Commas(list[i].Hint));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);

  // The input as a list file.
  const VocabList read = vocab::ParseVocabList(base::DecodeWindows1252(bytes));
  FUZZ_CHECK(read.size() <= vocab::kVocabCapacity);
  for (const VocabRecord& r : read) {
    FUZZ_CHECK(r.Word.find('>') == std::string::npos);
    FUZZ_CHECK(r.Translation.find('>') == std::string::npos);
    FUZZ_CHECK(r.Hint.find('>') == std::string::npos);
  }
  WriteAndReadBack(read);

  // The input as cards typed into the editor: fields separated by NUL bytes.
  VocabList typed;
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
    fields.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
    typed.push_back({fields[i], fields[i + 1], fields[i + 2]});
  }
  WriteAndReadBack(typed);
  return 0;
}
