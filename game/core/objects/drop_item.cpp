/*
 * Runs one pooled drop from its fall to its payment. Init gives the record a model with links back
 * to it, and Drop throws the model and arms a timer. The timer or a caller then starts FlyToUI,
 * and the arrival runs FlyComplete, which pays and gives the record back to its pool. The links
 * are weak, so a model does not keep its record alive.
 */
#include "game/core/objects/drop_item.h"

#include "engine/motion/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/core/layers.h"
#include "game/core/objects/item_to_ui.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/core/objects/scene_object_view.h"
#include "game/player/role.h"

namespace tolvane {

void DropItem::Init(EnumSceneObjectType t) {
  // A record whose model could not be made has an empty obj_, so it tries again at its next use.
  if (obj_) return;
  item_type_ = t;
  const ABAsset& model =
      t == EnumSceneObjectType::HEART ? GlobalConfig::DROP_HEART_RES : GlobalConfig::DROP_COIN_RES;
  // A key that names no model leaves the drop unshown; the start has warned of it.
  if (ABAsset::IsValid(model)) obj_ = ResourceManager::instance().Instantiate(model);
  if (!obj_) return;

  obj_->Add<ItemToUI>()->onFlyComplete = [record = weak_from_this()] {
    if (const auto item = record.lock()) item->FlyComplete();
  };
  const Handle<SceneObjectView> view = obj_->Add<SceneObjectView>();
  view->objectType = t;
  view->item = weak_from_this();
}

// Clears the flag that FlyToUI sets, so a reused record can fly again. The timer is armed before
// the model is checked, so a drop without one still pays after the delay.
void DropItem::Drop(const Vec3& position, const Vec3& velocity) {
  is_flying_ = false;
  fly_timer_ =
      Timer::After(GlobalConfig::DROP_ITEM_FLY_DELAY, [this] { FlyToUI(); }).OwnedBy(weak_from_this());
  if (!obj_) return;

  obj_->SetLayerInTree(Layers::dropItemLayer());
  obj_->SetPosition(position);
  // The last flight has shrunk the model.
  obj_->SetLocalScale(Vec3(1));
  obj_->SetActive(true);
  const Handle<RigidBody> body = obj_->Need<RigidBody>();
  body->useGravity = true;
  body->velocity = velocity;
}

void DropItem::FlyToUI() {
  // The first of the timer and the shot wins; a second start would pay twice.
  if (std::exchange(is_flying_, true)) return;
  fly_timer_.Cancel();
  if (!obj_) return FlyComplete();  // a missing model must not cost the player his reward

  obj_->SetLayerInTree(Layers::defaultLayer());
  obj_->Need<ItemToUI>()->FlyTo(item_type_);
}

void DropItem::FlyComplete() {
  // Holds the record until this method ends, whatever the pool does with its own reference.
  const auto self = shared_from_this();
  if (item_type_ == EnumSceneObjectType::HEART) {
    Game::instance().role().ModHp(heartPrice);
  } else {
    SEventSystem::Instance().Publish(EventID::REF_LEVEL_COIN, coinPrice);
  }
  SceneObjectManager::instance().RecycleDropItem(item_type_, self);
}

void DropItem::OnRecycle() {
  fly_timer_.Cancel();
  Tween::KillAll(obj_);
  if (obj_) obj_->SetActive(false);
}

void DropItem::OnDestroy() {
  OnRecycle();
  if (obj_) obj_->Destroy();
}

}  // namespace tolvane
