#pragma once

#include "game/core/objects/scene_object.h"

namespace tolvane {

// A pickup in the level. Once shot it flies to the HUD, which adds one of the active secondary weapon.
class SceneGrenade final : public SceneObject {
 public:
  void OnHit() override;

 private:
  void OnCreate() override;
  void FlyComplete();

  bool is_fly_ = false;
};

}  // namespace tolvane
