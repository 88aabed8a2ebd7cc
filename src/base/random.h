#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace verbarium::base {

// The one source of chance. Draws are floor(u × n), u uniform in [0, 1).
class Random {
 public:
  virtual ~Random() = default;
  // u in [0, 1).
  virtual double Next() = 0;

  // 0..n-1 (0 when n <= 0).
  int Draw(int n);
  // 1..n, for 1-based positions (1 when n <= 0).
  int DrawPosition(int n) { return Draw(n) + 1; }
};

// The program's generator, seeded once from the clock. Places that once reseeded
// before a draw do not: a coarse clock would repeat the same value.
class ClockRandom : public Random {
 public:
  ClockRandom();
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

// For tests: hands out the scripted values in turn, then repeats the last one
// (0 when none was given).
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
  void Push(double u) { values_.push_back(u); }
  // Value u such that Draw(n) gives k.
  static double For(int k, int n) { return (k + 0.5) / n; }
  double Next() override;
  std::size_t drawn() const { return next_; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

}  // namespace verbarium::base
