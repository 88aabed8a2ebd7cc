#include "vocab/list_words.h"

#include "vocab/list_files.h"

namespace verbarium::vocab {

words::WordFile OpenAsWords(const std::filesystem::path& path, base::Language language) {
  if (path.extension() == words::kWordFileExtension) return words::ReadWordFile(path);
  const ListFile file = ReadListFile(path, language);
  if (file.list.refusal != ImportRefusal::kNone) {
    words::WordFile none;
    none.name = path.stem().string();
    none.unreadable = ImportNote(file.list, path.filename().string(), language);
    return none;
  }
  std::vector<words::WordCard> cards;
  cards.reserve(file.list.cards.size());
  for (const VocabRecord& card : file.list.cards) cards.push_back({card.Word, card.Translation});
  return words::WordsFromCards(cards, path.stem().string());
}

}  // namespace verbarium::vocab
