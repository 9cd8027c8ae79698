/*
 * Loads the tables for a tool and gathers what the checks report as plain strings. Problems
 * accumulate in the shared ContentReport, so LoadTables has to run before CheckTables, which lists
 * the load's problems first and then those of the texts.
 */
#include "tools/content_check/content_check.h"

#include "engine/scene/node.h"
#include "framework/core/config/content_report.h"
#include "framework/core/resources/resource_loader.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/config/dynamic_config.h"
#include "tools/content_check/tool_check.h"

namespace tolvane {

void LoadTables() {
  // The node is created only if no instance exists yet, so a repeated call keeps the first.
  if (!DynamicConfig::instance()) Node::Create("DynamicConfig")->Add<DynamicConfig>();
  ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
  ConfigManager::ParseConfig();
}

Problems Collect(void (*check)()) {
  // Entries before this index belong to earlier work and are left out: with 4 before and 6 after,
  // entries 4 and 5 are returned.
  const size_t before = ContentReport::Problems().size();
  check();
  Problems problems;
  for (size_t index = before; index < ContentReport::Problems().size(); ++index)
    problems.push_back(ContentReport::Problems()[index].Located());
  return problems;
}

Problems CheckTables() {
  Problems problems;
  for (const ContentProblem& problem : ContentReport::ToMend()) problems.push_back(problem.Located());
  for (std::string& problem : Collect(CheckTexts)) problems.push_back(std::move(problem));
  return problems;
}

}  // namespace tolvane
