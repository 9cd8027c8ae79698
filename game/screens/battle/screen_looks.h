#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "game/base.h"

namespace engine {
class Animator;
class Material;
}  // namespace engine

namespace tolvane {

// What the HUD lays over the whole screen: the flash of a hit or a heal, the pulse of low health, the
// shattered glass of death, and the glow of a revive and of invincibility.
class ScreenLooks {
 public:
  explicit ScreenLooks(NodeRef hud);

  void EffectInit();
  // The cracks that a hit's flash shows reach further in as the health falls.
  void SetCracks(float healthFraction);
  void HitEffect(int healthChange);
  // Every frame.
  void PlayHpWarningAnim(float healthFraction);

  void StopHpWarningAnim();
  void Smash() { SetSmashed(true); }
  // Takes away the looks of low health and of death.
  void ReviveInit();
  void PlayReviveEffect();
  // Only the look; whoever calls it makes the player invincible.
  void PlayInvincibleEffect();

 private:
  void SetSmashed(bool isSmashed);

  NodeRef effect_root_, hp_warning_, invincible_effect_;
  Handle<Animator> smash_anim_;
  std::shared_ptr<Material> mat_1_;
};

}  // namespace tolvane
