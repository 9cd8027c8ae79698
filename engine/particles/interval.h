#pragma once

#include <string_view>

#include "engine/core/random.h"

namespace engine {

// A number that is drawn anew for each particle. In content: "2 5" (from, to), or "3" for always the same.
struct Interval {
  float low = 0, high = 0;

  float Pick(RandomStream& random) const {
    return low == high ? low : Lerp(low, high, random.Range(0.0f, 1.0f));
  }
};

void ParseValue(std::string_view text, Interval& value);

}  // namespace engine
