/*
 * Turns the first touch of each frame into the two callbacks, leaving out a press that begins over
 * the UI.
 */
#include "game/core/boot/input_listener.h"

#include "engine/input/input.h"
#include "engine/scene/define_component.h"
#include "engine/ui/pointer_dispatcher.h"

namespace tolvane {
namespace {

Touch FirstTouch() {
  const std::vector<Touch>& touches = Input::Get().Touches();
  return touches.empty() ? Touch() : touches.front();
}

}  // namespace

DEFINE_COMPONENT(InputListener, Component);

void InputListener::OnTouchDown() {
  is_touch_down_ = true;
  if (onTouchDown) onTouchDown();
}

// The exchange lets a release through only after a reported press, and only once. A finger that
// went down on a button and lifts elsewhere therefore calls nothing.
void InputListener::OnTouchUp() {
  if (std::exchange(is_touch_down_, false) && onTouchUp) onTouchUp();
}

bool InputListener::IsClickedUI() {
  const Touch touch = FirstTouch();
  return (touch.began || touch.ended) && PointerDispatcher::Get().IsOverUi(touch.finger);
}

void InputListener::OnCreated() {
  if (!instance_) instance_ = this;
}

void InputListener::OnUpdate() {
  const Touch touch = FirstTouch();
  if (touch.began && !IsClickedUI()) OnTouchDown();
  if (touch.ended) OnTouchUp();
}

}  // namespace tolvane
