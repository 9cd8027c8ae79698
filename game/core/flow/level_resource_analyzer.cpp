/*
 * Follows a level's waves to their born rows and on to the monsters, and gathers the models in one
 * list that AddModels extends. An unknown level gives an empty list; an unknown wave or born row
 * is skipped and the rest still counts.
 */
#include "game/core/flow/level_resource_analyzer.h"

#include <algorithm>

#include "framework/core/config/config_parser.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/rows/level_config.h"
#include "game/core/config/rows/monster_born_config.h"
#include "game/core/config/rows/monster_config.h"
#include "game/core/config/rows/monster_wave_config.h"

namespace tolvane {
namespace {

void AddModels(const MonsterBornConfig& born, std::vector<ABAsset>& models) {
  // Goes from the last id to the first, so for {1, 2} with different models, the model of 2 is
  // added first.
  for (auto id = born.Monsters.rbegin(); id != born.Monsters.rend(); ++id) {
    const MonsterConfig* monster = ConfigManager::monster_config.Find(*id);
    if (!monster) continue;  // a scene item
    const ABAsset model{monster->ModelPath, monster->Model};
    // `models` is shared by all born rows of the level, so a model used in two waves is still
    // listed once.
    if (std::find(models.begin(), models.end(), model) == models.end()) models.push_back(model);
  }
}

}  // namespace

std::vector<ABAsset> LevelResourceAnalyzer::AnalyzeLevel(int level) {
  std::vector<ABAsset> models;
  const LevelConfig* row = ConfigManager::level_config.GetData(level);
  if (!row) return models;
  for (int waveId : row->MonsterWaveIDs) {
    const MonsterWaveConfig* wave = ConfigManager::monster_wave_config.GetData(waveId);
    if (!wave) continue;
    for (int bornId : wave->BornIDs) {
      if (const MonsterBornConfig* born = ConfigManager::monster_born_config.GetData(bornId))
        AddModels(*born, models);
    }
  }
  return models;
}

}  // namespace tolvane
