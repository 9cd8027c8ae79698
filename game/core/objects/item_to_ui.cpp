/*
 * Takes a node out of the hands of physics and moves it to a HUD point with two tweens of equal
 * length, one for scale and one for position. The end of the position tween calls onFlyComplete.
 */
#include "game/core/objects/item_to_ui.h"

#include <optional>

#include "engine/motion/node_tweens.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "game/core/objects/drop_pos.h"

namespace tolvane {
namespace {

constexpr float kShrinkTo = 0.3f;

std::optional<Vec3> CounterOf(EnumSceneObjectType type) {
  switch (type) {
    case EnumSceneObjectType::COIN:
      return DropPos::instance().CoinPos();
    case EnumSceneObjectType::HEART:
      return DropPos::instance().HpPos();
    case EnumSceneObjectType::SECONDWEAPONS:
      return DropPos::instance().SecPos();
    default:
      return std::nullopt;
  }
}

}  // namespace

DEFINE_COMPONENT(ItemToUI, Component, time_);

void ItemToUI::FlyTo(EnumSceneObjectType type) {
  if (const std::optional<Vec3> counter = CounterOf(type)) {
    root_ = *counter;
    // Relative to the scale at the start: a node at 1 ends at 0.3, one at 2 at 0.6.
    scale_ = kShrinkTo * node().LocalScale().x;
  }
  if (const Handle<RigidBody> body = node().Get<RigidBody>()) {
    // Gravity or leftover speed would pull against the tween.
    body->useGravity = false;
    body->velocity = Vec3(0);
  }

  // The scale comes first, so that it is done when the arrival hands the node to its next user.
  TweenScale(&node(), Vec3(scale_), time_).OnClock(Clock::Real);
  TweenPosition(&node(), root_, time_).OnClock(Clock::Real).OnComplete([self = Handle(this)] {
    // The copy keeps the callback alive while it runs, even if it destroys this component.
    if (const auto arrive = self->onFlyComplete) arrive();
  });
}

}  // namespace tolvane
