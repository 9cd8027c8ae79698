#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// Follows presses of the first finger that begin outside the UI.
class InputListener : public Component {
  COMPONENT(InputListener)
 public:
  // The first one created.
  static Handle<InputListener> Instance() { return instance_; }

  void OnTouchDown();
  void OnTouchUp();
  // The first finger has gone down or up over the UI in this frame.
  static bool IsClickedUI();

  std::function<void()> onTouchDown, onTouchUp;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  static inline Handle<InputListener> instance_;
  bool is_touch_down_ = false;
};

}  // namespace tolvane
