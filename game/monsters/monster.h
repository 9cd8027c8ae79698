#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/math.h"
#include "engine/motion/timer.h"
#include "game/core/config/rows/monster_config.h"
#include "game/monsters/body/monster_view.h"

namespace engine {
class Animator;
class NavAgent;
class Ragdoll;
struct RayHit;
}  // namespace engine

namespace vantrobe {
class ActionEventor;
class AttachPointMap;
class CircleShadowCaster;
class EffectPlayerManager;
class SEventSystem;
class StateMachine;
}  // namespace vantrobe

namespace tolvane {

class Level;
class MonsterBlowAway;
class MonsterDead;
class MonsterFrozen;
class MonsterHealth;
class MonsterLoseBalance;
class MonsterManager;
class MonsterMount;
class MonsterOutChecker;
class Necronator;
class ThrowObject;

enum class EnumForceType { SHOOT_FORCE, BOMB_EXPLORE_FORCE, REVIVE_EXPLORE_FORCE };

// One enemy of a level: its nodes, health and behaviour. MonsterManager makes and ticks it.
//
// Any hit may remove it, or end the level, before the call returns. The object stays valid at least to
// the end of that frame; keep a shared_ptr or weak_ptr to use it later. A destroyed monster ignores
// damage and still answers every question that needs no node, `position` included.
class Monster : public std::enable_shared_from_this<Monster> {
 public:
  explicit Monster(MonsterManager& mgr);
  ~Monster();

  // --- Life (monster.cpp)
  // False, with an error logged and nothing made, when the row, its strength or its model is missing.
  bool Create(int id, int configId, const Vec3& position, const Vec3& dir, Level& level, NodeRef parent);
  void Born();
  void Tick();
  void Destroy();
  // Takes it off the manager's list, then destroys it.
  void Remove();

  // --- Damage (monster_damage.cpp)
  void OnShoot(const Vec3& shootdir, const RayHit& hit, int attack, const Vec3& shoot_force,
               const Vec3& dead_up_force, float headPercentAdd);
  // False when nothing was applied, or when the hit blew it up.
  bool OnDamage(EnumBodyPartType part, const Vec3& hitPos, int damage);
  // Percent damage is in 1/10000 of the maximum health.
  void OnExplosion(const Vec3& explosionPos, float force, float radius, int damage, bool is_revive,
                   bool isPercentDamage, bool isGrenadeBullet);
  float GetPartDamageRate(EnumBodyPartType part) const;
  float GetPartUnpin(EnumBodyPartType part) const;
  void AddForce(const Vec3& pos, float force, float radius);

  // --- Death (monster_death.cpp)
  void Dead(EnumBodyPartType part);
  void DeadDrop(const Vec3& pos, bool is_head);
  void Explode();
  // It has left the world: a kill without drops.
  void FallOut();

  // --- Throwing (monster_weapons.cpp)
  void CreateWeapon();
  void ThrowWeapon(const Vec3& targetpos);
  void ThrowSummonObject(const Vec3& targetpos);
  // A boss's cast projectile. Exactly one of the two callbacks runs, unless the level is cleared first.
  void WitchCraft(const Vec3& targetpos, std::function<void()> onSummon, std::function<void()> onLost);

  // --- Kind
  bool CheckMonsterType(EnumMonsterAIType type) const { return config_->AIType == type; }
  bool IsMeleeMonster() const { return CheckMonsterType(EnumMonsterAIType::MELEE_MONSTER); }
  bool IsSummonerBoss() const;
  bool HasReviveExploreForce() const;
  bool IsDeadExplode() const;
  bool IsDestroyOnExplore() const;
  bool IsMonsterCanSummon() const;
  bool HasAuraSkill() const { return config_->MonsterSkill == 1; }

  // --- Status
  bool IsStoic() const { return isInvincible || stoic_forces_.any(); }
  bool IsStoicToForce(EnumForceType force) const { return isInvincible || Resists(force); }
  void SetStoic(bool isStoic) { isStoic ? stoic_forces_.set() : stoic_forces_.reset(); }
  void CheckBuff(bool isGet);
  void GetBuff(bool isGet);
  bool IsFrozen() const;
  void Frozen(float seconds);
  void UnFrozen();
  bool IsInAttackRange() const;
  // Still in the entrance that blasts cannot interrupt.
  bool IsDiggingOut() const;

