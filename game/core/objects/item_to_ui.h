#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/base.h"
#include "game/core/config/rows/scene_item_config.h"

namespace tolvane {

// Flies its node to the HUD counter of an item type, shrinking on the way, also while the game is paused.
class ItemToUI : public Component {
  COMPONENT(ItemToUI)
 public:
  void FlyTo(EnumSceneObjectType type);

  std::function<void()> onFlyComplete;

 private:
  Vec3 root_;  // where it flies to
  float time_ = 0.5f;
  float scale_ = 0;
};

}  // namespace tolvane
