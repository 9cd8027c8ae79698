#pragma once

#include <cstddef>
#include <vector>

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

// Mono, full scale at 1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(float seconds) {
  return static_cast<std::size_t>(static_cast<double>(seconds) * kSampleRate + 0.5);
}

// Soft clipping towards 1, close to tanh at a fraction of its cost.
inline float Saturate(float x) {
  if (x >= 3 || x <= -3) return x > 0 ? 1.0f : -1.0f;
  return x * (27 + x * x) / (27 + 9 * x * x);
}

}  // namespace engine::synth
