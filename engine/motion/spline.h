#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {

// A Curve through `points` that moves with its node. Arguments and results are in world space.
class Spline : public Component {
  COMPONENT(Spline)

 public:
  float Length() const { return InWorld().Length(); }
  Vec3 PointAt(float progress) const { return InWorld().PointAt(progress); }
  float NearestProgress(const Vec3& point) const { return InWorld().NearestProgress(point); }
  Vec3 NearestPoint(const Vec3& point) const { return PointAt(NearestProgress(point)); }

  // In the node's space; read on first use. Without any, the curve is just the node's position.
  std::vector<Vec3> points;

 private:
  const Curve& InWorld() const;

  mutable Curve curve_;
  mutable std::uint32_t sampled_pose_ = 0;
};

}  // namespace engine
