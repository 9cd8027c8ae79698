/*
 * Drives the centre and radius of the round hole in a guide's mask. Enabling it shows the first
 * target, and each press leads to the next or, after the last, to GuideSystem. A tween moves only
 * closed_; PlaceHole combines it each frame with the target's present rectangle.
 */
#include "game/daily/guide/circle_shader_controller.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/render/material.h"
#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/daily/guide/event_through.h"
#include "game/daily/guide/guide_system.h"

namespace tolvane {
namespace {

constexpr float kShrinkSeconds = 0.5f;

// From the middle of the screen, as the mask takes it.
Vec2 CentreOf(const NodeRef& target) {
  return target->Need<Rect>()->ScreenArea().Centre() - kScreenArea.Centre();
}

// On a screen of 1000 by 600 with the centre at (-100, 50), the corner lies 600 and 350 away, so
// the result is about 695.
float FarthestCornerFrom(Vec2 centre) { return glm::length(glm::abs(centre) + kScreenArea.Size() / 2.0f); }

}  // namespace

DEFINE_COMPONENT(CircleShaderController, Component, isTriggerMode, Targets);

void CircleShaderController::OnEnabled() {
  // Writing to a shared material would change other images that use it.
  material_ = Material::OwnCopy(node().Need<Image>()->material);
  current_index_ = 0;
  TakeNextTarget();
}

void CircleShaderController::OnStart() {
  for (const NodeRef& target : Targets) {
    const Handle<EventThrough> hotspot = target->Add<EventThrough>();
    hotspot->isTriggerMode = isTriggerMode;
    hotspot->onPointerClick = [self = Handle(this)] { self->OnBtnClick(); };
  }
}

// A target moves with the control that it lies over.
void CircleShaderController::OnUpdate() { PlaceHole(); }

void CircleShaderController::TakeNextTarget() {
  if (target_) target_->SetActive(false);
  // The index now counts the targets shown, so with three targets it is 3 during the last, and the
  // next press ends the guide.
  target_ = Targets.at(current_index_++);
  target_->SetActive(true);

  closed_ = 0;
  open_radius_ = std::max(open_radius_, FarthestCornerFrom(CentreOf(target_)));
  PlaceHole();
  // After a quick press the old tween may still run, and both would write closed_.
  Tween::KillAll(this);
  Tween::Run(this, kShrinkSeconds, [this] { return [this](float t) { closed_ = t; }; }).OnClock(Clock::Real);
}

void CircleShaderController::PlaceHole() {
  // Half the diagonal, so the circle reaches the corners: a target of 60 by 80 gives 50.
  const float tight = glm::length(target_->Need<Rect>()->ScreenArea().Size()) / 2;
  material_->SetVector("_Center", Vec4(CentreOf(target_), 0, 0));
  material_->SetFloat("_Slider", Lerp(open_radius_, tight, closed_));
}

void CircleShaderController::OnBtnClick() {
  if (current_index_ < Targets.size()) return TakeNextTarget();
  GuideSystem::instance().NextStep();
}

}  // namespace tolvane
