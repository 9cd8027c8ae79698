/*
 * Keeps the switch and the effect state that the gun talents share, and acts only on a change, so
 * repeating the same value does nothing.
 */
#include "game/player/talents/gun_action.h"

#include <utility>

#include "framework/core/config/config_utils.h"
#include "game/player/guns/gun_base.h"

namespace tolvane {

void GunAction::SetEnable(bool enable) {
  if (std::exchange(enable_, enable) != enable) OnSwitched();
}

void GunAction::ReadActiveEffect(const ParamMap& paramMap) {
  const bool wasShown = is_effect_shown_;
  // The old effect has to stop before the id is overwritten, as StopEffect is given the stored id.
  ShowActiveEffect(false);
  active_effect_id_ = ConfigUtils::GetIntFromParmMap(paramMap, "ActiveEffectID");
  ShowActiveEffect(wasShown);
}

void GunAction::ShowActiveEffect(bool isShown) {
  if (std::exchange(is_effect_shown_, isShown) == isShown) return;
  isShown ? gun_.PlayEffect(active_effect_id_) : gun_.StopEffect(active_effect_id_);
}

}  // namespace tolvane
