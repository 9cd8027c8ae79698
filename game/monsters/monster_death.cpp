#include "game/monsters/monster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/core/objects/drop_item.h"
#include "game/core/objects/effect_manager.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/daily/guide/guide_system.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/states/monster_dead.h"
#include "game/monsters/summoning/magic_aura.h"
#include "game/player/role.h"

namespace tolvane {
namespace {

constexpr float kBlastEffectLife = 3;
constexpr int kDropSpreadDegrees = 180;  // the half circle toward the player

Vec3 GetDropForce(const Vec3& up) {
  const DynamicConfig& tuning = *DynamicConfig::instance();
  const float strength = Random::Range(0.0f, tuning.dropHorizontalForce);
  const float angle = glm::radians(static_cast<float>(Random::Range(0, kDropSpreadDegrees)));
  return Vec3(std::cos(angle), 0, std::sin(angle)) * strength +
         up / static_cast<float>(tuning.maxDeadupForce) * tuning.dropUpForce;
}

// However many coins a kill is worth, no more pickups than this are drawn and flown: they share the worth.
// It is above what any kill of the shipped tables drops, where each pickup is one coin of the level's price.
constexpr int kMaxCoinPickups = 32;

// The pickups together pay `worth`, the first ones a coin more when it does not divide evenly.
void DropCoins(int coins, int worth, const Vec3& pos, const Vec3& up) {
  const int pickups = std::min(coins, kMaxCoinPickups);
  for (int i = 0; i < pickups; ++i) {
    const auto coin = SceneObjectManager::instance().GetOrCreateDropCoin();
    coin->coinPrice = worth / pickups + (i < worth % pickups ? 1 : 0);
    coin->Drop(pos, GetDropForce(up));
  }
}

void MaybeDropHeart(const Vec3& pos, const Vec3& up) {
  if (Random::Range(0.0f, GlobalConfig::PERCENT_DIVISOR) >= GlobalConfig::DROP_HEART_RATE) return;
  const auto heart = SceneObjectManager::instance().GetOrCreateDropHeart();
  heart->heartPrice =
      ToInt(static_cast<float>(Game::instance().role().hpMax()) * GlobalConfig::BOOLD_ADD / 100);
  heart->Drop(pos, GetDropForce(up));
}

}  // namespace

// Counting a death can end the level and destroy this monster, hence the tests that follow each step.
void Monster::Dead(EnumBodyPartType part) {
  is_alive_ = false;
  isHeadShoot = part == EnumBodyPartType::HEAD;
  mgr_->OnMonsterDead(*this, part);
  if (isDestroyed()) return;
  event_system_->Publish(EventID::MONSTER_DEAD);
  if (isDestroyed() || IsDestroyOnExplore()) return;
  fsm_->Goto(MonsterDead::STATE_ID);
  EndAura();
}

void Monster::EndAura() {
  if (const auto aura = obj_->Get<MagicAura>()) aura->OnDead();
}

void Monster::DeadDrop(const Vec3& pos, bool is_head) {
  const Vec3 up = kUp * static_cast<float>(DynamicConfig::instance()->GetRandomDeadUpForce());
  // As large as the tables say, up to the largest balance.
  const int coins = SaturatingMul(config_->DropCoin, is_head ? GlobalConfig::DROP_HEADSHOT_RATE : 1);
  const int worth = SaturatingMul(coins, level_->config->CoinPrice);
  if (!isDestroyed()) DropCoins(coins, worth, pos, up);
  level_->curCoinNum = SaturatingAdd(level_->curCoinNum, worth);

  SEventSystem& bus = SEventSystem::Instance();
  if (is_head) {
    bus.Publish(EventID::REF_SHOOT_HEAD);
    level_->headShotCoinNum = SaturatingAdd(level_->headShotCoinNum, worth);
    bus.Publish(EventID::ON_TASK_HEAD_SHOOT);
  }
  bus.Publish(EventID::ON_TASK_KILL_MONSTER);
  GuideSystem::instance().ReportMoment(FunnelMoment::MonsterKilled);
  if (!isDestroyed()) MaybeDropHeart(pos, up);
}

void Monster::Explode() {
  if (is_alive_ && !isDestroyed()) {
    cur_hp_ = 0;
    Dead(EnumBodyPartType::UNKNOWN);
    DeadDrop(position() + kBlastDropOffset, false);
  }
  if (isDestroyed()) return;

  if (const NodeRef bomb = GetAttachPoint(GlobalConfig::BOMB_ATTACH_NAME)) bomb->SetActive(false);
  const Vec3 center = PlayOwnBlastEffect();
  if (IsDestroyOnExplore()) {
    PlayOwnBlastEffect();  // twice as dense, since nothing is left of it
    Remove();
  }
  Timer::After(GlobalConfig::EXPLORE_DAMAGE_DELAY, [center, level = level_, row = config_] {
    level->Explode(center, row->BombForce, row->BombRange, row->BombDamage, /*isPercentDamage=*/true,
                   /*isGrenadeBullet=*/false);
  });
}

// Returns the blast's centre.
Vec3 Monster::PlayOwnBlastEffect() {
  const NodeRef point = GetAttachPoint(GlobalConfig::EXPLOSION_EFFECT_POINT);
  if (!point) return position();
  EffectManager::instance().PlayEffect(config_->BombEffectPath, config_->BombEffect, point->Position(),
                                       point->Forward(), {}, kBlastEffectLife, 1);
  return point->Position();
}

// A kill without coins or kill tasks, but one that all who listen for this monster's death hear of.
void Monster::FallOut() {
  const bool wasAlive = std::exchange(is_alive_, false) && !isDestroyed();
  if (wasAlive) {
    EndAura();
    mgr_->OnMonsterDead(*this, EnumBodyPartType::UNKNOWN);
  }
  Remove();
  // Told once it is gone, so that a mount can tell a fall from a death.
  if (wasAlive) event_system_->Publish(EventID::MONSTER_DEAD);
}

}  // namespace tolvane
