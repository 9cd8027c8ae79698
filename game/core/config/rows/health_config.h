#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

// A health level of the player. The ID is Archive::hpLevel.
struct HealthConfig : Config {
  int Health = 0;
  int NeedLevel = 0, NeedGold = 0;  // for the next health level
  float BloodPercentage = 0;        // fill of the growth page's bottle, 0 to 1

  FIELDS(AT_LEAST_FIELD(Health, 1), NeedLevel, AT_LEAST_FIELD(NeedGold, 0), BloodPercentage)
};

}  // namespace tolvane
