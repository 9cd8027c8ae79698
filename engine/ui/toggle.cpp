/*
 * Switches a toggle, turns off the others of its group, and only then announces its own change.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(Toggle, Control, on_, onChanged, whenOn, whenOff);
DEFINE_COMPONENT(ToggleGroup, Component);

void Toggle::OnCreated() {
  Control::OnCreated();
  Show();
}

void Toggle::SetOn(bool isOn) {
  if (on_ == isOn) return;
  on_ = isOn;
  Show();

  // Listeners that run inside the loop may destroy toggles, so these are handles and are tested
  // again before use.
  const Handle<Toggle> self = this;
  const Handle<ToggleGroup> group = node().GetInParents<ToggleGroup>();
  if (isOn && group) {
    for (const Handle<Toggle>& other : group->node().GetAllInTree<Toggle>()) {
      // A toggle whose lookup finds another group is left alone, which keeps nested groups
      // independent.
      if (other && other != self && other->node().GetInParents<ToggleGroup>() == group) other->SetOn(false);
    }
  }
  // A listener of another toggle may have switched this one back.
  if (self && on_ == isOn) onChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const Pointer&) {
  // In a group a tap always asks for on, and SetOn ignores that when it is on already.
  if (IsUsable() && IsPressMeant()) SetOn(!on_ || node().GetInParents<ToggleGroup>());
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(on_);
  if (whenOff) whenOff->SetActive(!on_);
}

}  // namespace engine
