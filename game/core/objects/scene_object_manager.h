#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "framework/core/singleton.h"
#include "game/base.h"
#include "game/core/config/rows/scene_item_config.h"

namespace tolvane {

class BulletObject;
class DropItem;
class SceneObject;
class ThrowObject;

// The pools of the battle's small objects, and the items that waves have placed. Giving back an object
// that Clear has destroyed is harmless.
class SceneObjectManager : public Singleton<SceneObjectManager> {
 public:
  SceneObjectManager();
  ~SceneObjectManager();

  std::shared_ptr<ThrowObject> GetOrCreateThrowObject();
  void RecycleThrowObject(std::shared_ptr<ThrowObject> obj);
  // Those in use, oldest first.
  const std::vector<std::shared_ptr<ThrowObject>>& throwObjects() const;

  std::shared_ptr<DropItem> GetOrCreateDropCoin();
  std::shared_ptr<DropItem> GetOrCreateDropHeart();
  void RecycleDropItem(EnumSceneObjectType t, std::shared_ptr<DropItem> obj);

  std::shared_ptr<BulletObject> GetOrCreateShellCase();
  std::shared_ptr<BulletObject> GetOrCreateBallistic();
  void RecycleBulletObj(EnumSceneObjectType t, std::shared_ptr<BulletObject> obj);

  // None, with the miss logged, for an id without a row.
  std::shared_ptr<SceneObject> CreateSceneObject(int id, const Vec3& position, const Vec3& direction);

  // Hits the living thrown objects within `range`.
  void OnExplosion(Vec3 center, float range);
  // Destroys everything, in use or not.
  void Clear();
  void ClearSceneObjects();

 private:
  struct Pools;

  void OnSceneObjectDestroy(const SceneObject& object);

  std::unique_ptr<Pools> pools_;
  std::vector<std::shared_ptr<SceneObject>> scene_objects_;
};

}  // namespace tolvane
