/*
 * Pointer events mark the start and end of a press, and the update in between decides when it has
 * become a long one. The repeater hooks into the begin and end of that long press and keeps a
 * schedule of its own.
 */
#include "framework/presentation/widgets/long_press_listener.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace vantrobe {
namespace {

// By value: the callback may replace itself.
void Notify(std::function<void()> callback) {
  if (callback) callback();
}

bool HasCome(float realTime) { return Time::RealNow() + Time::kSlack >= realTime; }

}  // namespace

DEFINE_COMPONENT(LongPressListener, Component, long_press_time);
DEFINE_COMPONENT(LongPressRepeater, Component, repeatInterval);

void LongPressListener::OnPointerDown(const Pointer&) {
  last_down_time_ = Time::RealNow();
  is_press_down_ = true;
  is_long_pressing_ = false;
  Notify(onPressDown);
}

void LongPressListener::OnUpdate() {
  // The second flag lets the begin fire only once per press.
  if (!is_press_down_ || is_long_pressing_ || !HasCome(last_down_time_ + long_press_time)) return;
  is_long_pressing_ = true;
  Notify(onLongPressBegin);
}

void LongPressListener::OnPointerUp(const Pointer&) {
  is_press_down_ = false;
  Notify(onPressUp);
  // The flag is cleared before the callback runs, but is still set during onPressUp.
  Notify(std::exchange(is_long_pressing_, false) ? onLongPressEnd : onClick);
}

void LongPressRepeater::OnCreated() {
  listener_ = node().GetOrAdd<LongPressListener>();
  // The listener may outlive the repeater, hence a handle to test instead of a bare pointer.
  listener_->onLongPressBegin = [self = Handle(this)] {
    if (self) self->Begin();
  };
  listener_->onLongPressEnd = [self = Handle(this)] {
    if (self) self->is_repeating_ = false;
  };
}

void LongPressRepeater::Begin() {
  is_repeating_ = true;
  next_repeat_time_ = Time::RealNow() + repeatInterval;
  Notify(onRepeat);
}

void LongPressRepeater::OnUpdate() {
  if (!is_repeating_ || !HasCome(next_repeat_time_)) return;
  // Counted from the due time, not from now, so late frames do not add up. With 0.3 and a repeat
  // due at 10.3 but run at 10.35, the next is due at 10.6.
  next_repeat_time_ += repeatInterval;
  Notify(onRepeat);
}

}  // namespace vantrobe
