#include "base/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_codec.h"
#include "temp_folder.h"
#include "unreadable_files.h"

namespace verbarium::base {
namespace {

std::vector<std::string> AllFields(const std::string& text) {
  FieldReader reader(text);
  std::vector<std::string> fields;
  std::string value;
  while (!reader.AtEnd() && reader.ReadText("field", &value)) fields.push_back(value);
  return fields;
}

struct FieldCase {
  const char* name;
  std::string text;
  std::vector<std::string> fields;
};

TEST(FieldReader, SplitsFieldsByTheCommaRules) {
  const FieldCase cases[] = {
      {"one per line", "am\r\nama:t\r\n", {"am", "ama:t"}},
      {"comma ends a field", "a,b\r\nc", {"a", "b", "c"}},
      {"leading and trailing spaces", "  love  ,  x\r\n", {"love", "x"}},
      {"quotes protect a comma", "\"sight, beauty\"\r\nnext\r\n", {"sight, beauty", "next"}},
      {"unquoted comma splits", "sight, beauty\r\n", {"sight", "beauty"}},
      {"quoted keeps its spaces", "\"  a \"\r\n", {"  a "}},
      {"text after a closing quote is dropped", "\"ab\"cd,e\r\n", {"ab", "e"}},
      {"empty line is an empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"lone LF", "a\nb\n", {"a", "b"}},
      {"lone CR", "a\rb", {"a", "b"}},
      {"no final line end", "a\r\nb", {"a", "b"}},
      {"unclosed quote runs to the end", "\"a,b\r\nc", {"a,b\r\nc"}},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(AllFields(c.text), c.fields) << c.name;
  }
}

TEST(FieldReader, ReadsCounts) {
  struct CountCase {
    std::string text;
    bool ok;
    std::int16_t value;
    const char* reason;
  };
  const CountCase cases[] = {
      {"12\r\n", true, 12, ""},   {"\r\n", true, 0, ""},    {"  7  \r\n", true, 7, ""},
      {"-3\r\n", true, -3, ""},   {"+4\r\n", true, 4, ""},  {"x\r\n", false, 0, "'x' is not a number"},
      {"12b\r\n", false, 0, "'12b' is not a number"},
      {"40000\r\n", false, 0, "'40000' is out of range"},
      {"\"5\"\r\n", true, 5, ""},
  };
  for (const CountCase& c : cases) {
    FieldReader reader(c.text);
    std::int16_t value = 99;
    EXPECT_EQ(reader.ReadInt16("count", &value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    } else {
      ASSERT_TRUE(reader.failure().has_value());
      EXPECT_EQ(reader.failure()->reason, c.reason);
      EXPECT_EQ(reader.failure()->field, "count");
    }
  }
}

TEST(FieldReader, KnowsWhereAndWhyItStopped) {
  FieldReader reader("title\r\n3\r\n\"two\r\nlines\"\r\nx\r\n");
  std::string value;
  std::int16_t count = 0;
  EXPECT_TRUE(reader.Skip("title"));
  EXPECT_TRUE(reader.ReadInt16("count of First verbs", &count));
  EXPECT_TRUE(reader.ReadText("quoted", &value));
  EXPECT_EQ(value, "two\r\nlines");
  EXPECT_FALSE(reader.ReadInt16("count of Second verbs", &count));
  ASSERT_TRUE(reader.failure());
  EXPECT_EQ(reader.failure()->line, 5);
  EXPECT_EQ(reader.failure()->field, "count of Second verbs");
  // Everything after the first failure fails and keeps the first reason.
  EXPECT_FALSE(reader.ReadText("later", &value));
  EXPECT_EQ(reader.failure()->field, "count of Second verbs");

  FieldReader short_file("a\r\nb\r\n");
  EXPECT_TRUE(short_file.Skip("one"));
  EXPECT_TRUE(short_file.Skip("two"));
  EXPECT_FALSE(short_file.Skip("three"));
  EXPECT_EQ(short_file.failure()->line, 3);
  EXPECT_EQ(short_file.failure()->reason, "the file ends here");

  FieldReader missing = FieldReader::FromFile("/nonexistent/verbs.cfg");
  EXPECT_TRUE(missing.failed());
  EXPECT_EQ(missing.failure()->reason, "the file cannot be opened");
}

TEST(TextCodec, DecodesAndEncodesWindows1252) {
  const std::string bytes = "caf\xE9 \x80 \x9C \x81";
  const std::string text = DecodeWindows1252(bytes);
  EXPECT_EQ(text, "caf\u00E9 \u20AC \u0153 \u0081");
  EXPECT_EQ(EncodeWindows1252(text), bytes);

  EncodeFailure failure;
  EXPECT_FALSE(EncodeWindows1252("am\u0101re", &failure));  // a with macron
  EXPECT_EQ(failure.offset, 2u);
  EXPECT_EQ(failure.character, "\u0101");
  EXPECT_FALSE(EncodeWindows1252("bad \xC3", &failure));  // cut UTF-8
}

}  // namespace
}  // namespace verbarium::base

namespace verbarium::base {
namespace {

using verbarium::testing::TempFolder;

TEST(FieldReader, WhatCannotBeReadIsAFileThatCannotBeOpened) {
  for (const verbarium::testing::Unreadable& kind : verbarium::testing::UnreadableKinds()) {
    TempFolder folder;
    kind.make(folder / "verbs.cfg");
    FieldReader reader = FieldReader::FromFile(folder / "verbs.cfg");  // must not throw
    ASSERT_TRUE(reader.failed()) << kind.name;
    EXPECT_TRUE(reader.failure()->unopened) << kind.name;
    EXPECT_FALSE(reader.failure()->missing) << kind.name;
    EXPECT_EQ(reader.failure()->reason,
              std::string("the file cannot be opened (") + kind.cause + ")")
        << kind.name;
    std::string value;
    EXPECT_FALSE(reader.ReadText("title", &value));
  }
  TempFolder folder;
  FieldReader missing = FieldReader::FromFile(folder / "verbs.cfg");
  EXPECT_TRUE(missing.failure()->missing);
  EXPECT_EQ(missing.failure()->reason, "the file cannot be opened");

  // A file far larger than any of ours is refused before it is read into memory.
  folder.Write("huge.cfg", "");
  std::filesystem::resize_file(folder / "huge.cfg", 8ull << 30);
  FieldReader huge = FieldReader::FromFile(folder / "huge.cfg");
  ASSERT_TRUE(huge.failed());
  EXPECT_EQ(huge.failure()->reason, "the file cannot be opened (it is larger than 64 MB)");
}

TEST(FieldReader, QuotesALongBadValueCut) {
  FieldReader reader(std::string(1'000'000, '7') + "x\r\n");
  std::int16_t count = 0;
  EXPECT_FALSE(reader.ReadInt16("count", &count));
  EXPECT_EQ(reader.failure()->reason,
            "'" + std::string(40, '7') + "...' (1000001 characters) is not a number");
  // Cut between characters, never inside one.
  EXPECT_EQ(QuotedValue(std::string(39, 'a') + "\u00E9\u00E9"),
            "'" + std::string(39, 'a') + "\u00E9...' (41 characters)");
  EXPECT_EQ(QuotedValue(std::string(40, 'a')), "'" + std::string(40, 'a') + "'");
}

TEST(FieldReader, ReadsAUtf8FileWithAByteOrderMarkAsWindows1252) {
  // Files are Windows-1252; a UTF-8 one reads, mark and all, and never stops the program.
  TempFolder folder;
  folder.Write("a.lst", "\xEF\xBB\xBF" "caf\xC3\xA9,coffee,x\r\n");
  FieldReader reader = FieldReader::FromFile(folder / "a.lst");
  std::string word;
  ASSERT_TRUE(reader.ReadText("Word", &word));
  EXPECT_EQ(word, "\u00EF\u00BB\u00BF" "caf\u00C3\u00A9");
}

TEST(TextCodec, RefusesEveryInputThatIsNotValidUtf8) {
  const std::pair<const char*, std::string> bad[] = {
      {"overlong A", "\xC1\x81"},
      {"overlong two-byte", "\xC0\xAF"},
      {"overlong three-byte", "\xE0\x80\xAF"},
      {"overlong four-byte", "\xF0\x80\x80\xAF"},
      {"surrogate", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"lead byte F8", "\xF8\x88\x80\x80\x80"},
      {"stray continuation", "a\x80"},
      {"cut sequence", "\xE2\x82"},
  };
  for (const auto& [name, text] : bad) {
    EncodeFailure failure;
    EXPECT_FALSE(EncodeWindows1252(text, &failure)) << name;
    EXPECT_FALSE(IsValidUtf8(text)) << name;
  }
  EXPECT_EQ(EncodeWindows1252("\u20AC\u0081 \u00FF"), "\x80\x81 \xFF");
  EXPECT_TRUE(IsValidUtf8("\u20AC \U0010FFFF"));
}

}  // namespace
}  // namespace verbarium::base
