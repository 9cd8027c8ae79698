#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/motion/timer.h"
#include "game/base.h"

namespace engine {
class Animator;
}
namespace vantrobe {
class ActionEventor;
}

namespace tolvane {

class CameraManager;
class GrenadeSystem;
class GunBase;

enum class EnumRoleAnim { TAKE_OUT, FIRE, RELOAD, TRIGGER, THROW, THROW_GUN };

// The player in battle: stands at a post, turns the touch pad into aim, hands touches and the events of
// its clips to the weapon in hand, and keeps the health. It lives as long as the game.
class Role {
 public:
  Role();
  ~Role();

  // --- Driven by the game flow and the level.
  // Builds the model, takes out the saved gun and hooks the touch pad.
  void Create();
  void LinkCamera(CameraManager& camera) { camera_ = &camera; }
  void EnterLevel(const Vec3& pos, const Vec3& facedir);
  // Before each battle: ends what the last one left running and resets the guns.
  void Restart();
  void OnStartPlay();
  void Revive();
  void EnableFire(bool isEnable);
  // Puts the camera at the player's eye.
  void SetCamera();

  // --- The touch pad. A drag is in screen pixels, y up.
  void OnTouchDown();
  void OnTouchUp();
  void MoveAim(Vec2 drag);
  // Takes the drag rates from the saved sensitivity.
  static void InitAimMoveRate();

  // --- Weapons. Guns are changed through GunSystem::TakeOutGun, which calls TakeOutGun here.
  bool TakeOutGun(GunBase& gun);
  bool CanTakeOutGun() const { return !isThrowing(); }
  void TakeOutGrenade();
  void Reload();
  NodeRef GetGunAttachPoint(std::string_view name) const;
  void SetGunAnimType(int gunType);
  void PlayAnim(EnumRoleAnim anim);

  // --- Health. Each change publishes ON_HP_CHANGE.
  void InitHp();
  // Negative hurts. Does nothing while invincible or dead.
  void ModHp(int value);
  void SetMaxHp(int value);
  // Makes the player invincible for `time` seconds of game time.
  void IsInvincible(float time);
  bool CanModHp() const { return !is_invincible_ && !is_dead_; }

  int hp() const { return hp_; }
  int hpMax() const { return hp_max_; }
  bool isDead() const { return is_dead_; }
  // A gun is in hand, rather than a grenade.
  bool isActiveGun() const { return is_active_gun_; }
  // The gun last taken out, also while a grenade is in hand. Null before Create.
  GunBase* activeGun() const { return active_gun_; }
  GrenadeSystem& grenadeSystem() const { return *grenade_system_; }
  bool isThrowing() const;
  Handle<ActionEventor> actionEventor() const;
  // The chest, at which monsters aim.
  Vec3 position() const;
  // The crosshair's screen point.
  Vec2 aimScreenPos() const { return last_aim_pos_; }

 private:
  void OnAnimEvent(const std::string& name);
  void RefreshAnimSpeed();
  void StopContinuousFire();

  int hp_ = 0, hp_max_ = 0;
  Vec2 rotate_;  // degrees: pitch (positive is down), yaw
  Vec2 last_aim_pos_{kScreenWidth / 2, kScreenHeight / 2};
  NodeRef root_, model_parent_, model_, aim_trans_, camera_pos_trans_;
  Quat model_init_rotate_;
  Handle<Animator> anim_;
  float throw_gun_anim_length_ = 1;
  CameraManager* camera_ = nullptr;

  std::unique_ptr<GrenadeSystem> grenade_system_;
  GunBase* active_gun_ = nullptr;
  GunBase* pressed_gun_ = nullptr;  // heard the finger go down, and must hear it lift
  bool is_active_gun_ = true, is_touching_ = false, is_enable_fire_ = false;
  bool is_dead_ = false, is_invincible_ = false;
  Timer invincible_end_timer_;
};

}  // namespace tolvane
