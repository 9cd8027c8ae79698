/*
 * Turns touches and clip events into shots and reloads. Tick starts a shot through
 * TryShootWhenAnimTarget, which only sets off the clips and takes the bullet; the pellets leave
 * when the player's clip sends DamagePoint, and FireComplete then starts a reload if the clip is
 * empty. Model, animator and crosshair exist only between Create and DestroyModel, so methods that
 * can run without them test the handles first. Changes of the stats come in through
 * OnAttributeChange, which passes them on to the clip speeds, the cooldown and the crosshair.
 */
#include "game/player/guns/gun_base.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/text/format_text.h"
#include "framework/core/util/korvel_utils.h"
#include "framework/presentation/model/action_eventor.h"
#include "framework/presentation/model/effect_player_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/player/aim/aim_ranger.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/player/talents/burst_state_action.h"
#include "game/player/talents/chain_lightning_action.h"
#include "game/player/talents/change_gun_effect_action.h"
#include "game/player/talents/frozen_action.h"
#include "game/player/talents/grenade_mode_action.h"
#include "game/player/talents/super_bullet_action.h"
#include "game/player/talents/throw_gun_action.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {
namespace {

// Seconds: one turn of the player's gatling loop, and the lengths assumed for clips that a model lacks.
constexpr float kGatlinLoopLength = 1.0f / 6;
constexpr float kDefaultFireLength = 0.5f;
constexpr float kDefaultReloadLength = 1;

// A saved level may outlive its row.
const GunLevelConfig& LevelRowOrLower(const GunConfig& gun, int level) {
  if (const GunLevelConfig* row = GunSystem::GetLevelConfig(gun.ID, level)) return *row;
  const std::string problem = FormatText("gun {0} has no level {1}", gun.ID, level);
  // The level is clamped to 1..MaxLv: a saved level 12 with a MaxLv of 10 gets the row of level
  // 10. If that row is absent too, the constructor of the gun fails with the exception.
  const GunLevelConfig* nearest = GunSystem::GetLevelConfig(gun.ID, std::max(1, std::min(level, gun.MaxLv)));
  if (!nearest) throw std::out_of_range(problem);
  Log::Error(problem);
  return *nearest;
}

}  // namespace

// The gun reference comes first because the initialisers of the effects below it use it. As the
// type is complete only in this file, the destructor of GunBase has to be defined here too.
struct GunBase::Actions {
  GunBase& gun;
  BurstStateAction burstState{gun};
  ThrowGunAction throwGun{gun};
  ChainLightningAction chainLightning{gun};
  ChangeGunEffectAction changeGunEffect{gun};
  SuperBulletAction superBullet{gun};
  GrenadeModeAction grenadeMode{gun};
  FrozenAction frozen{gun};
};

ThrowGunAction& GunBase::throwGunAction() const { return actions_->throwGun; }
BurstStateAction& GunBase::burstStateAction() const { return actions_->burstState; }
ChainLightningAction& GunBase::chainLightningAction() const { return actions_->chainLightning; }
ChangeGunEffectAction& GunBase::changeGunEffectAction() const { return actions_->changeGunEffect; }
SuperBulletAction& GunBase::superBulletAction() const { return actions_->superBullet; }
GrenadeModeAction& GunBase::grenadeModeAction() const { return actions_->grenadeMode; }
FrozenAction& GunBase::frozenAction() const { return actions_->frozen; }

// The effects are made before the clip count, the cooldown and the handles are initialised, so
// their constructors may keep the gun's reference but must not read those. The listener is set
// before SetLevel so that the first level's values reach the cooldown.
GunBase::GunBase(const GunConfig& config, int level) : config_(config), actions_(new Actions{*this}) {
  attributes.onAttributeChange = {this, &GunBase::OnAttributeChange};
  SetLevel(level);
}

GunBase::~GunBase() = default;

bool GunBase::isGatlin() const { return config_.ID == GlobalConfig::GATLIN_GUN_ID; }

void GunBase::SetLevel(int level) {
  // The row has to be in place before the stats are loaded: loading them calls OnAttributeChange,
  // which reads ActFireTime from this row when there is a model.
  level_config_ = &LevelRowOrLower(config_, level);
  attributes.SetOriValueByConfig(*level_config_);
  // Needed in battle, where OnAttributeChange leaves the bullet count alone.
  cur_bullet_ = attributes.ammo.value();
}

void GunBase::OnAttributeChange() {
  RefreshAnimSpeed();
  shoot_cd_.SetCD(attributes.fireCD.value());
  if (aim_ranger_) aim_ranger_->SetRange(attributes.aimRange.value());
  // During a battle a larger clip counts only from the next refill, so a talent hands out no free
  // bullets here.
  if (!Game::instance().isBattle) cur_bullet_ = attributes.ammo.value();
}

