/*
 * Turns pointer events into press, hold and release signals. A press stores its time, and each
 * update compares the clock with it until a release, an exit or a disable ends the hold.
 */
#include "game/screens/widgets/repeat_button.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(RepeatButton, Component, interactable, invokeOnce, interval, onClickDown, onPress,
                 onRelease);

void RepeatButton::RemoveAddListener() {
  for (Signal<>* event : {&onClickDown, &onPress, &onRelease}) event->Clear();
}

void RepeatButton::OnPointerDown(const Pointer& pointer) {
  is_pointer_down_ = true;
  // A hold that ended by hiding the button had no release to clear this.
  had_invoke_ = false;
  record_time_ = Time::Now();
  position = pointer.position;
  onClickDown.Raise();
}

void RepeatButton::OnPointerUp(const Pointer& pointer) {
  is_pointer_down_ = had_invoke_ = false;
  position = pointer.position;
  onRelease.Raise();
}

void RepeatButton::OnUpdate() {
  // `interactable` holds back only onPress; onClickDown and onRelease are raised regardless.
  if (!is_pointer_down_ || !interactable || (invokeOnce && had_invoke_)) return;
  // The press time is not moved on after firing, so `interval` is a delay before the first onPress
  // and not a gap between repeats.
  if (Time::Now() - record_time_ <= interval) return;
  had_invoke_ = true;
  onPress.Raise();
}

}  // namespace tolvane
