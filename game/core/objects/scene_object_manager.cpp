/*
 * Hands out the battle's small objects from one pool for each kind, and lists the items that waves
 * have placed. The recycle methods choose the pool by the type they are given. A placed item
 * leaves the list through its own onDestroy callback, so whoever destroys it need not tell the
 * manager.
 */
#include "game/core/objects/scene_object_manager.h"

#include "framework/core/config/config_parser.h"
#include "game/core/config/config_manager.h"
#include "game/core/objects/drop_item.h"
#include "game/core/objects/scene_object.h"
#include "game/monsters/throw_object.h"
#include "game/player/guns/bullet_object.h"
#include "game/player/secondary/scene_grenade.h"

namespace tolvane {
namespace {

// A DropItem with a model keeps the type of its first Init, so each pool passed in must serve one
// type alone. That is why coins and hearts have separate pools.
std::shared_ptr<DropItem> TakeDrop(ObjectPool<DropItem>& pool, EnumSceneObjectType type) {
  std::shared_ptr<DropItem> drop = pool.GetOrCreate();
  drop->Init(type);
  return drop;
}

}  // namespace

// Each with the number of free records that it keeps.
struct SceneObjectManager::Pools {
  ObjectPool<ThrowObject> throwObjects{5};
  ObjectPool<DropItem> coins{10}, hearts{5};
  ObjectPool<BulletObject> shellCases{20}, tracers{20};
};

SceneObjectManager::SceneObjectManager() : pools_(std::make_unique<Pools>()) {}

// Defined here, where Pools is complete, as the unique_ptr needs the whole type to delete it.
SceneObjectManager::~SceneObjectManager() = default;

std::shared_ptr<ThrowObject> SceneObjectManager::GetOrCreateThrowObject() {
  return pools_->throwObjects.GetOrCreate();
}

void SceneObjectManager::RecycleThrowObject(std::shared_ptr<ThrowObject> obj) {
  pools_->throwObjects.Recycle(obj);
}

// This is the pool's own list, which changes as objects are taken and given back. A loop that may
// cause either must walk a copy, as OnExplosion does.
const std::vector<std::shared_ptr<ThrowObject>>& SceneObjectManager::throwObjects() const {
  return pools_->throwObjects.activeList();
}

std::shared_ptr<DropItem> SceneObjectManager::GetOrCreateDropCoin() {
  return TakeDrop(pools_->coins, EnumSceneObjectType::COIN);
}

std::shared_ptr<DropItem> SceneObjectManager::GetOrCreateDropHeart() {
  return TakeDrop(pools_->hearts, EnumSceneObjectType::HEART);
}

void SceneObjectManager::RecycleDropItem(EnumSceneObjectType t, std::shared_ptr<DropItem> obj) {
  // Any type other than coin or heart gives nothing back.
  if (t == EnumSceneObjectType::COIN) pools_->coins.Recycle(obj);
  if (t == EnumSceneObjectType::HEART) pools_->hearts.Recycle(obj);
}

std::shared_ptr<BulletObject> SceneObjectManager::GetOrCreateShellCase() {
  return pools_->shellCases.GetOrCreate();
}

std::shared_ptr<BulletObject> SceneObjectManager::GetOrCreateBallistic() {
  return pools_->tracers.GetOrCreate();
}

void SceneObjectManager::RecycleBulletObj(EnumSceneObjectType t, std::shared_ptr<BulletObject> obj) {
  if (t == EnumSceneObjectType::SHELLCASE) pools_->shellCases.Recycle(obj);
  if (t == EnumSceneObjectType::BALLISTIC) pools_->tracers.Recycle(obj);
}

std::shared_ptr<SceneObject> SceneObjectManager::CreateSceneObject(int id, const Vec3& position,
                                                                   const Vec3& direction) {
  const SceneItemConfig* row = ConfigManager::scene_item_config.GetData(id);
  if (!row) return nullptr;
  // The row of the id decides only the class. The model comes from the row of the active secondary
  // weapon, which Create looks up itself.
  const auto object = row->LogicType == EnumSceneObjectType::SECONDWEAPONS ? std::make_shared<SceneGrenade>()
                                                                           : std::make_shared<SceneObject>();
  object->Create(position, direction);
  // Set and listed even if Create found no model, so a later Destroy still takes the object off
  // the list.
  object->onDestroy = [this](const SceneObject& gone) { OnSceneObjectDestroy(gone); };
  scene_objects_.push_back(object);
  return object;
}

void SceneObjectManager::OnExplosion(Vec3 center, float range) {
  // A copy: an explosive one that is hit takes others off the list.
  const auto thrown = throwObjects();
  for (auto object = thrown.rbegin(); object != thrown.rend(); ++object) {
    // Life is checked at each step, as an earlier hit in this same loop may have killed the
    // object. The range is inclusive: with a range of 3, an object exactly 3 away is hit.
    if ((*object)->isAlive() && glm::distance(center, (*object)->position()) <= range) (*object)->OnHit();
  }
}

void SceneObjectManager::Clear() {
  pools_->throwObjects.Clear();
  // Numbering starts again once the pool of thrown objects has been emptied.
  ThrowObject::nextId = 1;
  pools_->coins.Clear();
  pools_->hearts.Clear();
  pools_->shellCases.Clear();
  pools_->tracers.Clear();
  ClearSceneObjects();
}

void SceneObjectManager::ClearSceneObjects() {
  // The member list is emptied first. Each Destroy calls OnSceneObjectDestroy, which would
  // otherwise erase from the very vector being walked.
  const auto objects = std::exchange(scene_objects_, {});
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) (*object)->Destroy();
}

void SceneObjectManager::OnSceneObjectDestroy(const SceneObject& object) {
  // Matches by address, and does nothing for an object that is no longer listed.
  std::erase_if(scene_objects_, [&](const auto& listed) { return listed.get() == &object; });
}

}  // namespace tolvane