void GunBase::Reset() {
  StopFiring();
  is_reloading_ = false;
  shoot_cd_.Complete();
  throwGunAction().Reset();
  burstStateAction().Reset();
  superBulletAction().Reset();
  chainLightningAction().Reset();
  cur_bullet_ = attributes.ammo.value();
}

void GunBase::Tick() {
  burstStateAction().Tick();
  chainLightningAction().Tick();
  // Has to come before the shot is tried, since TryShootWhenAnimTarget only asks IsComplete and
  // passes no time.
  shoot_cd_.CompleteCheck(Time::Now());
  if (is_fire_) TryShootWhenAnimTarget();
}

// The gun can't fire yet when this returns: is_taken_out_ waits for the clip's TakeOutComplete.
// The model is made again here if DestroyModel has removed it.
void GunBase::OnTakeOut(Role& role) {
  role_ = &role;
  if (!obj_) Create(role.GetGunAttachPoint(config_.AttachPoint));
  Show();
  role.SetGunAnimType(config_.GunAnimType);
  role.PlayAnim(EnumRoleAnim::TAKE_OUT);
}

void GunBase::Create(NodeRef parent) {
  obj_ = ResourceManager::instance().Instantiate(config_.ModelPath, config_.Model, parent);
  anim_ = obj_->Need<Animator>();
  for (int effectId : lasting_effects_) obj_->GetOrAdd<EffectPlayerManager>()->PlayEffect(effectId);
  obj_->Need<ActionEventor>()->onAnimEvent = [this](const std::string& name) { OnAnimEvent(name); };

  aim_ranger_ = UISystem::mainui().CreateAim(config_.AimPath, config_.Aim);
  aim_ranger_->SetRange(attributes.aimRange.value());
  // The gatling's reload length stays 0, which does no harm as GetReloadSpeed answers 1 for
  // unlimited bullets.
  if (isGatlin()) {
    fire_anim_length_ = kGatlinLoopLength;
  } else {
    reload_anim_length_ = KorvelUtils::GetAnimLength(anim_, "Reload", kDefaultReloadLength);
    fire_anim_length_ = KorvelUtils::GetAnimLength(anim_, "Fire", kDefaultFireLength);
  }
  // Last, because an override may look up parts of the finished model, as the gatling does with
  // its barrel.
  OnCreate();
}

void GunBase::Show() {
  if (!obj_) return;
  obj_->SetActive(true);
  aim_ranger_->Show();
  RefreshAnimSpeed();
}

// Firing ends first, while the model and role_ are still there for OnEndFire. A reload under way
// is dropped without filling the clip; if that is empty, the next take-out starts a new one.
void GunBase::Hide() {
  StopFiring();
  throwGunAction().DiscardCopy();
  if (obj_) obj_->SetActive(false);
  if (aim_ranger_) aim_ranger_->Hide();
  role_ = nullptr;
  is_reloading_ = is_taken_out_ = false;
}

void GunBase::DestroyModel() {
  if (obj_) std::exchange(obj_, {})->Destroy();
  if (aim_ranger_) std::exchange(aim_ranger_, {})->Destroy();
  anim_ = {};
}

// Enabling ends the fire as well, so a finger that is already down fires again only after a new
// touch or a completed take-out.
void GunBase::EnableFire(bool isEnable) {
  is_enable_fire_ = isEnable;
  StopFiring();
}

// OnEndFire runs once for each begun fire, and not at all for a gun that was never taken out,
// which has no model for it to work on.
void GunBase::StopFiring() {
  if (std::exchange(is_fire_, false)) OnEndFire();
}

void GunBase::OnTouchDown() {
  // Noted even while the gun is still being drawn, so that OnTakeOutComplete can make up for the
  // touch.
  is_touching_ = true;
  if (!is_taken_out_) return;
  is_fire_ = true;
  OnBeginFire();
}

void GunBase::OnTouchUp() {
  is_touching_ = false;
  StopFiring();
}

void GunBase::TryShootWhenAnimTarget() {
  if (!is_enable_fire_ || is_reloading_ || !isFireOnlyAimedTarget) return;
  // The aim test stands last so that its ray is cast only when bullets and cooldown allow a shot.
  if ((cur_bullet_ <= 0 && !isUnlimitedBullet) || !shoot_cd_.IsComplete() || !isAimedMonster()) return;
  shoot_cd_.Start(Time::Now());
  anim_->SetTrigger("Fire");
  role_->PlayAnim(EnumRoleAnim::FIRE);
  if (!isUnlimitedBullet) --cur_bullet_;
}

