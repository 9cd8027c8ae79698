#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

// A small seeded generator (PCG32) that gives the same numbers on every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1);

  std::uint32_t Next();
  // From `low` up to but without `high`; `low` when the range is empty.
  int Range(int low, int high);
  // Both ends are possible.
  float Range(float low, float high);
  Vec3 Direction();

 private:
  std::uint64_t state_ = 0;
};

// The stream of the game's rules, seeded by the engine. Looks that must not change the outcome
// (particles, shakes) keep a stream of their own.
class Random {
 public:
  static int Range(int low, int high) { return Stream().Range(low, high); }
  static float Range(float low, float high) { return Stream().Range(low, high); }
  static RandomStream& Stream();
};

}  // namespace engine
