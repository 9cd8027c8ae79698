#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "framework/core/events/s_event_system.h"
#include "game/base.h"

namespace tolvane {

// Kicks the game camera back at a shot and rocks it when the player is hurt.
class ShakeCamera : public Component {
  COMPONENT(ShakeCamera)
 public:
  float shakeTime = 0.1f;  // seconds of the kick
  float overTime = 0.4f;   // seconds of the way back
  float vibratePower = 2;  // depth of the kick, m

 private:
  void OnStart() override;
  void OnFire();
  void OnHpChange(int change);

  SEventRegister events_;
  RandomStream random_;  // which way a hit rolls the camera; a look, so it keeps out of the game's stream
};

}  // namespace tolvane
