/*
 * Loads the game's tables into static parsers that the rest of the game reads. ParseConfig sets up
 * the loader, reads GlobalConfig and then the row tables, and only after that derives MaxLevel and
 * runs the checks across tables. The loader settings are shared by all these loads, so Init has to
 * come first.
 */
#include "game/core/config/config_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/build_settings.h"
#include "framework/core/config/config_loader.h"
#include "framework/core/config/content_report.h"
#include "framework/core/text/format_text.h"
#include "framework/core/time/stop_watch.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/content_rules/content_rules.h"

namespace tolvane {
namespace {

// The object that GlobalConfig's values are read into; they are static, so any one serves.
GlobalConfig global_values;

void SetUp(KeyValueReader& global_config) {
  // Column 0 is a description, for the reader.
  constexpr size_t kKeyColumn = 1, kKindColumn = 2, kFunctionColumn = 3, kValueColumn = 4;

  // The columns and the two named functions must be in place before the first load, which reads
  // the table by them.
  global_config.SetColumn(kKeyColumn, kFunctionColumn, kValueColumn);
  global_config.SetKindColumn(kKindColumn);
  global_config.AddFunction("ParseABAsset", GlobalConfig::ParseABAsset);
  global_config.AddFunction("ParseIntList", GlobalConfig::ParseIntList);
}

void LoadGlobalConfig(KeyValueReader& global_config) {
  // A static local is initialised once, so a repeated load doesn't register the functions again.
  // The comma expression is there only to give the call a value.
  [[maybe_unused]] static const bool isSetUp = (SetUp(global_config), true);
  ConfigLoader::LoadConfig(global_config, "GlobalConfig");
}

}  // namespace

// Takes global_values, which is defined earlier in this file and is therefore constructed first.
VerticalConfigParser<GlobalConfig> ConfigManager::global_config(global_values, 0, '\t');
// The tables from here to health_config are set to refuse an empty table.
ConfigParser<UIConfig> ConfigManager::ui_config(EmptyTable::kRefused);
ConfigParser<AudioConfig> ConfigManager::audio_config(EmptyTable::kRefused);
ConfigParser<LevelConfig> ConfigManager::level_config(EmptyTable::kRefused);
ConfigParser<MonsterWaveConfig> ConfigManager::monster_wave_config(EmptyTable::kRefused);
ConfigParser<MonsterBornConfig> ConfigManager::monster_born_config(EmptyTable::kRefused);
ConfigParser<MonsterConfig> ConfigManager::monster_config(EmptyTable::kRefused);
ConfigParser<GunConfig> ConfigManager::gun_configs(EmptyTable::kRefused);
ConfigParser<GunLevelConfig> ConfigManager::gun_level_configs(EmptyTable::kRefused);
ConfigParser<HealthConfig> ConfigManager::health_config(EmptyTable::kRefused);
// From here on the parsers keep their default treatment of an empty table.
ConfigParser<SceneItemConfig> ConfigManager::scene_item_config;
ConfigParser<TalentConfig> ConfigManager::talent_configs;
ConfigParser<TalentLevelConfig> ConfigManager::talent_level_configs;
ConfigParser<TaskConfig> ConfigManager::task_configs;
ConfigParser<TaskBoxConfig> ConfigManager::task_box_configs;
ConfigParser<TaskOperationConfig> ConfigManager::task_operation_config;
ConfigParser<BranchLevelConfig> ConfigManager::branch_level_configs;
ConfigParser<ConditionsConfig> ConfigManager::conditions_configs;

void ConfigManager::ParseConfig() {
  Init();
  // Must precede the first load, or it would wipe out mistakes that the load has just reported.
  ContentReport::Clear();
  StopWatch::global().Start();
  LoadGlobalConfig(global_config);
  ConfigLoader::LoadConfig(ui_config, "UIConfig");
  ConfigLoader::LoadConfig(audio_config, "AudioConfig");
  ConfigLoader::LoadConfig(level_config, "LevelConfig");
  ConfigLoader::LoadConfig(monster_wave_config, "MonsterWaveConfig");
  ConfigLoader::LoadConfig(monster_born_config, "MonsterBornConfig");
  ConfigLoader::LoadConfig(monster_config, "MonsterConfig");
  ConfigLoader::LoadConfig(gun_configs, "GunConfig");
  ConfigLoader::LoadConfig(gun_level_configs, "GunLevelConfig");
  ConfigLoader::LoadConfig(health_config, "HealthConfig");
  ConfigLoader::LoadConfig(scene_item_config, "SceneItemConfig");
  ConfigLoader::LoadConfig(talent_configs, "TalentConfig");
  ConfigLoader::LoadConfig(talent_level_configs, "TalentLevelConfig");
  ConfigLoader::LoadConfig(task_configs, "TaskConfig");
  ConfigLoader::LoadConfig(task_box_configs, "TaskBoxConfig");
  ConfigLoader::LoadConfig(task_operation_config, "TaskOperationConfig");
  ConfigLoader::LoadConfig(branch_level_configs, "BranchLevelConfig");
  ConfigLoader::LoadConfig(conditions_configs, "ConditionsConfig");
  // The measured time covers the loads alone, without the two steps below.
  StopWatch::global().Print("parse config over!");
  // Needs level_config filled, and runs before the rules so that they can rely on the final
  // MaxLevel.
  FindMaxLevel();
  ContentRules::Check();
}

void ConfigManager::Init() {
  ConfigLoader::SetLoadFromAsset("Config");
  // The switch for encryption comes from DynamicConfig, the key and IV from the build settings.
  // All three apply to every table loaded afterwards.
  ConfigLoader::SetEncrypt(DynamicConfig::instance()->isConfigEncrypt, kBuildSettings.tableKey,
                           kBuildSettings.tableIv);
}

void ConfigManager::FindMaxLevel() {
  // Starts afresh, so a second parse can't keep a higher level from the first. Main levels 1 to 3
  // beside a branch level 101 give 3, and a table without main levels gives 1.
  MaxLevel = 1;
  for (const LevelConfig& level : level_config.GetDatas()) {
    if (level.LevelType != EnumLevelType::BranchLevel) MaxLevel = std::max(MaxLevel, level.ID);
  }
}

// ParseConfig doesn't call this; it needs both gun tables loaded. It reports by row, not by gun,
// so a missing gun with five level rows is logged five times.
void ConfigManager::CheckGunID_In_GunConfig() {
  for (const GunLevelConfig& level : gun_level_configs.GetDatas()) {
    if (gun_configs.GetData(level.GunID)) continue;
    Log::Error(FormatText("GunLevelConfig id {0} GunID {1} not find in GunConfig", level.ID, level.GunID));
  }
}

}  // namespace tolvane
