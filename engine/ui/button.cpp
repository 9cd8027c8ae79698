/*
 * Passes a click on as onClick if the control is usable and its press was meant.
 */
#include "engine/ui/button.h"

#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(Button, Control, onClick);

void Button::OnPointerClick(const Pointer&) {
  if (IsUsable() && IsPressMeant()) onClick.Raise();
}

}  // namespace engine
