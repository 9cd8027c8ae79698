#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

// One level of one talent.
struct TalentLevelConfig : Config {
  int TalentId = 0, Level = 0;
  std::string Desc;        // text key
  int UpgradeDiamond = 0;  // for the next level
  ParamMap EffectParams;

  FIELDS(TalentId, Level, Desc, AT_LEAST_FIELD(UpgradeDiamond, 0), EffectParams)
};

}  // namespace tolvane
