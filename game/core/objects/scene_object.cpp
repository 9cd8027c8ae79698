/*
 * Gives a placed object a pooled model, chosen by the active secondary weapon, and returns that
 * model in Destroy. The view on the model's node leads from a hit back to this object.
 */
#include "game/core/objects/scene_object.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/pool/pool_manager.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/objects/scene_object_view.h"

namespace tolvane {

void SceneObject::Create(const Vec3& position, const Vec3& direction) {
  config_ = ConfigManager::scene_item_config.GetData(static_cast<int>(Archive::Instance().activeSec));
  if (config_) obj_ = PoolManager::GetOrCreate(config_->ModelPath, config_->Model);
  if (!obj_) return;

  obj_->SetPosition(position);
  obj_->SetForward(direction);
  obj_->SetLocalScale(Vec3(config_->BodyScale));
  // A pooled node may still carry the view from an earlier use.
  const Handle<SceneObjectView> view = obj_->GetOrAdd<SceneObjectView>();
  view->objectType = config_->LogicType;
  view->sceneObj = weak_from_this();
  OnCreate();
}

void SceneObject::Destroy() {
  // onDestroy may drop the last outside reference to this object, which must live until the call
  // returns.
  const auto self = shared_from_this();
  config_ = nullptr;
  Tween::KillAll(obj_);
  PoolManager::Recycle(std::exchange(obj_, {}));
  if (onDestroy) onDestroy(*this);
}

}  // namespace tolvane
