#include "framework/core/pool/pool_manager.h"

#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/core/pool/node_pool.h"
#include "framework/core/resources/resource_manager.h"

namespace vantrobe {
namespace {

constexpr int kNoCap = 0;

// Shared, because a component that hears of a take or a give-back may clear the pool that is at work.
using Registry = std::map<std::string, std::shared_ptr<NodePool>, std::less<>>;

Registry& pool_dict() {
  static Registry* const pools = new Registry();
  return *pools;
}

std::shared_ptr<NodePool> FindPool(std::string_view key) {
  const auto entry = pool_dict().find(key);
  return entry == pool_dict().end() ? nullptr : entry->second;
}

std::shared_ptr<NodePool> FindOrAddPool(std::string_view abname, std::string_view name) {
  // The buffer keeps its capacity, so that a warm take allocates nothing.
  static std::string key;
  key.assign(abname).append("/").append(name);
  if (auto pool = FindPool(key)) return pool;

  if (!PoolManager::pool_root) {
    PoolManager::pool_root = Node::Create("PoolRoot");
    // In a level's scene the pools would be unloaded with the level.
    World::Get().BootScene()->Take(*PoolManager::pool_root);
  }
  auto pool = std::make_shared<NodePool>(PoolManager::pool_root, abname, name, kNoCap);
  pool_dict().emplace(NodePool::GetKey(abname, name), pool);
  return pool;
}

}  // namespace

PoolManager& PoolManager::Instance() {
  static PoolManager instance;
  return instance;
}

NodePool& PoolManager::GetOrCreatePool(std::string_view abname, std::string_view name) {
  return *FindOrAddPool(abname, name);
}

NodeRef PoolManager::GetOrCreate(std::string_view abname, std::string_view name, NodeRef parent) {
  const NodeRef node = FindOrAddPool(abname, name)->GetOrCreate();
  if (node && parent) {
    node->SetParent(parent, Keep::Local);
    ResourceManager::Identify(node);
  }
  return node;
}

NodeRef PoolManager::GetOrCreate(std::string_view key) {
  if (const auto pool = FindPool(key)) return pool->GetOrCreate();
  Log::Error("pool manager not find pool by key " + std::string(key));
  return {};
}

void PoolManager::Recycle(NodeRef node) {
  if (!node) return;
  if (const auto pool = FindPool(node->name)) {
    pool->Recycle(node);
  } else {
    node->Destroy();
  }
}

void PoolManager::Clear() {
  for (const auto& [key, pool] : std::exchange(pool_dict(), {})) pool->Clear();
}

void PoolManager::Clear(std::string_view key) {
  const auto entry = pool_dict().find(key);
  if (entry != pool_dict().end()) pool_dict().extract(entry).mapped()->Clear();
}

}  // namespace vantrobe
