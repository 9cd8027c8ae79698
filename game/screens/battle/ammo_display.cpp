/*
 * Keeps the text and the animation of the reload button in step with the weapon in hand. Shots,
 * clip changes and weapon changes arrive as events and make it ask the gun again, so the fields
 * hold what was last shown and not the state of the clip itself. A reload starts from a tap or an
 * emptied clip and ends in OnReloadComplete, which stops the animation and writes the count again.
 */
#include "game/screens/battle/ammo_display.h"

#include "engine/animation/clip_player.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/branch/battle/battle_branch.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

// Null with a weapon that has no clip to count: the gatling or the grenade hand.
const GunBase* GunWithClip() {
  const Role& role = Game::instance().role();
  const GunBase* gun = role.activeGun();
  return gun && role.isActiveGun() && !gun->isGatlin() ? gun : nullptr;
}

const BranchLimits& Budget() { return UISystem::battleui().battleBranch().limits(); }

bool IsClipEmpty() {
  const GunBase* gun = GunWithClip();
  return gun && gun->cur_bullets() <= 0;
}

}  // namespace

AmmoDisplay::AmmoDisplay(NodeRef root)
    : reload_btn_(root), reload_anim_(root->Need<ClipPlayer>()), reload_ammo_(root->Need<Text>("ammoNum")) {
  BindButton(root->Need("Button"), [this] { OnReloadClick(); });
}

// OnReloadComplete comes first because it refreshes max_bullets_; the text then shows a full clip,
// whatever the gun holds.
void AmmoDisplay::Init() {
  OnReloadComplete();
  if (GunWithClip()) reload_ammo_->text = FormatText("{0}/{1}", max_bullets_, max_bullets_);
}

void AmmoDisplay::OnBulletChange() {
  const GunBase* gun = GunWithClip();
  if (!gun) {
    reload_ammo_->text = Localized("INFINITE");
    return;
  }
  cur_bullets_ = gun->cur_bullets();
  // When IsChangeMaxButtlet holds, the count is kept to the budget: with a budget of 20, a gun at
  // 30 or at 0 shows 20, and one at 12 shows 12.
  if (!Budget().IsChangeMaxButtlet()) {
    max_bullets_ = gun->attributes.ammo.value();
  } else if (cur_bullets_ <= 0 || cur_bullets_ >= Budget().curBullets()) {
    cur_bullets_ = Budget().curBullets();
  }
  reload_ammo_->text = FormatText("{0}/{1}", cur_bullets_, max_bullets_);
}

void AmmoDisplay::OnFire() {
  OnBulletChange();
  // Comes after the count, since RELOADING replaces it. The test reads the gun, so a count raised
  // from 0 by the budget does not hide an empty clip.
  if (IsClipEmpty()) OnReloading();
}

void AmmoDisplay::OnReloadClick() {
  const GunBase* gun = GunWithClip();
  if (!gun || is_reloading_ || gun->cur_bullets() == gun->attributes.ammo.value()) return;
  Game::instance().role().Reload();
  is_reloading_ = gun->isReloading();  // super bullets refuse it
  if (is_reloading_) OnReloading();
}

void AmmoDisplay::OnReloading() {
  reload_ammo_->text = Localized("RELOADING");
  StopTurning();
  reload_anim_->Play();
  if (Budget().IsChangeMaxButtlet()) max_bullets_ = Budget().curBullets();
}

void AmmoDisplay::OnReloadComplete() {
  is_reloading_ = false;
  StopTurning();
  OnBulletChange();
}

void AmmoDisplay::FollowGunInHand() {
  const GunBase* gun = GunWithClip();
  // An animation that already runs for a reload is left alone, since OnReloading would stop it and
  // turn the button back.
  if (gun && gun->isReloading() && reload_anim_->IsPlaying()) return;
  IsClipEmpty() ? OnReloading() : OnReloadComplete();
}

void AmmoDisplay::OnEnableReloadEffect(bool show) {
  // An empty key shows no effect; the start has warned of it.
  if (!reload_effect_ && ABAsset::IsValid(GlobalConfig::RELOAD_EFFECT)) {
    reload_effect_ =
        ResourceManager::instance().Instantiate(GlobalConfig::RELOAD_EFFECT, reload_btn_->Need("EffectRoot"));
  }
  if (reload_effect_) reload_effect_->SetActive(show);
  reload_btn_->Need("Ex")->SetActive(show);
}

void AmmoDisplay::StopTurning() {
  reload_anim_->Stop();
  reload_btn_->Need("show")->SetLocalEuler({});
}

}  // namespace tolvane
