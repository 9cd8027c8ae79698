#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

// A switch, check box or tab.
class Toggle final : public Control {
  COMPONENT(Toggle)

 public:
  bool IsOn() const { return on_; }
  // Raises onChanged when it changes anything; in a group, first for the toggle that goes off.
  void SetOn(bool isOn);

  Signal<bool> onChanged;
  // Shown only while it is on, and only while it is off.
  NodeRef whenOn, whenOff;

  void OnPointerClick(const Pointer& pointer) override;

 private:
  void OnCreated() override;
  void Show();

  bool on_ = false;
};

// Of the toggles below its node at most one is on, and a tap cannot switch that one off.
class ToggleGroup final : public Component {
  COMPONENT(ToggleGroup)
};

}  // namespace engine
