#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "framework/core/config/ab_asset.h"
#include "framework/core/pool/object_pool.h"
#include "game/base.h"

namespace tolvane {

// Anything that the player lobs: it flies an arc, explodes on arrival or at its first contact, and deals
// its damage through the level a moment later. Its model keeps it alive, so a thrower may forget it.
class Grenade final : public PoolObject, public std::enable_shared_from_this<Grenade> {
 public:
  struct Blast {
    float radius = 0, force = 0;
    ABAsset effect;
    float effectScale = 1;
  };

  // One of `pool` with a pooled model; both go back once it has exploded. The pool must outlive it.
  static std::shared_ptr<Grenade> Take(ObjectPool<Grenade>& pool, const ABAsset& res, NodeRef parent);
  // Adopts `node` as its model, which the explosion destroys.
  void Create(NodeRef node);
  void Show();
  void Hide();
  void SetExplodeInfo(Blast blast, bool isBullet);
  void Launch(const Vec3& target, float angle);
  void Explode();
  // Takes all that are in the air away unexploded.
  static void DiscardFlying();
  bool isCreated() const { return static_cast<bool>(obj_); }

  void OnRecycle() override;
  void OnDestroy() override;

  int damage = 0;
  bool isPercentDamage = true;   // `damage` is in 1/10000 of each victim's health
  bool isGrenadeBullet = false;  // its kills count towards a super bullet

 private:
  void GiveBack();

  NodeRef obj_;
  Blast blast_;
  ObjectPool<Grenade>* pool_ = nullptr;
  bool can_explore_ = false;
};

}  // namespace tolvane
