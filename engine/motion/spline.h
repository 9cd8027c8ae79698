#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

// A smooth open curve through `points`. Places on it are given as progress: the fraction of its length,
// from 0 at the first point to 1 at the last. Arguments and results are in world space.
class Spline : public Component {
  COMPONENT(Spline)

 public:
  float Length() const;
  Vec3 PointAt(float progress) const;
  float NearestProgress(const Vec3& point) const;
  Vec3 NearestPoint(const Vec3& point) const { return PointAt(NearestProgress(point)); }

  // In the node's space; read on first use. Without any, the curve is just the node's position.
  std::vector<Vec3> points;

 private:
  struct Sample {
    Vec3 position;
    float distance;  // from the start
  };
  // The curve as short straight pieces.
  const std::vector<Sample>& Samples() const;

  mutable std::vector<Sample> samples_;
  mutable std::uint32_t sampled_pose_ = 0;
};

}  // namespace engine
