#pragma once

#include "framework/core/config/config_parser.h"
#include "framework/core/config/vertical_config_parser.h"
#include "framework/presentation/sound/audio_config.h"
#include "game/core/config/global_config.h"
#include "game/core/config/rows/branch_level_config.h"
#include "game/core/config/rows/conditions_config.h"
#include "game/core/config/rows/gun_config.h"
#include "game/core/config/rows/gun_level_config.h"
#include "game/core/config/rows/health_config.h"
#include "game/core/config/rows/level_config.h"
#include "game/core/config/rows/monster_born_config.h"
#include "game/core/config/rows/monster_config.h"
#include "game/core/config/rows/monster_wave_config.h"
#include "game/core/config/rows/scene_item_config.h"
#include "game/core/config/rows/talent_config.h"
#include "game/core/config/rows/talent_level_config.h"
#include "game/core/config/rows/task_box_config.h"
#include "game/core/config/rows/task_config.h"
#include "game/core/config/rows/task_operation_config.h"
#include "game/core/config/rows/ui_config.h"

namespace tolvane {

// The game's tables, read once at start-up. Rows keep their addresses for the rest of the run.
class ConfigManager {
 public:
  // Loads GlobalConfig and every table below, then checks the rules that they must keep between them
  // (ContentRules). A table that fails keeps the rows before the bad line. Every mistake goes to a
  // ContentReport cleared first. Needs the boot scene's DynamicConfig and a loader in ResourceManager.
  static void ParseConfig();
  // Logs each gun level row whose gun does not exist.
  static void CheckGunID_In_GunConfig();

  // Fills the values of GlobalConfig, and knows the line of each key.
  static VerticalConfigParser<GlobalConfig> global_config;
  static ConfigParser<UIConfig> ui_config;
  static ConfigParser<AudioConfig> audio_config;
  static ConfigParser<LevelConfig> level_config;
  static ConfigParser<MonsterWaveConfig> monster_wave_config;
  static ConfigParser<MonsterBornConfig> monster_born_config;
  static ConfigParser<MonsterConfig> monster_config;
  static ConfigParser<GunConfig> gun_configs;
  static ConfigParser<GunLevelConfig> gun_level_configs;
  static ConfigParser<HealthConfig> health_config;
  static ConfigParser<SceneItemConfig> scene_item_config;
  static ConfigParser<TalentConfig> talent_configs;
  static ConfigParser<TalentLevelConfig> talent_level_configs;
  static ConfigParser<TaskConfig> task_configs;
  static ConfigParser<TaskBoxConfig> task_box_configs;
  static ConfigParser<TaskOperationConfig> task_operation_config;
  static ConfigParser<BranchLevelConfig> branch_level_configs;
  static ConfigParser<ConditionsConfig> conditions_configs;

  // The highest level that is not a branch level; at least 1.
  static inline int MaxLevel = 1;

 private:
  static void Init();
  static void FindMaxLevel();
};

}  // namespace tolvane
