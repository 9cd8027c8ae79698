#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

enum class EnumLevelType { CommonLevel = 1, BossLevel, RewardLevel, SuperLevel, BranchLevel };

// A level. Main levels are numbered 1 to ConfigManager::MaxLevel; branch levels lie above.
struct LevelConfig : Config {
  std::string SceneName;
  EnumLevelType LevelType{};
  std::string BossModelPath;  // the boss's mark on the level map, a sprite in UI/Level
  int HangGold = 0;           // idle gold a step while this is the saved level
  int CoinPrice = 0;          // worth of one dropped coin
  int SuccessDiamonds = 0;
  int GatlingAtk = 0;
  std::string SpawnPosModelPath, SpawnPosModel;
  int SecondaryWeaponCount = 0;  // granted on success
  int TotalMonsterCount = 0;     // counted kills needed for success
  std::vector<int> MonsterWaveIDs;
  std::vector<int> InitMonsters;               // born groups placed before the battle; a lone 0 means none
  int ReviveExplosionDamage = 0;               // 1/10000 of each monster's health
  std::vector<int> MonsterAtk, MonsterHealth;  // by MonsterConfig::StrengthID - 1
  std::vector<int> MonsterBalance;             // accepted but unused

  FIELDS(SceneName, LevelType, BossModelPath, AT_LEAST_FIELD(HangGold, 0), AT_LEAST_FIELD(CoinPrice, 0),
         AT_LEAST_FIELD(SuccessDiamonds, 0), GatlingAtk, SpawnPosModelPath, SpawnPosModel,
         AT_LEAST_FIELD(SecondaryWeaponCount, 0), TotalMonsterCount, MonsterWaveIDs, InitMonsters,
         ReviveExplosionDamage, MonsterAtk, MonsterHealth, OPTIONAL_FIELD(MonsterBalance))
};

}  // namespace tolvane
