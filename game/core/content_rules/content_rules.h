#pragma once

#include <vector>

#include "game/core/config/config_manager.h"

// The rules that the tables must keep between them for the game to be playable: every row that a table
// names exists, and what the game takes for granted holds. Start-up runs them after the tables are read
// and the content check runs the same; each broken rule goes to the ContentReport with the file and line
// of the row or key that breaks it. A rule here reads the tables, the spawn points that the levels name, and
// whether the other assets that the tables name exist; what is inside those is left to the content check.
namespace tolvane::ContentRules {

void Check();

// The parts of Check, one for each group of tables.
void CheckScreens();
void CheckLevels();
void CheckMonsters();
void CheckGrowth();
void CheckDailyRewards();
// Every model, effect, layout, scene, icon and material that a table names exists.
void CheckAssets();

// The rows that a level's groups place, each once.
std::vector<const MonsterConfig*> MonstersOf(const LevelConfig& level);

}  // namespace tolvane::ContentRules
