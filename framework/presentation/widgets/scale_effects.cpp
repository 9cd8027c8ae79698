/*
 * Runs scale tweens on the node: a fixed chain of three for the shake, and a shrink and a growth
 * for the press that wait for each other.
 */
#include "framework/presentation/widgets/scale_effects.h"

#include "engine/motion/node_tweens.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"

namespace vantrobe {

DEFINE_COMPONENT(AnimGotItemShake, Component, to1, t1, to2, t2, t3);
DEFINE_COMPONENT(ButtonClickScale, Component, to, scaleTime, isDisableWithBtn);

void AnimGotItemShake::Shake(std::function<void()> complete_cb) {
  TweenScale(&node(), to1, t1)
      .Then(TweenScale(&node(), to2, t2))
      .Then(TweenScale(&node(), Vec3(1), t3))
      .OnComplete(std::move(complete_cb));
}

void ButtonClickScale::OnCreated() { button_ = node().Get<Button>(); }

// A node without a button is never locked.
bool ButtonClickScale::IsLocked() const { return isDisableWithBtn && button_ && !button_->interactable; }

void ButtonClickScale::OnPointerDown(const Pointer&) {
  if (IsLocked()) return;
  is_uped_ = is_press_anim_over_ = false;
  TweenScale(&node(), to, scaleTime).OnComplete([self = Handle(this)] {
    if (!self) return;
    self->is_press_anim_over_ = true;
    self->GrowBackWhenReady();
  });
}

void ButtonClickScale::OnPointerUp(const Pointer&) {
  // The flag starts out true, so a release without a press before it is ignored.
  if (is_uped_ || IsLocked()) return;
  is_uped_ = true;
  GrowBackWhenReady();
}

// Called from both the release and the end of the shrink; whichever comes last starts the growth.
// A tap let go after 0.03 seconds grows back at 0.07.
void ButtonClickScale::GrowBackWhenReady() {
  if (is_uped_ && is_press_anim_over_) TweenScale(&node(), Vec3(1), scaleTime);
}

}  // namespace vantrobe
