/*
 * Turns shots and blasts into lost health, a push, or death. A shot goes through OnShoot and
 * OnDamage, a blast through OnExplosion, and both take health in LoseHealth. At zero health each
 * path calls Dead, then DeadDrop, then Explode for the kinds that blow up. As these calls may
 * destroy the monster, the code checks for that again before it pushes the body.
 */
#include "game/monsters/monster.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll_part.h"
#include "engine/scene/node.h"
#include "framework/core/fsm/state_machine.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/monsters/body/monster_health.h"
#include "game/monsters/states/monster_blow_away.h"
#include "game/monsters/states/monster_dead.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"
#include "game/player/talents/grenade_mode_action.h"
#include "game/player/talents/super_bullet_action.h"

namespace tolvane {
namespace {

using enum EnumBodyPartType;

constexpr float kUnknownPartUnpin = 5;
constexpr float kInvincibleShare = 0.5f;
// The rates that pick a damage number's colour when no body part does.
constexpr float kBlastShownRate = 101, kInvincibleShownRate = 0;

float Share(int tenThousandths) { return static_cast<float>(tenThousandths) / GlobalConfig::PERCENT_DIVISOR; }

void CountGrenadeModeKill() {
  const GunBase* gun = Game::instance().role().activeGun();
  if (gun && gun->grenadeModeAction().enable()) gun->superBulletAction().OnKillCount();
}

}  // namespace

float Monster::GetPartDamageRate(EnumBodyPartType part) const {
  switch (part) {
    case HEAD:
      return Share(config_->HeadDef);
    case BODY:
      return Share(config_->BodyDef);
    case HANDS:
      return Share(config_->HandDef);
    case FOOTS:
      return Share(config_->FootDef);
    case UNKNOWN:
      break;
  }
  Log::Error("query unknown body part");
  return 1;
}

float Monster::GetPartUnpin(EnumBodyPartType part) const {
  switch (part) {
    case HEAD:
      return config_->HeadUnpin;
    case BODY:
      return config_->BodyUnpin;
    case HANDS:
      return config_->HandUnpin;
    case FOOTS:
      return config_->FootUnpin;
    case UNKNOWN:
      break;
  }
  Log::Error("query unknown body part");
  return kUnknownPartUnpin;
}

void Monster::LoseHealth(int damage, float shownRate) {
  if (isInvincible) {
    // Rounds down: 25 becomes 12, and a hit of 1 does nothing.
    damage = FloorToInt(damage * kInvincibleShare);
    shownRate = kInvincibleShownRate;
  }
  cur_hp_ = std::clamp(cur_hp_ - damage, 0, max_hp_);
  // The cast avoids an integer division, which would give 0 for any health below the maximum.
  health_->RefHp(static_cast<float>(cur_hp_) / max_hp_, damage, shownRate);
}

bool Monster::OnDamage(EnumBodyPartType part, const Vec3& hitPos, int damage) {
  if (damage < 1 || !is_alive_ || isDestroyed()) return false;
  const float rate = GetPartDamageRate(part);
  LoseHealth(FloorToInt(damage * rate), rate);
  if (cur_hp_ > 0) return true;

  Dead(part);
  DeadDrop(hitPos, part == HEAD);
  if (IsDeadExplode()) Explode();
  // False after an explosion tells OnShoot that no body is left to push.
  return !IsDeadExplode();
}

void Monster::OnShoot(const Vec3&, const RayHit& hit, int attack, const Vec3& shoot_force,
                      const Vec3& dead_up_force, float headPercentAdd) {
  if (isDestroyed()) return;
  const EnumBodyPartType part = view_->QueryBodyPart(hit.collider);
  // The factor is the whole multiplier and not an addition: 20 with 1.5 gives 30. The part's own
  // rate is applied on top in OnDamage.
  if (part == HEAD) attack = FloorToInt(attack * headPercentAdd);
  if (!OnDamage(part, hit.point, attack) || isDestroyed() || IsFrozen()) return;
  // Stoic monsters resist the push only while alive; a killing shot still moves the body.
  if (is_alive_ && Resists(EnumForceType::SHOOT_FORCE)) return;
  // A dying boss plays out its last act.
  if (!is_alive_ && IsSummonerBoss()) return;

  // Capped at 1, so a weak spot adds damage but no push, while a part with rate 0.4 passes on 40%
  // of the force.
  Vec3 force = shoot_force * std::min(GetPartDamageRate(part), 1.0f);
  if (!is_alive_) force += dead_up_force;
  if (const auto receiver = hit.node->Get<RagdollPart>()) receiver->Hit(GetPartUnpin(part), force, hit.point);
}

void Monster::OnExplosion(const Vec3& explosionPos, float force, float radius, int damage, bool is_revive,
                          bool isPercentDamage, bool isGrenadeBullet) {
  if (isDestroyed()) return;
  const auto pushBody = [&] {
    if (!isDestroyed() && dead_state_ && dead_state_->is_active())
      dead_state_->OnExplosion(explosionPos, force, radius);
  };
  // A corpse takes no more damage, but later blasts still throw it about.
  if (!is_alive_) return pushBody();

  EnumBodyPartType part = HEAD;
  if (isPercentDamage) {
    // With a divisor of 10000, damage 5000 and a PercentDamageRate of 5000 take 0.5 * 0.5 of the
    // maximum, so 50 of 200. The part stays HEAD, so a kill by percent damage counts as a head
    // kill.
    LoseHealth(FloorToInt(Share(damage) * Share(config_->PercentDamageRate) * max_hp_), kBlastShownRate);
  } else {
    // A blast has no hit point, so the part is drawn by chance: a BombHeadRate of 2000 out of
    // 10000 hits the head about one time in five.
    if (Random::Range(0.0f, GlobalConfig::PERCENT_DIVISOR) > config_->BombHeadRate) part = BODY;
    LoseHealth(ToInt(damage * GetPartDamageRate(part)), kBlastShownRate);
  }
  if (cur_hp_ > 0) {
    if (Resists(is_revive ? EnumForceType::REVIVE_EXPLORE_FORCE : EnumForceType::BOMB_EXPLORE_FORCE)) return;
    return BlowAway(explosionPos, force, radius);
  }

  Dead(part);
  DeadDrop(position() + kBlastDropOffset, part == HEAD);
  // Has to follow Dead, because only an active dead state takes the push.
  pushBody();
  if (isGrenadeBullet) CountGrenadeModeKill();
  if (IsDeadExplode()) Explode();
}

void Monster::BlowAway(const Vec3& pos, float force, float radius) {
  if (!blow_away_state_) return;
  // Set before the change of state, so that the state has the blast when it is entered. A monster
  // already in the air gets the new blast without entering again.
  blow_away_state_->SetExplosion(pos, force, radius);
  if (!IsDiggingOut() && !blow_away_state_->is_active()) fsm_->Goto(MonsterBlowAway::STATE_ID);
}

void Monster::AddForce(const Vec3& pos, float force, float radius) {
  for (const Handle<RigidBody>& body : obj_->GetAllInTree<RigidBody>()) {
    // A kinematic body ignores forces, so it is released first.
    body->isKinematic = false;
    body->AddExplosionForce(force, pos, radius);
  }
}

}  // namespace tolvane
