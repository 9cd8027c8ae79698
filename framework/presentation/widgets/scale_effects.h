#pragma once

// Short tweens of a node's scale, on game time.

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "framework/base.h"

namespace engine {
class Button;
}

namespace vantrobe {

// The wobble of an item just received: to `to1`, to `to2` and back to full size.
class AnimGotItemShake final : public Component {
  COMPONENT(AnimGotItemShake)

 public:
  void Shake(std::function<void()> complete_cb = {});

  Vec3 to1{1.1f, 1.1f, 1}, to2{0.85f, 0.85f, 1};
  float t1 = 0.08f, t2 = 0.07f, t3 = 0.05f;
};

// Shrinks its node while it is pressed. Even the shortest tap goes all the way down before it comes back.
class ButtonClickScale final : public Component, public PressListener {
  COMPONENT(ButtonClickScale)

 public:
  Vec3 to{0.95f};
  float scaleTime = 0.07f;
  bool isDisableWithBtn = true;  // hold still while the node's button is not interactable

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;

 private:
  void OnCreated() override;
  bool IsLocked() const;
  void GrowBackWhenReady();

  bool is_uped_ = true, is_press_anim_over_ = false;
  Handle<Button> button_;
};

}  // namespace vantrobe
