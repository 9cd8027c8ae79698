#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/base.h"

namespace tolvane {

// A button that keeps firing while it is held. Layouts can bind its three events by name.
class RepeatButton final : public Component, public PressListener, public HoverListener {
  COMPONENT(RepeatButton)

 public:
  void RemoveAddListener();

  Vec2 position;  // of the last press or release
  bool interactable = true;
  bool invokeOnce = false;
  float interval = 0.1f;  // seconds of game time from the press to the first `onPress`

  Signal<> onClickDown;
  // Every frame after `interval`, or once a hold with `invokeOnce`.
  Signal<> onPress;
  // When the finger lifts and when it leaves, so one tap can raise it twice.
  Signal<> onRelease;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerExit(const Pointer& pointer) override { OnPointerUp(pointer); }

 private:
  void OnUpdate() override;
  void OnDisabled() override { is_pointer_down_ = false; }

  bool had_invoke_ = false, is_pointer_down_ = false;
  float record_time_ = 0;
};

}  // namespace tolvane
