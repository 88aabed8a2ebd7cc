#pragma once

// A vocabulary list opened as words: the cards of a .lst, .csv, .tsv or .kvtml list whose
// word is a dictionary entry ("amo:, ama:re, ama:vi:, ama:tum") become words, the others
// are listed as refused. Beside the list readers because KVTML needs Qt Core.

#include <filesystem>

#include "base/language.h"
#include "words/word_file.h"

namespace verbarium::vocab {

// `path` read as words: a .words file by the word-file rules, any list format by its
// cards. A file that gives no cards at all has `unreadable` set to the import's sentence.
words::WordFile OpenAsWords(const std::filesystem::path& path, base::Language language);

}  // namespace verbarium::vocab
