/*
 * Chooses a gun's hit, flight and fire effects anew at each call: the talent's own if the action
 * is enabled and names one, otherwise the gun's table row. Each effect falls back by itself, so a
 * talent may replace just one.
 */
#include "game/player/talents/change_gun_effect_action.h"

#include "framework/core/config/config_utils.h"
#include "game/player/guns/gun_base.h"

namespace tolvane {

void ChangeGunEffectAction::SetParams(const ParamMap& paramMap) {
  hit_effect_ = ConfigUtils::GetABAssetFromParmMap(paramMap, "HitEffect");
  ballistic_effect_ = ConfigUtils::GetABAssetFromParmMap(paramMap, "BallisticEffect");
  fire_effect_id_ = ConfigUtils::GetIntFromParmMap(paramMap, "FireEffectID");
}

const ABAsset& ChangeGunEffectAction::hitEffect() const {
  return enable() && ABAsset::IsValid(hit_effect_) ? hit_effect_ : gun_.config().HitEffect;
}

const ABAsset& ChangeGunEffectAction::ballisticEffect() const {
  return enable() && ABAsset::IsValid(ballistic_effect_) ? ballistic_effect_ : gun_.config().BulletFlyEffect;
}

int ChangeGunEffectAction::fireEffectID() const {
  // An id of 0 means that the talent names no fire effect.
  return enable() && fire_effect_id_ != 0 ? fire_effect_id_ : gun_.config().FireEffectID;
}

}  // namespace tolvane
