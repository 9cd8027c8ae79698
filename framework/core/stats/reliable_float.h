#pragma once

#include <cstdint>

namespace vantrobe {

// A number in whole 1/10000ths (about ±214748), so that bonuses added and removed again in any order come
// back exactly to where they started.
class ReliableFloat {
 public:
  static constexpr int scale = 10000;

  ReliableFloat() = default;
  ReliableFloat(float v) : value_(FloatToInt(v)) {}

  float value() const { return static_cast<float>(value_) / scale; }

  void Set(float v) { value_ = FloatToInt(v); }
  void Add(ReliableFloat other) { value_ = static_cast<int>(int64_t{value_} + other.value_); }
  void Sub(ReliableFloat other) { value_ = static_cast<int>(int64_t{value_} - other.value_); }

 private:
  // To the nearest step, ties to even.
  static int FloatToInt(float v);

  int value_ = 0;
};

}  // namespace vantrobe
