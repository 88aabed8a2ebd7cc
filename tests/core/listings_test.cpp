// What verbarium-lexicon prints over the shipped lexicon, byte for byte against the
// listings kept in tests/core/listings (made by listings.sh there, before the word model
// came in): every form the drills ask, every gloss line, every table and find line, in
// both vowel-length settings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lexicon_folder.h"

namespace verbarium {
namespace {

const std::filesystem::path kListings = std::filesystem::path(VERBARIUM_CORE_TEST_DIR) / "listings";

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Listing(const std::string& name) {
  const std::string command = "'" + (kListings / "listings.sh").string() + "' '" +
                              VERBARIUM_LEXICON_TOOL + "' '" +
                              testing::ShippedLexiconFolder().string() + "' " + name;
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 65536> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, line_a));
    const bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) return "same lines, different bytes";
    if (!more_a || !more_b || line_a != line_b) {
      return "line " + std::to_string(line) + ":\n  kept:    " + (more_a ? line_a : "(end)") +
             "\n  printed: " + (more_b ? line_b : "(end)");
    }
  }
}

class ListingsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ListingsTest, PrintsWhatIsKept) {
  const std::string name = GetParam();
  const std::string want = Slurp(kListings / (name + ".txt"));
  ASSERT_FALSE(want.empty()) << name;
  const std::string got = Listing(name);
  EXPECT_TRUE(want == got) << name << ", " << FirstDifference(want, got);
}

INSTANTIATE_TEST_SUITE_P(ShippedLexicon, ListingsTest,
                         ::testing::Values("verbs", "verbs-vowel-length", "nouns",
                                           "nouns-vowel-length", "pronouns",
                                           "pronouns-vowel-length", "table-text",
                                           "table-text-vowel-length", "table-html",
                                           "table-html-vowel-length", "table-tsv",
                                           "table-tsv-vowel-length", "find", "find-vowel-length"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace verbarium
