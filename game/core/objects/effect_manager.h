#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "framework/core/config/ab_asset.h"
#include "framework/core/pool/object_pool.h"
#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

// A pooled effect node and the game time at which it goes back.
class EffectInfo : public PoolObject {
 public:
  void Init(NodeRef effect, float lifetime);
  bool IsDead() const;

  void OnRecycle() override;
  void OnDestroy() override { OnRecycle(); }

 private:
  float destroy_time_ = 0;
  NodeRef effect_;
};

// Plays effect templates at a point for a fixed lifetime, in seconds of game time.
class EffectManager : public Singleton<EffectManager> {
 public:
  void PlayEffect(const ABAsset& res, const Vec3& position, const Vec3& direction, NodeRef parent,
                  float lifetime) {
    PlayEffect(res.ab, res.prefab, position, direction, parent, lifetime, 1);
  }
  void PlayEffect(std::string_view folder, std::string_view name, const Vec3& position, const Vec3& direction,
                  NodeRef parent, float lifetime, float effectScale);
  void Tick();
  void Clear();

 private:
  static constexpr int kKeptRecords = 20;

  ObjectPool<EffectInfo> effect_info_pool_{kKeptRecords};
};

}  // namespace tolvane
