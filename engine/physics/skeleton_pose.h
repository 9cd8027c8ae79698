#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine {

// Lets a ragdoll pose bones over the animator's work without losing what the animator meant. A frame
// that shows anything but the clip begins with RestoreAnimated and ends with Remember.
class SkeletonPose {
 public:
  void AddBone(NodeRef bone) { bones_.push_back({bone}); }

  // Undoes the last remembered pose on every channel that the animator has not written since.
  void RestoreAnimated();
  // Notes what the bones show now.
  void Remember();
  // Keeps to the pose last shown, whoever made it.
  void Hold();

  // Eases from the remembered pose to the animated one over `seconds`.
  void StartBlend(float seconds);
  void ApplyBlend(float elapsed);
  bool IsBlending() const { return blend_left_ > 0; }

 private:
  struct Placement {
    Vec3 position;
    Quat rotation;
  };
  struct Bone {
    NodeRef node;
    Placement animated, shown, blendFrom;
  };

  std::vector<Bone> bones_;
  bool is_overridden_ = false;
  float blend_time_ = 0, blend_left_ = 0;
};

}  // namespace engine
