/*
 * Lies over a real control, passes presses on to it and reports them to the guide. Down remembers
 * the control under the finger, Up goes to that same control, and Click looks again at the
 * finger's place. The notices go through GuideSystem's HandOn.
 */
#include "game/daily/guide/event_through.h"

#include "engine/motion/node_tweens.h"
#include "engine/motion/timer.h"
#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "game/daily/guide/guide_system.h"

namespace tolvane {
namespace {

constexpr float kHandDelay = 0.5f, kBobSeconds = 0.5f;
const Vec3 kBob{0, -20, 0};

NodeRef ControlAt(Vec2 screenPoint) {
  for (const NodeRef& hit : UiSystem::Get().HitAll(screenPoint)) {
    // Hits without a Button or Toggle are passed over, so the first control in hit order is taken.
    if (hit->Get<Button>() || hit->Get<Toggle>()) return hit;
  }
  return {};
}

void HandOn(NodeRef control, PressNotice notice, const Pointer& pointer) {
  GuideSystem::instance().HandOn([&] { PointerDispatcher::Send(control, notice, pointer); });
}

}  // namespace

DEFINE_COMPONENT(EventThrough, Component);

void EventThrough::OnStart() {
  click_anim_ = node().Need("ClickAnim");
  click_anim_->SetActive(false);
  const auto showHand = [hand = click_anim_] {
    hand->SetActive(true);
    TweenLocalOffset(hand, kBob, kBobSeconds).Loops(Tween::kEndless, Loop::Yoyo).OnClock(Clock::Real);
  };
  // Owned by the hand's node, on real time, so a paused game does not hold the hint back.
  Timer::After(kHandDelay, showHand, Clock::Real).OwnedBy(click_anim_);
}

// In trigger mode the hotspot is gone before the finger lifts.
void EventThrough::OnDisabled() {
  Release({});
  Tween::KillAll(click_anim_);
}

void EventThrough::OnPointerDown(const Pointer& pointer) {
  pressed_ = ControlAt(pointer.position);
  HandOn(pressed_, PressNotice::Down, pointer);
  if (pressed_ && click_anim_) click_anim_->SetActive(false);
  // This comes last, as the callback may hide this hotspot at once. OnDisabled then needs pressed_
  // to send the Up.
  if (isTriggerMode) onPointerClick();
}

void EventThrough::OnPointerUp(const Pointer& pointer) {
  // The hand comes back for a finger that has slid off.
  if (click_anim_) click_anim_->SetActive(true);
  Release(pointer);
}

void EventThrough::OnPointerClick(const Pointer& pointer) {
  HandOn(ControlAt(pointer.position), PressNotice::Click, pointer);
  // In trigger mode the press was reported at Down; a second report would skip a target.
  if (!isTriggerMode) onPointerClick();
}

void EventThrough::Release(const Pointer& pointer) {
  // The exchange empties pressed_, so a control gets one Up for its Down, whether the finger lifts
  // or the hotspot is disabled first.
  HandOn(std::exchange(pressed_, {}), PressNotice::Up, pointer);
}

}  // namespace tolvane
