/*
 * Keeps three placements for each bone: what the animator meant, what was last shown, and where a
 * blend began. RestoreAnimated refreshes the first, ApplyBlend mixes it with the third, and
 * Remember records the outcome for the next frame to undo.
 */
#include "engine/physics/skeleton_pose.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

void SkeletonPose::RestoreAnimated() {
  for (Bone& bone : bones_) {
    Node& node = *bone.node;
    if (is_overridden_) {
      // Exact equality is the test for "not written since": a channel that differs holds new
      // animation and is kept.
      if (node.LocalPosition() == bone.shown.position) node.SetLocalPosition(bone.animated.position);
      if (node.LocalRotation() == bone.shown.rotation) node.SetLocalRotation(bone.animated.rotation);
    }
    bone.animated = {node.LocalPosition(), node.LocalRotation()};
  }
  is_overridden_ = false;
}

void SkeletonPose::Remember() {
  for (Bone& bone : bones_) bone.shown = {bone.node->LocalPosition(), bone.node->LocalRotation()};
  is_overridden_ = true;
}

void SkeletonPose::Hold() {
  blend_left_ = 0;
  // Nothing has been remembered, so `shown` may be stale; the present pose becomes the one to
  // hold.
  if (!is_overridden_) {
    RestoreAnimated();
    return Remember();
  }
  for (Bone& bone : bones_) {
    bone.node->SetLocalPosition(bone.shown.position);
    bone.node->SetLocalRotation(bone.shown.rotation);
  }
}

void SkeletonPose::StartBlend(float seconds) {
  for (Bone& bone : bones_) bone.blendFrom = bone.shown;
  blend_time_ = blend_left_ = seconds;
}

void SkeletonPose::ApplyBlend(float elapsed) {
  blend_left_ = std::max(0.0f, blend_left_ - elapsed);
  // Leaving here when no time is left also keeps a blend of zero seconds from reaching smoothstep
  // with two equal edges.
  if (!IsBlending()) return;
  // Falls from 1 to 0 as time runs out: with 0.25 of 1 second left it is 0.25 * 0.25 * (3 - 0.5),
  // about 0.16, so the animation dominates.
  const float weight = glm::smoothstep(0.0f, blend_time_, blend_left_);
  for (Bone& bone : bones_) {
    bone.node->SetLocalPosition(Lerp(bone.animated.position, bone.blendFrom.position, weight));
    bone.node->SetLocalRotation(Blend(bone.animated.rotation, bone.blendFrom.rotation, weight));
  }
}

}  // namespace engine
