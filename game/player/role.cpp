/*
 * Passes touches and clip events to the weapon in hand, turns drags into aim, and keeps the
 * player's health. is_active_gun_ decides who is in hand: the gun while it is true, the grenade
 * system otherwise, with active_gun_ kept set behind a grenade. Create has to run first, since it
 * finds the nodes and the animator that the other methods use, and a camera must be linked before
 * a drag is handled. Changes of weapon, aim and health go out as events.
 */
#include "game/player/role.h"

#include <cmath>
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/text/format_text.h"
#include "framework/core/util/korvel_utils.h"
#include "framework/core/util/utils.h"
#include "framework/presentation/model/action_eventor.h"
#include "framework/presentation/model/attach_point_map.h"
#include "game/core/archive/archive.h"
#include "game/core/cameras/camera_manager.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/player/secondary/grenade.h"
#include "game/player/secondary/grenade_system.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {
namespace {

constexpr char kContinuousFire[] = "IsContinuousFire";

// Turns 350 into -10, so that the clamps in MoveAim see a slight tilt and not an angle far past
// the limit.
float SignedDegrees(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees > 180 ? degrees - 360 : degrees;
}

// A missing level falls back to the row with the closest ID. On a tie the earlier row stays, so
// level 15 between rows 10 and 20 takes whichever is listed first. An empty table gives 1, which
// keeps the player from starting at zero health.
int HealthAt(int hpLevel) {
  if (const HealthConfig* row = ConfigManager::health_config.Find(hpLevel)) return row->Health;
  Log::Error(FormatText("no HealthConfig row for health level {0}, using the nearest", hpLevel));
  // Widened to 64 bits so that the subtraction cannot overflow, whatever level was saved.
  const auto gap = [hpLevel](const HealthConfig& row) { return std::abs(int64_t{row.ID} - hpLevel); };
  const HealthConfig* nearest = nullptr;
  for (const HealthConfig& row : ConfigManager::health_config.GetDatas()) {
    if (!nearest || gap(row) < gap(*nearest)) nearest = &row;
  }
  return nearest ? nearest->Health : 1;
}

}  // namespace

Role::Role() : grenade_system_(std::make_unique<GrenadeSystem>(*this)) {}
// Defined here because the header merely declares GrenadeSystem, and unique_ptr needs the full
// type to delete it.
Role::~Role() = default;

void Role::Create() {
  root_ = ResourceManager::instance().Instantiate(GlobalConfig::ROLE_MODEL);
  model_parent_ = root_->Need("ModelParent");
  model_ = root_->Need("ModelParent/Model");
  aim_trans_ = root_->Need("ModelParent/AimPos");
  camera_pos_trans_ = root_->Need("CameraPos");
  model_init_rotate_ = model_parent_->LocalRotation();
  anim_ = model_->Need<Animator>();
  throw_gun_anim_length_ = KorvelUtils::GetAnimLength(anim_, "ThrowGun", 1);
  model_->Need<ActionEventor>()->onAnimEvent = [this](const std::string& name) { OnAnimEvent(name); };

  // This calls back into TakeOutGun, which uses anim_ and throw_gun_anim_length_, so it has to
  // come after the lookups above.
  GunSystem::instance().TakeOutLastGun();

  MainUI& pad = UISystem::mainui();
  pad.onTouchDown = [this] { OnTouchDown(); };
  pad.onTouchUp = [this] { OnTouchUp(); };
  pad.onMoveAim = [this](Vec2 drag) { MoveAim(drag); };
  InitAimMoveRate();
}

void Role::InitAimMoveRate() {
  DynamicConfig& tuning = *DynamicConfig::instance();
  tuning.aimMoveRateX = tuning.aimMoveRateY = Archive::Instance().sensitivity;
}

void Role::EnterLevel(const Vec3& pos, const Vec3& facedir) {
  root_->SetPosition(pos);
  root_->SetForward(facedir);
  model_parent_->SetLocalRotation(model_init_rotate_);
  SetCamera();
  // The next drag adds to rotate_, so it must match the pose just set; otherwise the view would
  // jump back to the aim of the previous level.
  rotate_ = Vec2(ToEuler(model_init_rotate_));
  is_dead_ = false;
  InitHp();
}

void Role::Restart() {
  // Cancelling also drops the callback that ends the invincibility; OnStartPlay clears the flag
  // instead.
  invincible_end_timer_.Cancel();
  Grenade::DiscardFlying();
  if (isThrowing()) {
    grenade_system_->CancelThrow();
    PlayAnim(EnumRoleAnim::TAKE_OUT);  // cuts the throw's clip, and with it the events still to come
  }
  if (is_active_gun_ && active_gun_ && active_gun_->isReloading()) {
    // Likewise: a charged gun would otherwise be thrown on the home screen.
    active_gun_->Hide();
    TakeOutGun(*active_gun_);
  }
  GunSystem::instance().ResetEquipGun();
}

