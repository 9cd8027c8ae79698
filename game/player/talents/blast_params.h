/*
 * Builds a blast from a talent's parameter map, so that the talents that explode read the same
 * keys and differ only in the radius used when the map gives none.
 */
#pragma once

#include "framework/core/config/config_utils.h"
#include "game/player/secondary/grenade.h"

namespace tolvane {

// The explosion that a talent's parameters describe.
inline Grenade::Blast ReadBlast(const ParamMap& paramMap, float defaultRadius) {
  constexpr float kDefaultForce = 2000;
  return {.radius = ConfigUtils::GetFloatFromParmMap(paramMap, "ExploreRadius", defaultRadius),
          .force = ConfigUtils::GetFloatFromParmMap(paramMap, "Force", kDefaultForce),
          .effect = ConfigUtils::GetABAssetFromParmMap(paramMap, "ExploreEffect"),
          .effectScale = ConfigUtils::GetFloatFromParmMap(paramMap, "EffectScale")};
}

}  // namespace tolvane
