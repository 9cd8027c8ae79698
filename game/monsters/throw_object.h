#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "framework/core/pool/object_pool.h"
#include "game/base.h"

namespace vantrobe {
class ParapolaLauncher;
}

namespace tolvane {

// What a monster holds and throws on an arc: a weapon that hurts the player where it lands, or a boss's
// cast projectile. In flight it can be shot down. SceneObjectManager pools it.
class ThrowObject : public PoolObject, public std::enable_shared_from_this<ThrowObject> {
 public:
  // Readies it in hand. With `OnComplete`, that runs on arrival in place of the damage.
  void Create(std::string_view respath, std::string_view res, NodeRef parent,
              std::function<void()> OnComplete);
  void SetExplodeInfo(bool is_explode, float radius, float force, std::string effectpath, std::string effect);
  // `speed` is horizontal. With `gChange`, a slow throw also falls slowly, which keeps its arc in view.
  void Launch(const Vec3& targetpos, float speed, bool gChange);
  // Shot down, or caught by a blast.
  void OnHit();
  // Gives it back to the pool, without any effect.
  void Destroy();

  void OnRecycle() override;
  void OnDestroy() override;

  Vec3 position() const;
  // In flight.
  bool isAlive() const { return is_alive_; }

  static inline int nextId = 1;
  int damage = 0;
  std::function<void()> onComplete;
  std::function<void()> onShotDown;

 private:
  void OnArrive();
  void Explode();

  Handle<ParapolaLauncher> launcher_;
  NodeRef obj_;
  bool is_alive_ = false, is_explode_ = false;
  float explosion_force_ = 0, explosion_radius_ = 0;
  std::string explosion_effect_path_, explosion_effect_;
};

}  // namespace tolvane
