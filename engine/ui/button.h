/*
 * A control that adds one signal, raised by a click it accepts.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Button final : public Control {
  COMPONENT(Button)

 public:
  Signal<> onClick;

  void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace engine