void Role::OnStartPlay() {
  is_invincible_ = false;
  is_dead_ = false;  // the debug menu can take all the health on the home screen
  InitHp();
}

void Role::Revive() {
  IsInvincible(GlobalConfig::REVIVE_INVINCIBLE_TIME);
  is_dead_ = false;
  InitHp();
}

void Role::SetCamera() {
  if (camera_) camera_->Set(camera_pos_trans_->Position(), camera_pos_trans_->Rotation());
}

void Role::EnableFire(bool isEnable) {
  if (std::exchange(is_enable_fire_, isEnable) == isEnable) return;
  // The weapon that is put away does not hear of the change. TakeOutGun and TakeOutGrenade pass
  // the current flag on when they bring one out.
  if (!is_active_gun_) return grenade_system_->EnableFire(isEnable);
  if (active_gun_) active_gun_->EnableFire(isEnable);
  StopContinuousFire();
}

void Role::OnTouchDown() {
  is_touching_ = true;
  if (!is_enable_fire_) return;
  if (!is_active_gun_) return grenade_system_->OnTouchDown();
  // Reached when a second press arrives without a lift and the gun has changed in between: the
  // earlier gun gets its release first.
  if (pressed_gun_ && pressed_gun_ != active_gun_) pressed_gun_->OnTouchUp();
  pressed_gun_ = active_gun_;
  if (active_gun_) active_gun_->OnTouchDown();
}

void Role::OnTouchUp() {
  if (!std::exchange(is_touching_, false)) return;
  if (is_enable_fire_ && !is_active_gun_) grenade_system_->OnTouchUp();
  // Runs even if firing was disabled or another weapon was taken out since the press, as the gun
  // would otherwise stay triggered. The pointer is cleared before the call, so the release is
  // delivered once.
  if (pressed_gun_) std::exchange(pressed_gun_, nullptr)->OnTouchUp();
  StopContinuousFire();
}

void Role::MoveAim(Vec2 drag) {
  if (!is_enable_fire_) return;
  const DynamicConfig& tuning = *DynamicConfig::instance();
  // An upward drag lowers the pitch, because positive pitch looks down: at pitch 10, a drag of 20
  // pixels with a rate of 0.5 gives 10 - 20 * 0.5 = 0.
  rotate_.x = Utils::Clamp(SignedDegrees(rotate_.x - drag.y * tuning.aimMoveRateY),
                           -GlobalConfig::VER_ROTATE_UP, GlobalConfig::VER_ROTATE_DOWN);
  rotate_.y = Utils::Clamp(SignedDegrees(rotate_.y + drag.x * tuning.aimMoveRateX),
                           -GlobalConfig::HOR_ROTATE_MAX, GlobalConfig::HOR_ROTATE_MAX);
  model_parent_->SetLocalEuler(Vec3(rotate_, 0));
  camera_->Follow(rotate_.x * tuning.cameraFollowRate, rotate_.y * tuning.cameraFollowRate, 0);

  // Read after the turn, since the aim node hangs under model_parent_. The point is kept for a gun
  // that is taken out later, and both the gun and the grenade system get it, whichever is in hand.
  last_aim_pos_ = Vec2(Game::instance().mainCamera()->WorldToScreen(aim_trans_->Position()));
  SEventSystem::Instance().Publish(EventID::AIM_MOVE, last_aim_pos_);
  if (active_gun_) active_gun_->Aim(last_aim_pos_);
  grenade_system_->Aim(last_aim_pos_);
}

bool Role::TakeOutGun(GunBase& gun) {
  // Checked before anything changes, so a refusal during a throw leaves the current weapon as it
  // was.
  if (!CanTakeOutGun()) return false;
  grenade_system_->OnTakeBack();
  is_active_gun_ = true;
  gun.OnTakeOut(*this);

  const MyAction<> refresh(this, &Role::RefreshAnimSpeed);
  // Unsubscribing first means that taking out the same gun again leaves one subscription, not two.
  // It must happen while active_gun_ still points to the old gun.
  if (active_gun_) active_gun_->attributes.onAttributeChange -= refresh;
  active_gun_ = &gun;
  gun.attributes.onAttributeChange += refresh;
  // Has to follow the assignment above, because it reads the speeds from active_gun_.
  RefreshAnimSpeed();

  gun.EnableFire(is_enable_fire_);
  if (is_enable_fire_) gun.Aim(last_aim_pos_);
  SEventSystem::Instance().Publish(EventID::ON_WEAPON_CHANGE);
  return true;
}

