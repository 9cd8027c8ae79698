#pragma once

#include "engine/math/math.h"

namespace engine {

// An upright box in two dimensions, y up.
struct Area {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return At(Vec2(0.5f)); }
  // `share` runs from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Area Intersect(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Area&) const = default;
};

inline const Area kScreenArea{{0, 0}, {kScreenWidth, kScreenHeight}};
inline const Area kWholePicture{{0, 0}, {1, 1}};

}  // namespace engine
