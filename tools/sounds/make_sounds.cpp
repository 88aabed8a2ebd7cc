// Synthesises the three shipped sounds into the folder named on the command line:
// AULOS2.WAV (a short pipe motif for start and exit), right.wav (a rising chime) and
// wrong.wav (a falling buzz). Everything is computed from fixed note tables, so two runs
// give the same bytes. 16-bit PCM mono at 22050 Hz.
//
//   make_sounds <folder>      exit 0 when all three files were written, 1 otherwise

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace verbarium::tools {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Every sound is scaled so that its loudest sample sits here (about -3 dBFS): loud enough
// to hear, never clipped.
constexpr double kPeak = 0.7;

using Samples = std::vector<double>;

double MidiToHertz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

int ToSamples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Raised-cosine ramp from 0 to 1 as x goes from 0 to 1: no corner, so no click.
double SmoothRamp(double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// A tiny linear-congruential source, so the breath noise is the same on every build.
class Noise {
 public:
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x5eed1234u;
};

struct Note {
  int midi;
  double start;     // seconds
  double duration;  // seconds, release included
};

// A pipe: mostly odd harmonics, a slow attack, vibrato that sets in after the attack, and
// a little low-passed breath noise.
void AddPipeNote(const Note& note, Samples& out) {
  const double frequency = MidiToHertz(note.midi);
  const int first = ToSamples(note.start);
  const int length = ToSamples(note.duration);
  const double attack = 0.07;
  const double release = 0.09;
  const double vibrato_rate = 5.2;
  const double vibrato_depth = 0.005;  // fraction of the frequency
  Noise noise;
  double breath = 0.0;
  double phase = 0.0;
  for (int i = 0; i < length && first + i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double envelope =
        SmoothRamp(t / attack) * SmoothRamp((note.duration - t) / release);
    const double vibrato = vibrato_depth * SmoothRamp((t - 0.12) / 0.2) *
                           std::sin(kTwoPi * vibrato_rate * t);
    phase += kTwoPi * frequency * (1.0 + vibrato) / kSampleRate;
    const double tone = std::sin(phase) + 0.22 * std::sin(3.0 * phase) +
                        0.08 * std::sin(5.0 * phase) + 0.03 * std::sin(7.0 * phase) +
                        0.04 * std::sin(2.0 * phase);
    breath += 0.15 * (noise.Next() - breath);
    out[first + i] += envelope * (tone + 0.25 * breath);
  }
}

// A struck bar: a quick attack and partials that die away, the higher ones sooner.
void AddChimeNote(const Note& note, Samples& out) {
  struct Partial {
    double ratio;
    double level;
    double decay;  // seconds to fall to 1/e
  };
  static constexpr Partial kPartials[] = {
      {1.0, 1.0, 0.30}, {2.0, 0.45, 0.18}, {3.01, 0.22, 0.11}, {4.16, 0.12, 0.07}};
  const double frequency = MidiToHertz(note.midi);
  const int first = ToSamples(note.start);
  const int length = ToSamples(note.duration);
  const double attack = 0.004;
  const double release = 0.05;
  for (int i = 0; i < length && first + i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double value = 0.0;
    for (const Partial& p : kPartials) {
      value += p.level * std::exp(-t / p.decay) * std::sin(kTwoPi * frequency * p.ratio * t);
    }
    out[first + i] +=
        SmoothRamp(t / attack) * SmoothRamp((note.duration - t) / release) * value;
  }
}

// A buzz whose pitch sinks: a sawtooth built from the harmonics below 4 kHz, so it stays
// free of aliasing while it glides.
void AddFallingBuzz(double duration, double from_hz, double to_hz, Samples& out) {
  const int length = std::min(ToSamples(duration), static_cast<int>(out.size()));
  const double attack = 0.012;
  const double release = 0.1;
  constexpr double kLimit = 4000.0;
  double phase = 0.0;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double frequency = from_hz * std::pow(to_hz / from_hz, t / duration);
    phase += kTwoPi * frequency / kSampleRate;
    double value = 0.0;
    // Each harmonic fades in over the top 600 Hz as the glide brings it under the limit,
    // so no harmonic switches on with a click.
    for (int k = 1; k * frequency < kLimit; ++k) {
      value += SmoothRamp((kLimit - k * frequency) / 600.0) * std::sin(k * phase) / k;
    }
    // A slow wobble in loudness makes it read as a grumble rather than a tone.
    const double wobble = 1.0 - 0.15 * std::sin(kTwoPi * 9.0 * t);
    out[i] += SmoothRamp(t / attack) * SmoothRamp((duration - t) / release) * wobble * value;
  }
}

// Scales to kPeak and ends both edges with a short fade, so the file starts and stops at
// silence whatever the voices did.
std::vector<std::int16_t> Finish(Samples samples) {
  double loudest = 0.0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  const double gain = loudest > 0.0 ? kPeak / loudest : 0.0;
  const int fade = ToSamples(0.01);
  const int n = static_cast<int>(samples.size());
  std::vector<std::int16_t> pcm(samples.size());
  for (int i = 0; i < n; ++i) {
    const double edge = SmoothRamp(static_cast<double>(i) / fade) *
                        SmoothRamp(static_cast<double>(n - 1 - i) / fade);
    const double value = std::clamp(samples[i] * gain * edge, -1.0, 1.0);
    pcm[i] = static_cast<std::int16_t>(std::lround(value * 32767.0));
  }
  return pcm;
}

std::vector<std::int16_t> MakeAulos() {
  // D F E A, the last held: a small modal figure, legato with overlapping notes.
  const Note kMotif[] = {{74, 0.00, 0.24}, {77, 0.20, 0.24}, {76, 0.40, 0.24}, {81, 0.60, 0.62}};
  Samples samples(ToSamples(1.25), 0.0);
  for (const Note& note : kMotif) AddPipeNote(note, samples);
  return Finish(std::move(samples));
}

std::vector<std::int16_t> MakeRight() {
  // C6 then G6, a rising fifth.
  Samples samples(ToSamples(0.75), 0.0);
  AddChimeNote({84, 0.00, 0.40}, samples);
  AddChimeNote({91, 0.12, 0.63}, samples);
  return Finish(std::move(samples));
}

std::vector<std::int16_t> MakeWrong() {
  Samples samples(ToSamples(0.55), 0.0);
  AddFallingBuzz(0.55, 196.0, 116.0, samples);
  return Finish(std::move(samples));
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string EncodeWave(const std::vector<std::int16_t>& pcm) {
  const std::uint32_t data_size = static_cast<std::uint32_t>(pcm.size() * 2);
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, 36 + data_size, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);               // fmt chunk size
  PutLittleEndian(bytes, 1, 2);                // PCM
  PutLittleEndian(bytes, 1, 2);                // mono
  PutLittleEndian(bytes, kSampleRate, 4);      // samples per second
  PutLittleEndian(bytes, kSampleRate * 2, 4);  // bytes per second
  PutLittleEndian(bytes, 2, 2);                // bytes per frame
  PutLittleEndian(bytes, 16, 2);               // bits per sample
  bytes += "data";
  PutLittleEndian(bytes, data_size, 4);
  for (std::int16_t s : pcm) PutLittleEndian(bytes, static_cast<std::uint16_t>(s), 2);
  return bytes;
}

// Writes beside the target and renames, so an interrupted build never leaves a truncated
// sound that the next build would take as up to date.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return false;
}

}  // namespace
}  // namespace verbarium::tools

int main(int argc, char** argv) {
  using namespace verbarium::tools;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <folder>\n");
    return 1;
  }
  const std::filesystem::path folder = argv[1];
  struct Sound {
    const char* name;
    std::vector<std::int16_t> (*make)();
  };
  const Sound kSounds[] = {{"AULOS2.WAV", MakeAulos}, {"right.wav", MakeRight},
                           {"wrong.wav", MakeWrong}};
  for (const Sound& sound : kSounds) {
    const std::filesystem::path path = folder / sound.name;
    if (!WriteFile(path, EncodeWave(sound.make()))) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