// The talents hear of the shot after its pellets have been dealt with, so what OnShoot changes
// counts from the next shot on.
void GunBase::OnDamagePoint() {
  FireBullets();
  burstStateAction().OnShoot();
  superBulletAction().OnShoot();
  SEventSystem::Instance().Publish(EventID::ON_FIRE);
}

void GunBase::BeginReload() {
  if (is_reloading_ || isUnlimitedBullet || !role_) return;
  // With a full charge the gun is thrown instead, and the events ChangeGun, ThrowGun and
  // TakeOutNewGun of that clip swap the models.
  if (throwGunAction().isFull()) {
    role_->PlayAnim(EnumRoleAnim::THROW_GUN);
  } else {
    anim_->SetTrigger("Reload");
    role_->PlayAnim(EnumRoleAnim::RELOAD);
  }
  is_reloading_ = true;
}

// The bullets are back from here on, but is_reloading_ holds back any shot until EndReload.
void GunBase::OnReloadPoint() {
  cur_bullet_ = attributes.ammo.value();
  SEventSystem::Instance().Publish(EventID::ON_BULLET_CHANGE);
  if (throwGunAction().isFull()) throwGunAction().Reset();
}

void GunBase::EndReload() {
  if (isUnlimitedBullet) return;
  // Filled once more, because a clip size that grew in battle since ReloadPoint is not picked up
  // elsewhere.
  cur_bullet_ = attributes.ammo.value();
  is_reloading_ = false;
  burstStateAction().OnReloadTriggerBuff();
  superBulletAction().OnReloadTriggerBuff();
  SEventSystem::Instance().Publish(EventID::ON_RELOAD_COMPLETE);
}

void GunBase::ReloadIfEmpty() {
  if (cur_bullet_ <= 0) BeginReload();
}

void GunBase::OnTakeOutComplete() {
  is_taken_out_ = true;
  // An empty gun starts its reload before the held touch is replayed; the fire then begins but
  // Tick gets no shot out of it until the reload ends.
  ReloadIfEmpty();
  if (is_touching_ && is_enable_fire_) OnTouchDown();
}

void GunBase::SwapInThrowCopy() {
  const NodeRef copy =
      ResourceManager::instance().Instantiate(config_.ModelPath, config_.Model, obj_->Parent());
  // The gun's own model is only hidden; TakeOutNewGun shows it again through Show. The copy takes
  // the attack of this moment with it.
  obj_->SetActive(false);
  throwGunAction().SetThrowGun(copy, attributes.atk.value());
}

void GunBase::OnRoleAnimEvent(std::string_view name) {
  // Events that arrive after Hide are dropped here, so the handlers below can rely on role_.
  if (!role_) return;
  if (name == "DamagePoint") return OnDamagePoint();
  if (name == "FireComplete") return ReloadIfEmpty();
  if (name == "ReloadPoint") return OnReloadPoint();
  if (name == "ReloadComplete") return EndReload();
  if (name == "TakeOutComplete") return OnTakeOutComplete();
  if (name == "ChangeGun") return SwapInThrowCopy();
  if (name == "ThrowGun") return throwGunAction().ThrowOutGun();
  if (name == "TakeOutNewGun") return Show();
}

void GunBase::OnAnimEvent(std::string_view name) {
  if (name != EventID::GUN_PLAY_FIRE_EFFECT || !obj_) return;
  obj_->GetOrAdd<EffectPlayerManager>()->PlayEffect(changeGunEffectAction().fireEffectID());
}

void GunBase::PlayEffect(int effectId) {
  if (std::ranges::count(lasting_effects_, effectId) == 0) lasting_effects_.push_back(effectId);
  if (obj_) obj_->GetOrAdd<EffectPlayerManager>()->PlayEffect(effectId);
}

void GunBase::StopEffect(int effectId) {
  std::erase(lasting_effects_, effectId);
  if (obj_) obj_->GetOrAdd<EffectPlayerManager>()->StopEffect(effectId);
}

float GunBase::GetReloadSpeed() const {
  const float seconds = attributes.reloadTime.value();
  // A clip of 1 second and a reload time of 2 give speed 0.5. A time of 0 or less would divide
  // badly and plays at normal speed.
  return isUnlimitedBullet || seconds <= 0 ? 1 : reload_anim_length_ / seconds;
}

float GunBase::GetFireSpeed() const {
  // Goes by the level row and not by the fireCD stat, so cooldown bonuses shorten the wait between
  // shots but not the clip.
  return level_config_->ActFireTime <= 0 ? 1 : fire_anim_length_ / level_config_->ActFireTime;
}

void GunBase::RefreshAnimSpeed() {
  if (!anim_) return;
  anim_->SetFloat("ReloadSpeed", GetReloadSpeed());
  anim_->SetFloat("FireSpeed", GetFireSpeed());
}

}  // namespace tolvane
