/*
 * Arms monsters and carries out their ranged attacks. CreateWeapon puts a weapon in the hand ahead
 * of time and ThrowWeapon launches it, which leaves the slot free for the next CreateWeapon.
 * ThrowWeapon also throws a live monster when the AI parameters name one. WitchCraft makes its
 * projectile on the spot and does not touch the held weapon.
 */
#include "game/monsters/monster.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/node_tweens.h"
#include "engine/scene/node.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/presentation/motion/parapola_launcher.h"
#include "game/core/config/global_config.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/states/monster_born.h"
#include "game/monsters/states/monster_idle.h"
#include "game/monsters/states/monster_summoned.h"
#include "game/monsters/throw_object.h"

namespace tolvane {
namespace {

constexpr char kSummonKey[] = "SummonMonsterId";
constexpr char kNoWeaponPoint[] = "not find weapon attach point!";
constexpr float kGravity = -9.8f;
constexpr float kGrowingShare = 0.5f;  // of a thrown summon's flight

}  // namespace

bool Monster::IsMonsterCanSummon() const { return config_->AIParams.contains(kSummonKey); }

std::shared_ptr<ThrowObject> Monster::TakeThrowObject(std::string_view noPointError,
                                                      std::function<void()> onComplete) {
  const NodeRef hand = GetAttachPoint(GlobalConfig::MONSTER_WEAPON_ATTACH_NAME);
  // A missing attach point is only logged: the object is still made, with an empty hand.
  if (!hand) Log::Error(noPointError);
  const auto object = SceneObjectManager::instance().GetOrCreateThrowObject();
  object->Create(config_->WeaponPath, config_->WeaponRes, hand, std::move(onComplete));
  return object;
}

void Monster::CreateWeapon() {
  if (throw_weapon_ || IsSummonerBoss() || config_->WeaponRes.empty()) return;
  throw_weapon_ = TakeThrowObject(kNoWeaponPoint, nullptr);
}

void Monster::ThrowWeapon(const Vec3& targetpos) {
  ThrowSummonObject(targetpos);
  // The slot is cleared before the launch, so a weapon is thrown once. A monster that holds none
  // has still thrown its summon above.
  const auto weapon = std::exchange(throw_weapon_, nullptr);
  if (!weapon) return;
  // Read at the throw, so a change of attack_ since the weapon was made counts.
  weapon->damage = attack_;
  if (config_->IsWeaponExplode) {
    weapon->SetExplodeInfo(true, config_->WeaponBombRange, config_->WeaponBombForce,
                           config_->WeaponBombEffectPath, config_->WeaponBombEffect);
  }
  weapon->Launch(targetpos, config_->ThrowSpeed, /*gChange=*/true);
}

void Monster::ThrowSummonObject(const Vec3& targetpos) {
  const int summonId = ConfigUtils::GetIntFromParmMap(config_->AIParams, kSummonKey);
  if (summonId == 0) return;
  const NodeRef hand = GetAttachPoint(GlobalConfig::MONSTER_WEAPON_ATTACH_NAME);
  if (!hand) return Log::Error(kNoWeaponPoint);
  // The zero position is local to the hand, so the summon starts at the attach point.
  const auto summon = mgr_->CreateMonster(summonId, {}, hand->Forward(), hand, /*isSummon=*/true);
  if (!summon) return;

  // A thrown monster skips the usual entrance: its born state gives way to the summoned one, which
  // must be added before Goto can enter it.
  summon->fsm_->RemoveState(MonsterBorn::STATE_ID);
  summon->fsm_->AddState(std::make_shared<MonsterSummoned>(*summon));
  summon->fsm_->Goto(MonsterSummoned::STATE_ID);
  const NodeRef root = summon->obj_;
  root->Need<ParapolaLauncher>()->LaunchByHorSpeed(targetpos, config_->ThrowSpeed, kGravity);

  const Vec3 fullSize(summon->config_->BodyScale);
  // Only the distance along z counts. With 10 units to go at a ThrowSpeed of 5 the flight takes 2
  // seconds, and the summon grows during the first one. A target level with the hand or behind it
  // gives zero or less, and the summon gets its full size at once.
  const float growTime = (targetpos.z - root->Position().z) / config_->ThrowSpeed * kGrowingShare;
  if (growTime > 0) {
    TweenScale(root, fullSize, growTime);
  } else {
    root->SetLocalScale(fullSize);
  }
  // This summon may have filled the limit, so the thrower stops. The test of is_alive_ keeps a
  // dead thrower from leaving its death state for idle.
  if (is_alive_ && !mgr_->allowSummon()) fsm_->Goto(MonsterIdle::STATE_ID);
}

void Monster::WitchCraft(const Vec3& targetpos, std::function<void()> onSummon,
                         std::function<void()> onLost) {
  // Without a weapon resource the attack is reported lost at once, so the caller still gets an
  // answer.
  if (config_->WeaponRes.empty()) return onLost();
  const auto projectile = TakeThrowObject("not find effect attach point!", std::move(onSummon));
  projectile->onShotDown = std::move(onLost);
  projectile->Launch(targetpos, config_->ThrowSpeed, /*gChange=*/false);
}

}  // namespace tolvane
