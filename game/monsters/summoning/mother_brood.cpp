/*
 * Draws one id at random from the configured list for each projectile that lands, and summons that
 * monster there.
 */
#include "game/monsters/summoning/mother_brood.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(MotherBrood, Necronator);

void MotherBrood::OnCreate() { normal_summon_id_ = ReadList("NormalSummon"); }

void MotherBrood::OnSummon(const Vec3& targetPos) {
  // The draw needs at least one entry, since an empty list has no index 0.
  if (normal_summon_id_.empty()) return;
  const int configId = normal_summon_id_[Random::Range(0, static_cast<int>(normal_summon_id_.size()))];
  Summon(configId, targetPos);
  Log::Message("这次召唤怪物ID为：" + std::to_string(configId));
}

}  // namespace tolvane
