// The files that ship in the working folder: the default vocabulary list and the three
// generated sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vocab/vocab_list.h"

namespace verbarium {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedVocabList, ReadsEveryLineAsOneCompleteCard) {
  const std::filesystem::path path = VERBARIUM_SOURCE_DATA_DIR "/ll-vcab.lst";
  const std::string bytes = ReadBytes(path);
  ASSERT_FALSE(bytes.empty()) << path;

  // Every line is one record ending in CR LF; a stray comma or a missing field would shift
  // every card after it, so each line must start with its own card's word.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "line without CR LF after byte " << start;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }

  const vocab::VocabList list = vocab::ReadVocabList(path);
  EXPECT_GE(list.size(), 40u);
  EXPECT_LE(list.size(), 60u);
  ASSERT_EQ(list.size(), lines.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const vocab::VocabRecord& card = list[i];
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
    EXPECT_FALSE(card.Word.empty());
    EXPECT_FALSE(card.Translation.empty());
    EXPECT_FALSE(card.Hint.empty());
    EXPECT_TRUE(lines[i].starts_with(card.Word + ","));
    // The word is shown as typed; vowel-length colons would show up to the student.
    EXPECT_EQ(card.Word.find(':'), std::string::npos);
  }
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

struct Wave {
  std::uint32_t sample_rate = 0;
  std::uint16_t channels = 0;
  std::uint16_t bits = 0;
  std::uint16_t format = 0;
  std::uint32_t byte_rate = 0;
  std::uint16_t block_align = 0;
  std::string_view data;
};

// Walks the RIFF chunks; nullopt when the file is not a well-formed RIFF/WAVE with a fmt
// and a data chunk that lie inside the file.
std::optional<Wave> ParseWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  if (LittleEndian(bytes, 4, 4) != bytes.size() - 8) return std::nullopt;
  Wave wave;
  bool have_format = false;
  bool have_data = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = LittleEndian(bytes, at + 4, 4);
    if (size > bytes.size() - at - 8) return std::nullopt;
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16) return std::nullopt;
      wave.format = static_cast<std::uint16_t>(LittleEndian(bytes, body, 2));
      wave.channels = static_cast<std::uint16_t>(LittleEndian(bytes, body + 2, 2));
      wave.sample_rate = LittleEndian(bytes, body + 4, 4);
      wave.byte_rate = LittleEndian(bytes, body + 8, 4);
      wave.block_align = static_cast<std::uint16_t>(LittleEndian(bytes, body + 12, 2));
      wave.bits = static_cast<std::uint16_t>(LittleEndian(bytes, body + 14, 2));
      have_format = true;
    } else if (id == "data") {
      wave.data = bytes.substr(body, size);
      have_data = true;
    }
    at = body + size + (size & 1);
  }
  if (!have_format || !have_data) return std::nullopt;
  return wave;
}

TEST(ShippedSounds, AreShortMonoPcmWavesThatNeitherClipNorClick) {
  for (const char* name : {"AULOS2.WAV", "right.wav", "wrong.wav"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path path = std::filesystem::path(VERBARIUM_STAGED_DATA_DIR) / name;
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string bytes = ReadBytes(path);
    const std::optional<Wave> wave = ParseWave(bytes);
    ASSERT_TRUE(wave.has_value()) << "not a well-formed RIFF/WAVE file";

    EXPECT_EQ(wave->format, 1) << "not PCM";
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bits, 16);
    EXPECT_TRUE(wave->sample_rate == 22050 || wave->sample_rate == 44100) << wave->sample_rate;
    EXPECT_EQ(wave->block_align, 2);
    EXPECT_EQ(wave->byte_rate, wave->sample_rate * 2);
    ASSERT_EQ(wave->data.size() % 2, 0u);

    const std::size_t frames = wave->data.size() / 2;
    ASSERT_GT(frames, 0u);
    const double seconds = static_cast<double>(frames) / wave->sample_rate;
    EXPECT_LT(seconds, 1.5);
    EXPECT_GT(seconds, 0.2);

    auto sample = [&](std::size_t i) {
      return static_cast<std::int16_t>(LittleEndian(wave->data, 2 * i, 2));
    };
    int peak = 0;
    for (std::size_t i = 0; i < frames; ++i) peak = std::max(peak, std::abs(int{sample(i)}));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_LT(peak, 32767) << "clipped";
    // Starting or stopping away from silence is heard as a click.
    EXPECT_LT(std::abs(int{sample(0)}), 200);
    EXPECT_LT(std::abs(int{sample(frames - 1)}), 200);
  }
}

}  // namespace
}  // namespace verbarium
