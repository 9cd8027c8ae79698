#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "framework/core/config/ab_asset.h"
#include "framework/core/pool/object_pool.h"
#include "game/base.h"
#include "game/core/config/rows/scene_item_config.h"

namespace tolvane {

// A shell case or a tracer: only for show, as hits are decided by rays. SceneObjectManager pools them, and
// each gives itself back within a second.
class BulletObject final : public PoolObject, public std::enable_shared_from_this<BulletObject> {
 public:
  // `type` is SHELLCASE or BALLISTIC; `effect` is a tracer's template.
  void Init(EnumSceneObjectType type, NodeRef gunModel, const ABAsset& effect = {});
  // `dir` is a shell case's velocity, or a tracer's direction.
  void Drop(const Vec3& dir);

  // A shell case's velocity without any scatter: up and back.
  static Vec3 RandomPos() { return {0, 2, -2}; }

  void OnRecycle() override;
  void OnDestroy() override;

 private:
  void DropComplete();
  static void RandomRoarAudio();

  EnumSceneObjectType obj_type_{};
  NodeRef obj_;
  NodeRef origin_;  // the gun's mount point that it leaves from
};

}  // namespace tolvane
