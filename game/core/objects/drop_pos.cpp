/*
 * Instantiates the marker prefab under the camera's root and reads its nodes afresh at each call,
 * so the points follow the camera. Create must come first.
 */
#include "game/core/objects/drop_pos.h"

#include "engine/scene/node.h"
#include "framework/core/resources/resource_manager.h"

namespace tolvane {

void DropPos::Create(NodeRef cameraRoot) {
  root_ = ResourceManager::instance().Instantiate("UI/Scenes", "DropPos", cameraRoot);
  coin_ = root_->Need("CoinPos");
  hp_ = root_->Need("HpPos");
  sec_ = root_->Need("SecPos");
}

Vec3 DropPos::CoinPos() const { return coin_->Position(); }
Vec3 DropPos::HpPos() const { return hp_->Position(); }
Vec3 DropPos::SecPos() const { return sec_->Position(); }

}  // namespace tolvane
