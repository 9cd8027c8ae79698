#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// The badge that jumps in at a head-shot kill with the level's count of them, and stays while they keep
// coming.
class HeadShotCombo {
 public:
  explicit HeadShotCombo(NodeRef root) : head_shot_obj_(root) {}

  void Init();
  void OnHeadShot();
  void Tick();

 private:
  NodeRef head_shot_obj_;
  float combe_time_ = 0;  // seconds until it leaves; 0 or less when it has
};

}  // namespace tolvane
