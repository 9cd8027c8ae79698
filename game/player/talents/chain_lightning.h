#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "framework/core/config/ab_asset.h"
#include "framework/core/pool/object_pool.h"
#include "game/base.h"

namespace tolvane {

class Monster;

// One arc between two heads, which hurts the second halfway through its time. It keeps its model for
// its next use.
class ChainLightning final : public PoolObject {
 public:
  void Start(const Monster& from, std::shared_ptr<Monster> to, const ABAsset& effect, float remainTime,
             int damage);

  void Tick() override;
  void OnRecycle() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Monster> target_monster_;  // until it has been hurt
  float passed_time_ = 0, remain_time_ = 0;
  int damage_ = 0;
  NodeRef effect_;
};

}  // namespace tolvane
