#pragma once

#include <array>

namespace engine {

// What one quality level gives.
struct QualityLevel {
  float resolution;  // share of the window's own
  bool hasShadows;
  int samples;  // for smooth edges, as far as the driver goes; 0 for none
};

inline constexpr std::array<QualityLevel, 5> kQualityLevels{{
    {0.7f, false, 0},
    {1, false, 0},
    {1, true, 0},
    {1, true, 4},
    {1, true, 8},
}};

}  // namespace engine
