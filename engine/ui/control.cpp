/*
 * Turns pointer events into the pressed state and the dip that canvases draw. A press that counts
 * sets the dip to 1 at once; its release starts a routine that eases it back to 0.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Control::ListFields(FieldList& fields) { LIST_FIELDS(fields, interactable, dips, dims); }

void Control::OnCreated() { Rect::Of(node()); }

void Control::OnEnabled() { shown_at_ = Time::RealNow(); }

void Control::OnDisabled() {
  // Without this a control switched off in mid-press would come back sunk.
  is_pressed_ = is_press_meant_ = false;
  dip_ = 0;
}

bool Control::IsUsable() const {
  for (NodeRef at = &node(); at; at = at->Parent()) {
    const Handle<UiGroup> group = at->Get<UiGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsRunning();
}

bool Control::IsInSight() const {
  return IsRunning() && FadeOf(node()) >= kSightAlpha && Time::RealNow() - shown_at_ >= kSightSeconds;
}

void Control::OnPointerDown(const Pointer&) {
  is_press_meant_ = IsUsable() && IsInSight();
  if (!is_press_meant_) return;
  is_pressed_ = true;
  dip_ = 1;
}

void Control::OnPointerUp(const Pointer&) {
  // A release whose press was ignored ends here.
  if (!std::exchange(is_pressed_, false)) return;
  StartRoutine([this] { return EaseDip(); });
}

bool Control::EaseDip() {
  // A new press has set the dip to 1 again, and it must not be eased away.
  if (is_pressed_) return false;
  dip_ = Clamp01(dip_ - Time::RealDelta() / kRiseSeconds);
  return dip_ > 0;
}

}  // namespace engine
