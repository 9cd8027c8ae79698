#include "tools/content_check/content_check.h"

#include "engine/scene/node.h"
#include "framework/core/resources/resource_loader.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/config/dynamic_config.h"
#include "tools/content_check/row_check.h"

namespace tolvane {

void LoadTables() {
  if (!DynamicConfig::instance()) Node::Create("DynamicConfig")->Add<DynamicConfig>();
  ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
  ConfigManager::ParseConfig();
}

Problems CheckTables() {
  Problems problems;
  for (const auto check : {CheckLevels, CheckMonsters, CheckGrowth, CheckDailyRewards, CheckTexts})
    check(problems);
  return problems;
}

}  // namespace tolvane
