#include "game/core/objects/effect_manager.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "framework/core/pool/pool_manager.h"

namespace tolvane {

void EffectInfo::Init(NodeRef effect, float lifetime) {
  effect_ = effect;
  destroy_time_ = Time::Now() + lifetime;
}

bool EffectInfo::IsDead() const { return Time::Now() >= destroy_time_; }

void EffectInfo::OnRecycle() { PoolManager::Recycle(std::exchange(effect_, {})); }

void EffectManager::PlayEffect(std::string_view folder, std::string_view name, const Vec3& position,
                               const Vec3& direction, NodeRef parent, float lifetime, float effectScale) {
  // An empty reference shows nothing, where a missing asset logs an error at every use; the start has warned
  // of an empty key.
  if (name.empty()) return;
  const NodeRef effect = PoolManager::GetOrCreate(folder, name, parent);
  if (!effect) return;
  effect->SetLocalScale(Vec3(effectScale));
  effect->SetPosition(position);
  effect->SetForward(direction);
  effect_info_pool_.GetOrCreate()->Init(effect, lifetime);
}

void EffectManager::Tick() {
  for (const auto& info : effect_info_pool_.activeList()) info->isUsing = !info->IsDead();
  effect_info_pool_.Tick();
}

void EffectManager::Clear() { effect_info_pool_.Clear(); }

}  // namespace tolvane
