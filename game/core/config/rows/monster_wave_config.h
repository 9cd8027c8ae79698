#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"
#include "game/core/config/rows/longest_wait.h"

namespace tolvane {

enum class EnumWarningType { NoWarning, MoreMonstersWarning, BossWarning, MoreMoneyWarning };

// A wave: the born groups that start together, and what brings on the next wave.
struct MonsterWaveConfig : Config {
  int MonsterWave = 0;  // reported as the running wave's id
  std::vector<int> BornIDs;
  EnumWarningType WarningType{};  // the banner before the wave
  int DieToNextWave = 0;   // counted monsters left; or GlobalConfig's REQUIRE_ALL_MONSTER_DEAD or UNSET_ID
  int TimeToNextWave = 0;  // seconds; 0 for no timer

  FIELDS(MonsterWave, BornIDs, WarningType, DieToNextWave, AT_MOST_FIELD(TimeToNextWave, kLongestWait))
};

}  // namespace tolvane
