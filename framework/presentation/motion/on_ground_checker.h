#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "framework/base.h"

namespace vantrobe {

// Reports once that a node has come down to the ground. Its owner ticks it once a frame.
class OnGroundChecker {
 public:
  void StartCheck(float delay, NodeRef obj, LayerMask layermask, float onGroundHeight, float interval);
  void Tick();
  // Ends the watch without the callback.
  void Stop();
  void OnGround();
  bool isOnGround() const { return is_on_ground_; }

  float checkInterval = 0;
  std::function<void()> onGround;

 private:
  void Check();

  NodeRef target_obj_;
  bool is_on_ground_ = true;
  float next_check_time_ = 0;
  LayerMask ground_layermask_;
  float on_ground_height_ = 0.2f;
};

}  // namespace vantrobe
