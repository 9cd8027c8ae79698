#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "framework/core/time/cd.h"
#include "game/core/config/rows/gun_config.h"
#include "game/core/config/rows/gun_level_config.h"
#include "game/player/guns/gun_attributes.h"

namespace engine {
class Animator;
struct RayHit;
}  // namespace engine

namespace tolvane {

class AimRanger;
class BurstStateAction;
class ChainLightningAction;
class ChangeGunEffectAction;
class FrozenAction;
class GrenadeModeAction;
class Monster;
class Role;
class SuperBulletAction;
class ThrowGunAction;

// One gun: its stats, clip, model and talent effects. While the finger is down it starts a shot whenever
// something shootable is under the crosshair; the pellets leave, and a reload ends, at events of the
// player's clips (docs/content/guns.md). GunSystem makes the guns and keeps them for the whole run.
class GunBase {
 public:
  // Throws when the gun has no level rows.
  GunBase(const GunConfig& config, int level);
  virtual ~GunBase();

  void SetLevel(int level);
  // Fills the clip and ends every talent's charge, for a new battle.
  void Reset();
  void Tick();

  // --- In and out of the player's hand. The model is made at the first take-out.
  void OnTakeOut(Role& role);
  void Show();
  void Hide();
  void DestroyModel();

  // --- The trigger.
  void EnableFire(bool isEnable);
  void OnTouchDown();
  void OnTouchUp();
  void Aim(Vec2 screenPos) { aim_screen_pos_ = screenPos; }

  void BeginReload();
  void AddBullet(int num) { cur_bullet_ += num; }
  void OnRoleAnimEvent(std::string_view name);
  // A lasting effect of the model, shown until it is stopped, also on a model that is made later.
  void PlayEffect(int effectId);
  void StopEffect(int effectId);

  // The speeds that stretch the clips to the gun's times.
  float GetReloadSpeed() const;
  float GetFireSpeed() const;
  // The share of its damage that a pellet deals at that horizontal distance.
  float GetDistanceDamageRate(float distance) const;

  int cur_bullets() const { return cur_bullet_; }
  const GunConfig& config() const { return config_; }
  const GunLevelConfig& levelConfig() const { return *level_config_; }
  NodeRef model() const { return obj_; }
  // Casts a ray: something shootable is under the crosshair's centre.
  bool isAimedMonster() const;
  bool isHitMonster() const { return is_hit_monster_; }
  bool isReloading() const { return is_reloading_; }
  bool isFire() const { return is_fire_; }
  bool isTakeOnHand() const { return role_ != nullptr; }
  bool isGatlin() const;

  // Their headers are in game/player/talents.
  ThrowGunAction& throwGunAction() const;
  BurstStateAction& burstStateAction() const;
  ChainLightningAction& chainLightningAction() const;
  ChangeGunEffectAction& changeGunEffectAction() const;
  SuperBulletAction& superBulletAction() const;
  GrenadeModeAction& grenadeModeAction() const;
  FrozenAction& frozenAction() const;

  GunAttributes attributes;
  bool isContinuousFire = false;      // fires for as long as the finger is down
  bool isUnlimitedBullet = false;     // spends no bullets and never reloads
  bool isFireOnlyAimedTarget = true;  // starts its shots by itself, when it has a target

 protected:
  virtual void OnCreate() {}
  virtual void OnBeginFire() { TryShootWhenAnimTarget(); }
  virtual void OnEndFire() {}
  virtual void OnDamagePoint();
  void FireBullets();

  Role* role_ = nullptr;  // while in hand

 private:
  struct Actions;

  void OnAttributeChange();
  void Create(NodeRef parent);
  void RefreshAnimSpeed();
  void OnAnimEvent(std::string_view name);
  void OnTakeOutComplete();
  void StopFiring();
  void TryShootWhenAnimTarget();
  void ReloadIfEmpty();
  void OnReloadPoint();
  void EndReload();
  void SwapInThrowCopy();

  // The pellets, in gun_pellets.cpp.
  void RaycastBullet(int pellets);
  void OnMiss(const Ray& ray);
  int PelletsWithinPerFireMaxHit(const Monster& monster, int pellets);
  void DamageMonster(Monster& monster, const Ray& ray, const RayHit& hit, int pellets);

  const GunConfig& config_;
  const GunLevelConfig* level_config_ = nullptr;
  std::unique_ptr<Actions> actions_;
  int cur_bullet_ = 0;
  CD shoot_cd_;
  Vec2 aim_screen_pos_{kScreenWidth / 2, kScreenHeight / 2};
  std::map<int, int> damaged_monsters_;  // hits of the current shot, by monster id

  NodeRef obj_;
  Handle<Animator> anim_;
  Handle<AimRanger> aim_ranger_;
  std::vector<int> lasting_effects_;
  float reload_anim_length_ = 0, fire_anim_length_ = 0;

  bool is_touching_ = false, is_enable_fire_ = true;
  bool is_taken_out_ = false;  // the take-out clip has ended
  bool is_fire_ = false;       // the finger is down on a gun that is taken out
  bool is_reloading_ = false, is_hit_monster_ = false;
};

}  // namespace tolvane
