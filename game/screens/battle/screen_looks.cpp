/*
 * Drives the overlays through node switches, group alphas, clips and one material value.
 * EffectInit brings the flash and the invincibility glow to rest and fetches the animator of the
 * glass; until it has, SetSmashed does nothing. The cracks sit under the same root as the flash,
 * so SetCracks only writes their reach and the flash's alpha brings them into view.
 */
#include "game/screens/battle/screen_looks.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/motion/timer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/config/global_config.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr float kFlashAlpha = 0.6f, kFlashSeconds = 0.2f;
constexpr float kLowHealthFraction = 0.2f;
constexpr float kReviveEffectSeconds = 1.2f;

// For a look that is a clip playing on its node's group.
void StopLook(NodeRef look) {
  look->Need<ClipPlayer>()->Stop();
  // Stopping a clip need not bring its alpha back to zero, so that is done by hand.
  look->Need<UiGroup>()->alpha = 0;
}

}  // namespace

// The cracks' value is written to a copy of the material, so that other users of the original keep
// theirs.
ScreenLooks::ScreenLooks(NodeRef hud)
    : effect_root_(hud->Need("EffectRoot")),
      hp_warning_(hud->Need("HPWarning")),
      invincible_effect_(hud->Need("Invincible")),
      mat_1_(Material::OwnCopy(effect_root_->Need<Image>("smash/mat_1")->material)) {}

void ScreenLooks::EffectInit() {
  effect_root_->Need("addHP")->SetActive(false);
  effect_root_->Need("lesHP")->SetActive(false);
  const Handle<UiGroup> flash = effect_root_->Need<UiGroup>();
  Tween::KillAll(flash);
  flash->alpha = 0;

  const NodeRef smash = effect_root_->Need("smash");
  // A root 1.5 times as wide as kScreenWidth scales the glass by 1.5.
  smash->SetLocalScale(Vec3(effect_root_->Need<Rect>()->Width() / kScreenWidth));
  if (const NodeRef glass = UIEffect::instance().Show(smash, "eff_ui_suipin_1")) {
    smash_anim_ = glass->Need<Animator>("eff_suipin");
  }
  StopLook(invincible_effect_);
  invincible_effect_->SetActive(false);
}

void ScreenLooks::SetCracks(float healthFraction) { mat_1_->SetFloat("_lin", healthFraction); }

void ScreenLooks::HitEffect(int healthChange) {
  effect_root_->Need("addHP")->SetActive(healthChange > 0);
  effect_root_->Need("lesHP")->SetActive(healthChange < 0);
  const Handle<UiGroup> flash = effect_root_->Need<UiGroup>();
  Tween::KillAll(flash);
  flash->alpha = 0;
  // Two yoyo legs: up to 0.6 and back to 0, in 0.4 seconds.
  TweenAlpha(flash, kFlashAlpha, kFlashSeconds).Loops(2, Loop::Yoyo);
}

void ScreenLooks::PlayHpWarningAnim(float healthFraction) {
  const Handle<ClipPlayer> pulse = hp_warning_->Need<ClipPlayer>();
  const bool isLow = healthFraction < kLowHealthFraction;
  // As this runs every frame, the clip is touched only when its state and the health disagree;
  // otherwise the pulse would keep restarting. A health of exactly 0.2 is not low.
  if (isLow == pulse->IsPlaying()) return;
  if (isLow) {
    pulse->Play();
  } else {
    StopHpWarningAnim();
  }
}

void ScreenLooks::StopHpWarningAnim() { StopLook(hp_warning_); }

void ScreenLooks::ReviveInit() {
  StopHpWarningAnim();
  SetSmashed(false);
}

void ScreenLooks::PlayReviveEffect() {
  UIEffect::instance().Show(effect_root_->Need("angle"), "ui_fuhuo", kReviveEffectSeconds);
}

void ScreenLooks::PlayInvincibleEffect() {
  invincible_effect_->SetActive(true);
  invincible_effect_->Need<ClipPlayer>()->Play();
  // The callback holds the node's handle and not `this`, so it does not rely on this object still
  // being there.
  Timer::After(GlobalConfig::REVIVE_INVINCIBLE_TIME, [look = invincible_effect_] {
    StopLook(look);
    look->SetActive(false);
  }).OwnedBy(invincible_effect_);
}

void ScreenLooks::SetSmashed(bool isSmashed) {
  if (smash_anim_) smash_anim_->SetBool("isSmash", isSmashed);
}

}  // namespace tolvane
