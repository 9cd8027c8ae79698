#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"
#include "game/core/config/rows/gun_config.h"

namespace tolvane {

enum class EnumTalentType {
  ATTRIBUTE_TALENT = 1,
  THROW_GUN = 11,
  LIGHTNING_CHAIN = 12,
  ATTRIBUTE_BUFF = 21,
  FROZEN = 22,
  EX_BULLET = 31,
  GRENADE_BULLET = 32,
};

// A talent. Any but the first of its chain needs the talent whose ID is one lower.
struct TalentConfig : Config {
  int Order = 0;                            // place in its chain, from 1
  std::string Name, TryName, UnlockedDesc;  // text keys; UnlockedDesc shows while it is locked
  EnumGunType GunType{};
  std::string IconPath, Icon;          // joined as they are; "_0" added for the locked look
  int LockLevel = 0, LockDiamond = 0;  // to unlock it
  int MaxLevel = 0;
  EnumTalentType TalentType{};

  FIELDS(Order, Name, TryName, UnlockedDesc, GunType, IconPath, Icon, LockLevel,
         AT_LEAST_FIELD(LockDiamond, 0), MaxLevel, TalentType)
};

}  // namespace tolvane
