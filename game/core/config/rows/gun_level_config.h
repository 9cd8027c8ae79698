#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"
#include "game/core/config/rows/longest_wait.h"

namespace tolvane {

// One level of one gun. Times are in seconds.
struct GunLevelConfig : Config {
  int GunID = 0, Lv = 0;
  int NeedGold = 0;           // for the next level
  int Attack = 0, Force = 0;  // of one pellet
  int Ammo = 0;
  float ReloadTime = 0;
  float ActFireTime = 0;  // the fire clips are stretched to this
  float AttackCD = 0;
  int GunRange = 0;              // radius of the spread, in screen pixels
  int GunMaxHitEachMonster = 0;  // pellets of one shot
  int GunBulletEachShoot = 0;
  std::vector<int> GunScatterAttenuationDistance;  // where each fall-off band ends, ascending
  std::vector<int> GunScatterAttenuationAttack;    // damage in each band, in 1/10000

  FIELDS(GunID, Lv, AT_LEAST_FIELD(NeedGold, 0), Attack, Force, Ammo, AT_MOST_FIELD(ReloadTime, kLongestWait),
         AT_MOST_FIELD(ActFireTime, kLongestWait), AT_MOST_FIELD(AttackCD, kLongestWait), GunRange,
         GunMaxHitEachMonster, AT_LEAST_FIELD(GunBulletEachShoot, 1), GunScatterAttenuationDistance,
         GunScatterAttenuationAttack)
};

}  // namespace tolvane
