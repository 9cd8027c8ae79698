#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/presentation/sound/playing_sound.h"
#include "game/base.h"

namespace tolvane {

// The gatling's barrel: spins it about its own up axis, times the spin-up and plays its three sounds.
class Preheating final : public Component {
  COMPONENT(Preheating)

 public:
  bool IsTouchDown() const { return is_touch_down_; }
  void SetTouchDown(bool isDown);
  void ChangeSpeed(float speedNew) { PlaySpeed = speedNew; }

  // The spin-up and spin-down sounds begin where the barrel's speed stands.
  void PlayPreheatSE();
  void PlayKeepSE();
  void PlayCoolingSE();

  float PlaySpeed = 0;  // degrees a second
  std::function<void()> OnPreheatComplete;

 private:
  void OnEnabled() override;
  void OnUpdate() override;
  void RotateAccelTick();
  void RotateDecTick();

  float time_ = 0;  // seconds of spin-up that the barrel holds; a spin-down runs it back
  bool is_touch_down_ = false;
  bool is_fired_ = false;  // full speed was reached since the trigger went down
  PlayingSound start_preheat_, stop_preheat_, keep_fire_;
};

}  // namespace tolvane
