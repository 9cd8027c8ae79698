/*
 * Reads the lightning talent's parameters and, for each head-shot kill while enabled, starts a
 * pooled run with the gun's attack value of that moment. The same map and the same switch are
 * handed on to the gun's effect action, so the look of the shots follows the talent.
 */
#include "game/player/talents/chain_lightning_action.h"

#include "framework/core/config/config_utils.h"
#include "game/player/guns/gun_base.h"
#include "game/player/talents/change_gun_effect_action.h"

namespace tolvane {

void ChainLightningAction::SetParams(const ParamMap& paramMap) {
  using namespace ConfigUtils;
  // A default-built Params supplies the value for a missing count, radius, interval or remaining
  // time.
  const TransmitChainLightning::Params defaults;
  // This attribute serves only to parse the entry; its percent part is kept and the rest dropped.
  FloatAttribute attenuate;
  FillFloatAttrFromParamMap(paramMap, "DamageAttenuate", attenuate);
  params_ = {.count = GetIntFromParmMap(paramMap, "ChainCount", defaults.count),
             .radius = GetFloatFromParmMap(paramMap, "ChainRadius", defaults.radius),
             .interval = GetFloatFromParmMap(paramMap, "ChainInterval", defaults.interval),
             .remainTime = GetFloatFromParmMap(paramMap, "RemainTime", defaults.remainTime),
             .attenuation = attenuate.addPercent(),
             .effect = GetABAssetFromParmMap(paramMap, "LightningEffect")};
  ReadActiveEffect(paramMap);
  gun_.changeGunEffectAction().SetParams(paramMap);
}

void ChainLightningAction::OnSwitched() {
  ShowActiveEffect(enable());
  gun_.changeGunEffectAction().SetEnable(enable());
}

void ChainLightningAction::OnHeadShoot(std::shared_ptr<Monster> monster) {
  if (enable())
    lightning_pool_.GetOrCreate()->Start(std::move(monster), gun_.attributes.atk.value(), params_);
}

}  // namespace tolvane
