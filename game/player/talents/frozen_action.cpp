/*
 * Rolls for a freeze on each hit and works out the raised damage. GetFrozenDamage does not look at
 * any monster, so its caller has to decide when the bonus applies.
 */
#include "game/player/talents/frozen_action.h"

#include "engine/core/random.h"
#include "framework/core/config/config_utils.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/config/global_config.h"
#include "game/monsters/monster.h"
#include "game/player/guns/gun_base.h"
#include "game/player/talents/change_gun_effect_action.h"

namespace tolvane {

void FrozenAction::SetParams(const ParamMap& paramMap) {
  ConfigUtils::FillFloatAttrFromParamMap(paramMap, "Rate", rate_);
  ConfigUtils::FillFloatAttrFromParamMap(paramMap, "DamageAdd", damage_add_);
  frozen_time_sec_ = ConfigUtils::GetFloatFromParmMap(paramMap, "FrozenTimeSec", 1);
  freeze_audio_id_ = ConfigUtils::GetIntFromParmMap(paramMap, "FreezeAudioID");
  ReadActiveEffect(paramMap);
  gun_.changeGunEffectAction().SetParams(paramMap);
}

void FrozenAction::OnSwitched() {
  ShowActiveEffect(enable());
  gun_.changeGunEffectAction().SetEnable(enable());
}

int FrozenAction::GetFrozenDamage(int oriDamage) const {
  if (!enable()) return oriDamage;
  // The base value is set on a copy, which leaves the stored bonus as it was read.
  FloatAttribute damage = damage_add_;
  damage.SetOriValue(static_cast<float>(oriDamage));
  return ToInt(damage.value());
}

void FrozenAction::OnShootMonster(Monster& monster) const {
  if (!enable() || monster.isDestroyed()) return;
  const float whole = GlobalConfig::PERCENT_DIVISOR;
  // The monster's defence is subtracted from the rate: with a divisor of 100, a rate of 0.3 gives
  // 30, and a FrozenRateDef of 10 leaves a chance of 20.
  const int chance = ToInt(rate_.addPercent() * whole) - monster.config().FrozenRateDef;
  // FrozenTimeDef is the share of the time that remains: a value equal to the divisor keeps it
  // whole, and 0 rules out freezing.
  const float seconds = frozen_time_sec_ * static_cast<float>(monster.config().FrozenTimeDef) / whole;
  if (chance < 1 || seconds <= 0 || Random::Range(0, ToInt(whole)) > chance) return;
  if (freeze_audio_id_ != 0) AudioSystem::instance().PlayAudio(freeze_audio_id_);
  monster.Frozen(seconds);
}

}  // namespace tolvane
