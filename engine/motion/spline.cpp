/*
 * Builds the world-space curve on demand and keeps it until the node's pose stamp changes, so
 * queries on a still node share one curve.
 */
#include "engine/motion/spline.h"

#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(Spline, Component, points);

const Curve& Spline::InWorld() const {
  const std::uint32_t pose = node().PoseStamp();
  if (pose == sampled_pose_) return curve_;
  sampled_pose_ = pose;

  std::vector<Vec3> placed = points.empty() ? std::vector<Vec3>(1) : points;
  for (Vec3& point : placed) point = node().ToWorld(point);
  return curve_ = Curve(placed);
}

}  // namespace engine
