#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

// A smooth open Catmull-Rom curve. Places on it are given as progress: the fraction of its length, from 0
// at the first point to 1 at the last.
class Curve {
 public:
  // Without points it is just the origin.
  explicit Curve(const std::vector<Vec3>& points = {});

  float Length() const { return samples_.back().distance; }
  Vec3 PointAt(float progress) const;
  float NearestProgress(const Vec3& point) const;

 private:
  struct Sample {
    Vec3 position;
    float distance;  // from the start
  };
  // The curve as short straight pieces.
  std::vector<Sample> samples_;
};

}  // namespace engine
