/*
 * Each update advances the progress, puts the node at the new point and turns it along the step
 * just made.
 */
#include "engine/motion/spline_walker.h"

#include "engine/scene/define_component.h"

namespace engine {
namespace {

// The share of the remaining turn made per second.
constexpr float kTurnRate = 6;

}  // namespace

DEFINE_COMPONENT(SplineWalker, Component, spline, speed);

void SplineWalker::SetProgress(float progress) {
  progress_ = Clamp01(progress);
  is_complete_ = false;
}

void SplineWalker::OnUpdate() {
  if (!spline || is_complete_) return;
  const float length = spline->Length();
  const Vec3 from = spline->PointAt(progress_);
  // Dividing by the length turns units into a share: speed 2 over length 10 adds 0.1 in half a
  // second. A spline without length is finished at once.
  progress_ = length > 0 ? Clamp01(progress_ + speed * Time::Delta() / length) : 1;
  const Vec3 to = spline->PointAt(progress_);
  node().SetPosition(to);

  const Vec3 heading(to.x - from.x, 0, to.z - from.z);
  // A standing or purely vertical step has no heading to face.
  if (heading != Vec3()) {
    node().SetRotation(Blend(node().Rotation(), LookRotation(heading), kTurnRate * Time::Delta()));
  }
  is_complete_ = progress_ >= 1;
  if (is_complete_) onCompleted.Raise();
}

}  // namespace engine
