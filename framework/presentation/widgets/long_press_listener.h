#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "framework/base.h"

namespace vantrobe {

// Tells a tap on its node from a long press. It runs on real time, so it works while the game is paused.
class LongPressListener final : public Component, public PressListener {
  COMPONENT(LongPressListener)

 public:
  bool isLongPressing() const { return is_long_pressing_; }

  float long_press_time = 0.8f;
  // A release calls `onPressUp`, then either `onLongPressEnd` or `onClick`.
  std::function<void()> onPressDown, onPressUp, onLongPressBegin, onLongPressEnd, onClick;

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;

 private:
  void OnUpdate() override;
  // A hidden node hears of no release.
  void OnDisabled() override { is_press_down_ = is_long_pressing_ = false; }

  bool is_press_down_ = false, is_long_pressing_ = false;
  float last_down_time_ = 0;
};

// Repeats for as long as a long press lasts. It takes over the begin and end of its node's listener.
class LongPressRepeater final : public Component {
  COMPONENT(LongPressRepeater)

 public:
  Handle<LongPressListener> listener() const { return listener_; }

  float repeatInterval = 0.3f;  // seconds of real time
  std::function<void()> onRepeat;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDisabled() override { is_repeating_ = false; }
  void Begin();

  Handle<LongPressListener> listener_;
  bool is_repeating_ = false;
  float next_repeat_time_ = 0;
};

}  // namespace vantrobe
