#pragma once

#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// Steers the BodyPhysicsController beside it with the arrow keys, while that is on its feet.
class TestPhysMover : public Component {
  COMPONENT(TestPhysMover)

 public:
  float mSpeed = 3;  // units a second

 private:
  void OnUpdate() override;
};

}  // namespace tolvane
