#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/base.h"

namespace tolvane {

// A guide's hotspot: hands a touch on to the topmost button or toggle beneath it, and bobs its child
// "ClickAnim" until then. It reports the touch even with nothing beneath, so a guide can always be ended.
class EventThrough final : public Component, public PressListener {
  COMPONENT(EventThrough)

 public:
  bool isTriggerMode = false;  // reports the press instead of the click
  std::function<void()> onPointerClick;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerClick(const Pointer& pointer) override;

 private:
  void OnStart() override;
  void OnDisabled() override;
  void Release(const Pointer& pointer);

  NodeRef click_anim_;
  NodeRef pressed_;  // the control that holds the press
};

}  // namespace tolvane
