#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

enum class EnumBranchLevelType { ONCE = 1, LIMITTIME, DAILY };

// A side level: the level that it plays, when it is offered, and its conditions and limits.
struct BranchLevelConfig : Config {
  int LevelID = 0;
  std::string Describe;        // text key
  std::string IocnPath, Icon;  // joined as they are
  int SuccessDiamonds = 0;     // accepted but unused: the played level's own reward is paid
  EnumBranchLevelType BranchLevelType{};
  int RefreshTime = 0;  // LIMITTIME: hours that it stays open; DAILY: the local hour of its renewal
  std::vector<int> ConditionsType, ConditionsValue;  // EnumConditionsType 1 to 4, and the value of each
  std::vector<int> LimitType, LimitValue;            // EnumConditionsType 11 to 16, and the value of each
  int OpenLevel = 0;                                 // a daily level needs exactly this main level

  FIELDS(LevelID, Describe, IocnPath, Icon, OPTIONAL_FIELD(SuccessDiamonds), BranchLevelType, RefreshTime,
         ConditionsType, ConditionsValue, LimitType, LimitValue, OpenLevel)
};

}  // namespace tolvane
