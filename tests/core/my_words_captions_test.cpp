#include "drills/my_words/my_words_captions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "ui/caption_table.h"

namespace verbarium::drills {
namespace {

// Every control of the My Words window that has an access key: in each language no two
// share one, or Alt and the letter would reach the wrong control (a clash Qt resolves by
// focusing one after the other without pressing either).
TEST(MyWordsCaptions, AccessKeysAreDistinctInEveryLanguage) {
  const char* controls[] = {"MyWordsFileLabel",  "MyWordsOpen",    "MyWordsLessonsLabel",
                            "MyWordsKindLabel",  "MyWordsComparison", "MyWordsActive",
                            "MyWordsPassive",    "MyWordsStart",   "MyWordsClose"};
  for (base::Language language :
       {base::Language::English, base::Language::Spanish, base::Language::German,
        base::Language::French, base::Language::Latin, base::Language::Italian}) {
    std::map<char, std::string> taken;
    for (const char* name : controls) {
      const std::string text(ui::CaptionText(kMyWordsCaptions, name, language).value_or(""));
      const std::size_t at = text.find('&');
      ASSERT_NE(at, std::string::npos) << name;
      ASSERT_LT(at + 1, text.size()) << name;
      const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
      const auto [place, fresh] = taken.emplace(key, text);
      EXPECT_TRUE(fresh) << "'" << text << "' and '" << place->second << "' in "
                         << base::LanguageName(language);
    }
  }
}

}  // namespace
}  // namespace verbarium::drills
