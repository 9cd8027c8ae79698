#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace engine {

// A point of a box, from (0, 0) at the bottom left to (1, 1) at the top right.
// In content: two numbers, or center, left, right, top, bottom, top-left ... bottom-right.
struct Spot {
  Vec2 share{0.5f};

  bool operator==(const Spot&) const = default;
};

// The part of its parent that a rectangle holds on to: a point, or a span along which it stretches.
// In content: a Spot; four numbers (min, max); or stretch, stretch-x, stretch-y, stretch-top,
// stretch-bottom, stretch-left, stretch-right.
struct Anchor {
  Vec2 min{0.5f}, max{0.5f};

  static Anchor Stretch() { return {Vec2(0), Vec2(1)}; }
};

// Distances from the four edges. In content: "all", "sideways upright" or "left bottom right top".
struct Insets {
  Vec2 low;   // left, bottom
  Vec2 high;  // right, top

  Vec2 Total() const { return low + high; }
};

void ParseValue(std::string_view text, Spot& spot);
void ParseValue(std::string_view text, Anchor& anchor);
void ParseValue(std::string_view text, Insets& insets);

}  // namespace engine
