/*
 * Turns the first hit on the pickup into a flight to the HUD, and the end of that flight into a
 * published stock change of one and the object's removal.
 */
#include "game/player/secondary/scene_grenade.h"

#include "framework/core/events/s_event_system.h"
#include "game/core/event_id.h"
#include "game/core/objects/item_to_ui.h"
#include "game/player/guns/small_boom.h"

namespace tolvane {
namespace {

constexpr int kGain = 1;
constexpr char kHalo[] = "Body/Effect";

}  // namespace

void SceneGrenade::OnCreate() {
  // The callback keeps only a weak reference, so a flight that ends after the pickup has gone does
  // nothing.
  obj_->GetOrAdd<ItemToUI>()->onFlyComplete = [this, weak = weak_from_this()] {
    if (const auto alive = weak.lock()) FlyComplete();
  };
  obj_->Need(kHalo)->SetActive(true);
}

void SceneGrenade::OnHit() {
  if (!obj_ || std::exchange(is_fly_, true)) return;
  obj_->Need(kHalo)->SetActive(false);
  obj_->Need<ItemToUI>()->FlyTo(EnumSceneObjectType::SECONDWEAPONS);
  PlaySmallBoomAbove(*obj_);
}

void SceneGrenade::FlyComplete() {
  SEventSystem::Instance().Publish(EventID::ON_GRENADE_CHANGE, kGain);
  Destroy();
}

}  // namespace tolvane
