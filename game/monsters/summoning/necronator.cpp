/*
 * Runs a boss's summons from the throw to the spawn. CastingAction picks a spot and throws with
 * two callbacks: a landing goes through SummonAction to the subclass's OnSummon, a loss goes to
 * OnSummonLost. The count of projectiles in flight links these paths with the end of the summon
 * state. DeadlyBloom is the separate path for the boss's death. Create has to run first, because
 * it sets the monster that the rest relies on.
 */
#include "game/monsters/summoning/necronator.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/core/log/log_system.h"
#include "framework/presentation/motion/parapola_launcher.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/core/objects/effect_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/states/monster_walk.h"

namespace tolvane {
namespace {

// Summons land within kRadius of the lane's middle, and keep that far from the boss and the lane's ends.
constexpr float kRadius = 5;
constexpr float kNearEnd = 15, kFarEnd = -30;
constexpr float kLeastRoomAhead = 5;

constexpr float kDeathSummonSetBack = 2.5f;  // when the boss dies on the front line
constexpr float kRemovalDelay = 5;
constexpr float kEffectLife = 3, kEffectScale = 3;

}  // namespace

void Necronator::Create(Monster& monster) {
  monster_ = &monster;
  dead_summon_id_ = ReadList("DeadSummon");
  OnCreate();
}

std::vector<int> Necronator::ReadList(std::string_view key) const {
  const MonsterConfig& row = monster_->config();
  if (!row.AIParams.contains(key)) {
    LogSystem::Error("monster {0} has no list {1}", row.ID, key);
    return {};
  }
  try {
    return ConfigUtils::ParseIntList(ConfigUtils::GetStringFromParmMap(row.AIParams, key));
  } catch (const std::exception& error) {
    LogSystem::Error("monster {0} has a bad list {1}: {2}", row.ID, key, error.what());
    return {};
  }
}

Vec3 Necronator::GetSummonPos() const {
  const float bossZ = monster_->position().z;
  const float x = Random::Range(-kRadius, kRadius);
  const float along = Random::Range(0.0f, 1.0f);
  // With the boss at z 0 there are 15 units of room, so the point lies between 5 and 10. At z 12
  // only 3 are left, so it lies behind, between 7 and -25.
  const Vec3 point(x, 0,
                   kNearEnd - bossZ > kLeastRoomAhead ? Lerp(bossZ + kRadius, kNearEnd - kRadius, along)
                                                      : Lerp(bossZ - kRadius, kFarEnd + kRadius, along));
  Log::Message("这次召唤目标点为：" + ParapolaLauncher::Vector3ToStr(point));
  return point;
}

void Necronator::CastingAction() {
  const Vec3 target = GetSummonPos();
  const Handle<Necronator> self = this;
  // Counted before the throw, so that either callback finds its own projectile in the count.
  ++projectiles_in_flight_;
  // The callbacks hold a handle and test it, because the projectile can outlast this component.
  const auto onLanded = [self, target] {
    if (self) self->SummonAction(target);
  };
  const auto onLost = [self] {
    if (!self) return;
    --self->projectiles_in_flight_;
    self->OnSummonLost();
  };
  monster_->WitchCraft(target, onLanded, onLost);
}

void Necronator::SummonAction(const Vec3& targetPos) {
  --projectiles_in_flight_;
  // A landing after the battle or the boss is over counts as lost, so a subclass that waits for
  // the outcome still hears one.
  Game::instance().isBattle && !monster_->isDestroyed() ? OnSummon(targetPos) : OnSummonLost();
}

void Necronator::OnSummonStateLeft() {
  // While a projectile is in the air, its own callback reports the outcome. A count of 0 can also
  // mean that the summon has already landed, so OnSummonLost must do no harm after OnSummon.
  if (projectiles_in_flight_ == 0) OnSummonLost();
}

void Necronator::Summon(int configId, const Vec3& targetPos) {
  PlaySummonEffect("eff_chushen", targetPos);
  Spawn(configId, targetPos);
}

void Necronator::DeadlyBloom() {
  Vec3 center = monster_->position();
  // A boss that has reached its stopping point has its death summons moved back along z, for
  // example from 14 to 11.5.
  if (glm::distance(center, monster_->FindNewMoveTargetPos()) <= GlobalConfig::STOP_MIN_DISTANCE) {
    center.z -= kDeathSummonSetBack;
  }
  if (Game::instance().isBattle) OnDeadSunmon(center);

  // It lingers unseen, so that a projectile of its own that is still in the air can land.
  node().SetActive(false);
  Timer::After(kRemovalDelay, [boss = monster_] { boss->Destroy(); }).OwnedBy(&node());
  // The manager is told now, while the hidden node stays for another 5 seconds.
  monster_->monsterMgr()->OnMonsterDestroy(*monster_);
}

void Necronator::OnDeadSunmon(const Vec3& targetPos) {
  PlaySummonEffect("eff_chaoxueposui", targetPos);
  for (const int configId : dead_summon_id_) Spawn(configId, targetPos);
}

void Necronator::PlaySummonEffect(std::string_view name, const Vec3& targetPos) const {
  EffectManager::instance().PlayEffect("Effects", name, targetPos, node().Forward(), {}, kEffectLife,
                                       kEffectScale);
}

void Necronator::Spawn(int configId, const Vec3& targetPos) const {
  const auto summon =
      monster_->monsterMgr()->CreateMonster(configId, targetPos, kForward, {}, /*isSummon=*/true);
  // A monster that can't be created is skipped, and the rest of a death list still spawns.
  if (!summon) return;
  summon->CheckMonsterType(EnumMonsterAIType::MOTHER_BROOD) ? summon->Born()
                                                            : summon->fsm().Goto(MonsterWalk::STATE_ID);
}

}  // namespace tolvane
