#pragma once

#include <filesystem>
#include <ostream>

namespace verbarium::tools {

// Each returns the process exit status: 0 success, 1 a file did not read completely.
int Check(const std::filesystem::path& folder, std::ostream& out);
int PrintVerbs(const std::filesystem::path& folder, bool vowel_length, std::ostream& out);
int PrintNouns(const std::filesystem::path& folder, bool vowel_length, std::ostream& out);
int PrintPronouns(bool vowel_length, std::ostream& out);

}  // namespace verbarium::tools
