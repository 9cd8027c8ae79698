#pragma once

// Endless little motions for layouts and models, all on game time.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// Pulses between scale 1 and `doScale`, from 1 each time that it is shown.
class AutoScaleAnim final : public Component {
  COMPONENT(AutoScaleAnim)

 public:
  float speed = 3;  // tenths of the full size a second
  float doScale = 1.2f;

 private:
  void OnEnabled() override;
  void OnUpdate() override;

  bool zoom_state_ = true;  // growing
};

// Spins about `axis`, or without one about an axis drawn anew each time that it is switched on.
class AutoRandomRotate final : public Component {
  COMPONENT(AutoRandomRotate)

 public:
  Vec3 axis;
  float speed = 1;  // degrees a second

 private:
  void OnEnabled() override;
  void OnUpdate() override;

  Vec3 axis_;
};

class AutoRotateWithY final : public Component {
  COMPONENT(AutoRotateWithY)

 public:
  float speed = 1;  // degrees a second

 private:
  void OnUpdate() override;
};

}  // namespace tolvane
