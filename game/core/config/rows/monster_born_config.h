#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"
#include "game/core/config/rows/longest_wait.h"

namespace tolvane {

inline constexpr int kMonsterTarget = 1;

// A born group: monsters or scene items paired at random with spawn points until either list runs out.
struct MonsterBornConfig : Config {
  float ActionTime = 0;    // seconds before the group starts
  float BornInterval = 0;  // seconds between births; 0 for all at once
  int TargetType = 0;      // kMonsterTarget, or anything else for scene items
  int Rate = 0;            // chance in 1/10000 that a group of scene items appears at all
  std::vector<int> Monsters;
  std::vector<int> Coordinates;  // spawn point ids

  FIELDS(AT_MOST_FIELD(ActionTime, kLongestWait), AT_MOST_FIELD(BornInterval, kLongestWait), TargetType, Rate,
         Monsters, Coordinates)
};

}  // namespace tolvane
