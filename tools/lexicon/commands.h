#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/lexicon.h"
#include "paradigm/word.h"

namespace verbarium::tools {

// The mark the program would build with under the given vowel-length setting.
std::string MarkFor(bool vowel_length);
// The folder's lexicon as the program reads it with the given vowel-length setting.
std::unique_ptr<base::Lexicon> LexiconOf(const std::filesystem::path& folder, bool vowel_length);

// Each returns the process exit status: 0 success, 1 a file did not read completely.
int Check(const std::filesystem::path& folder, std::ostream& out);
int PrintVerbs(const std::filesystem::path& folder, bool vowel_length, std::ostream& out);
int PrintNouns(const std::filesystem::path& folder, bool vowel_length, std::ostream& out);
int PrintPronouns(bool vowel_length, std::ostream& out);
// `table` and `find` with their arguments (args[0] is the command): 0 success, 1 no such
// word or form, 2 a usage error.
int RunReferenceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// convert IN OUT [--columns W,T[,H]]: 0 written, 1 refused or not written, 2 usage.
int Convert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The words of every .words file in `folder`, inflected, for table and find; long vowels
// without their colons unless `vowel_length`.
std::vector<paradigm::Paradigm> GivenWords(const std::filesystem::path& folder, bool vowel_length);
// words FILE: each entry of a word file (or list) read, or why not: 0 all read, 1 not.
int CheckWords(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
// Per exercise the verdicts and the share right; with `csv` every verdict as CSV.
int PrintProgress(const std::filesystem::path& folder, bool csv, std::ostream& out);
// class INPUT... [--html OUT] [--csv OUT] [--since DATE]: 0 every input read, 1 one refused or
// a file not written, 2 usage.
int ClassReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The check's line on progress.sqlite; `readable` is false when it is there but unreadable.
std::string ProgressCheckLine(const std::filesystem::path& folder, bool* readable);

}  // namespace verbarium::tools
