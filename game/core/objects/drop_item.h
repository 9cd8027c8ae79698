#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/motion/timer.h"
#include "framework/core/pool/object_pool.h"
#include "game/base.h"
#include "game/core/config/rows/scene_item_config.h"

namespace tolvane {

// A coin or heart out of a dying monster. It falls, then flies to the HUD when shot or left long enough,
// and pays on arrival. The record keeps its model from one use to the next.
class DropItem : public PoolObject, public std::enable_shared_from_this<DropItem> {
 public:
  // Makes the model, the first time only.
  void Init(EnumSceneObjectType t);
  void Drop(const Vec3& position, const Vec3& velocity);
  void FlyToUI();

  void OnRecycle() override;
  void OnDestroy() override;

  int coinPrice = 0;
  int heartPrice = 0;  // health restored

 private:
  void FlyComplete();

  bool is_flying_ = false;
  Timer fly_timer_;
  NodeRef obj_;
  EnumSceneObjectType item_type_{};
};

}  // namespace tolvane