void Role::TakeOutGrenade() {
  // A running throw takes the next grenade out by itself.
  if (Archive::Instance().grenade <= 0 || isThrowing()) return;
  is_active_gun_ = false;
  if (active_gun_) active_gun_->Hide();
  grenade_system_->OnTakeOut();
  grenade_system_->EnableFire(is_enable_fire_);
  SEventSystem::Instance().Publish(EventID::ON_WEAPON_CHANGE);
}

void Role::Reload() {
  if (active_gun_) active_gun_->BeginReload();
}

NodeRef Role::GetGunAttachPoint(std::string_view name) const {
  return root_->Need<AttachPointMap>()->Get(name);
}

void Role::SetGunAnimType(int gunType) { anim_->SetInt("GunAnimType", gunType); }

void Role::PlayAnim(EnumRoleAnim anim) {
  switch (anim) {
    case EnumRoleAnim::TAKE_OUT:
      // What the last weapon asked for must not reach the next one.
      for (const char* stale : {"Fire", "Reload", "Trigger", "Throw", "ThrowGun"}) anim_->ResetTrigger(stale);
      // Continuous fire is a bool and not a trigger, so the resets above do not clear it.
      StopContinuousFire();
      return anim_->SetTrigger("TakeOutGun");
    case EnumRoleAnim::FIRE:
      // A gun with continuous fire holds its state until StopContinuousFire, while the others set
      // a trigger per call.
      if (active_gun_ && active_gun_->isContinuousFire) return anim_->SetBool(kContinuousFire, true);
      return anim_->SetTrigger("Fire");
    case EnumRoleAnim::RELOAD:
      return anim_->SetTrigger("Reload");
    case EnumRoleAnim::TRIGGER:
      return anim_->SetTrigger("Trigger");
    case EnumRoleAnim::THROW:
      return anim_->SetTrigger("Throw");
    case EnumRoleAnim::THROW_GUN:
      return anim_->SetTrigger("ThrowGun");
  }
}

void Role::StopContinuousFire() {
  // anim_ is empty until Create, and EnableFire can get here before that.
  if (anim_) anim_->SetBool(kContinuousFire, false);
}

void Role::RefreshAnimSpeed() {
  const float reloadTime = active_gun_->attributes.reloadTime.value();
  anim_->SetFloat("FireSpeed", active_gun_->GetFireSpeed());
  anim_->SetFloat("ReloadSpeed", active_gun_->GetReloadSpeed());
  // Stretches the clip to last as long as the reload: a 1.2 s clip with a 0.6 s reload plays at
  // speed 2. A reload time of zero plays it at normal speed instead of dividing by zero.
  anim_->SetFloat("ThrowGunSpeed", reloadTime > 0 ? throw_gun_anim_length_ / reloadTime : 1);
}

void Role::OnAnimEvent(const std::string& name) {
  if (!is_active_gun_) return grenade_system_->OnRoleAnimEvent(name);
  if (active_gun_) active_gun_->OnRoleAnimEvent(name);
}

void Role::InitHp() { SetMaxHp(HealthAt(Archive::Instance().hpLevel)); }

void Role::SetMaxHp(int value) {
  // Raising the maximum also heals fully. The event carries 0 because this is not a hit or a heal
  // of a given size.
  hp_ = hp_max_ = value;
  SEventSystem::Instance().Publish(EventID::ON_HP_CHANGE, 0);
}

void Role::ModHp(int value) {
  if (!CanModHp()) return;
  // Added as double because an int sum could overflow on a huge value. With 30 of 100 left, -50
  // gives 0 and +200 gives 100.
  hp_ = Utils::Clamp(ToInt(static_cast<double>(hp_) + value), 0, hp_max_);
  if (hp_ == 0) {
    // Set before the call, so that damage dealt from inside OnRoleDead is ignored by CanModHp.
    is_dead_ = true;
    Game::instance().OnRoleDead();
  }
  // Carries the requested amount, not the applied one: a hit of 50 on 30 health publishes -50.
  SEventSystem::Instance().Publish(EventID::ON_HP_CHANGE, value);
}

void Role::IsInvincible(float time) {
  is_invincible_ = true;
  Log::Message("role invincible start!");
  invincible_end_timer_ = Timer::After(time, [this] {
    is_invincible_ = false;
    Log::Message("role invincible end!");
  });
}

bool Role::isThrowing() const { return grenade_system_->isThrowing(); }
Handle<ActionEventor> Role::actionEventor() const { return model_->Get<ActionEventor>(); }
Vec3 Role::position() const { return root_->Position(); }

}  // namespace tolvane