  // --- For the behaviour states
  Vec3 FindNewMoveTargetPos();
  void SetMoveSpeed(float speed);
  void AdjustMoveAnimSpeed();
  void SetLayer(int layer);
  void EnableRagdoll(bool enable);
  void EnableOutChecker(bool enable);
  void CanShowShadow(bool show);
  void PlayEffect(int id);
  void StopEffect(int id, bool isForever);
  NodeRef GetAttachPoint(std::string_view key) const;
  Handle<Necronator> GetNecScripts();

  int ID() const { return id_; }
  int HP() const { return cur_hp_; }
  int hp() const { return cur_hp_; }
  int maxHP() const { return max_hp_; }
  int Attack() const { return attack_; }
  bool isAlive() const { return is_alive_; }
  // A monster that a level reset destroyed never died, so it is still "alive".
  bool isDestroyed() const { return mgr_ == nullptr; }
  const MonsterConfig& config() const { return *config_; }
  Level& level() const { return *level_; }
  // None once destroyed.
  MonsterManager* monsterMgr() const { return mgr_; }
  // The root stays where it was spawned; the model, "Body", is what moves.
  NodeRef obj() const { return obj_; }
  NodeRef model() const { return model_; }
  Vec3 position() const;
  void SetPosition(const Vec3& position);
  Vec3 faceDir() const;
  const Vec3& moveTargetPos() const { return move_target_pos_; }
  float moveSpeed() const { return move_speed_; }
  bool isHaveHead() const { return view_ && view_->IsHaveHead(); }
  NodeRef headAttach() const { return view_ ? view_->GetHeadAttach() : NodeRef(); }
  Handle<MonsterView> view() const { return view_; }
  Handle<Animator> anim() const { return anim_; }
  Handle<ActionEventor> eventor() const { return eventor_; }
  Handle<NavAgent> navAgent() const { return nav_agent_; }
  Handle<Ragdoll> ragdallMgr() const { return ragdoll_master_; }
  SEventSystem& eventSystem() const { return *event_system_; }
  StateMachine& fsm() const { return *fsm_; }
  MonsterFrozen& frozen() const { return *frozen_; }
  MonsterMount& mount() const { return *mount_; }

  bool isHeadShoot = false;   // killed by a hit on the head
  bool isInvincible = false;  // inside an aura: takes half damage
  bool isBornOver = false;
  int bornType = 0;

 private:
  // Where the drops of a monster that a blast has killed appear.
  static inline const Vec3 kBlastDropOffset{0, 2, 0};

  bool InitStrength();
  void InitRig();
  void InitHealthBar();
  void InitStateMachine();
  void OnLoseBalance();
  void OnRegainBalance();
  bool Resists(EnumForceType force) const { return stoic_forces_[static_cast<int>(force)]; }
  void LoseHealth(int damage, float shownRate);
  void BlowAway(const Vec3& pos, float force, float radius);
  void EndAura();
  Vec3 PlayOwnBlastEffect();
  std::shared_ptr<ThrowObject> TakeThrowObject(std::string_view noPointError,
                                               std::function<void()> onComplete);

  int id_ = 0;
  int attack_ = 1, cur_hp_ = 0, max_hp_ = 1;
  float move_speed_ = 0;
  std::bitset<3> stoic_forces_;  // by EnumForceType
  bool is_alive_ = true;
  Vec3 move_target_pos_, last_position_;
  const MonsterConfig* config_ = nullptr;
  Level* level_ = nullptr;
  MonsterManager* mgr_;

  NodeRef obj_, model_, behaviour_obj_, ragdoll_obj, buff_effect_;
  Handle<Animator> anim_;
  Handle<ActionEventor> eventor_;
  Handle<NavAgent> nav_agent_;
  Handle<Ragdoll> ragdoll_master_;
  Handle<MonsterView> view_;
  Handle<MonsterHealth> health_;
  Handle<MonsterOutChecker> out_checker_;
  Handle<AttachPointMap> attach_point_map_;
  Handle<EffectPlayerManager> effect_player_manager_;
  Handle<Necronator> necronator_;
  Handle<CircleShadowCaster> shadowcaster_;
  Timer health_timer_;
  std::shared_ptr<ThrowObject> throw_weapon_;  // in hand

  std::unique_ptr<SEventSystem> event_system_;
  std::unique_ptr<MonsterFrozen> frozen_;
  std::unique_ptr<MonsterMount> mount_;
  std::unique_ptr<StateMachine> fsm_;
  // None where the kind has no such state.
  std::shared_ptr<MonsterBlowAway> blow_away_state_;
  std::shared_ptr<MonsterLoseBalance> lose_balance_state_;
  std::shared_ptr<MonsterDead> dead_state_;
};

}  // namespace tolvane
