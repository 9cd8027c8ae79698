/*
 * Merges the two pairs of parallel lists in a level's row into one map, limits after conditions.
 */
#include "game/core/branch/branch_conditions.h"

#include "game/core/config/rows/branch_level_config.h"

namespace tolvane {

BranchConditions::BranchConditions(const BranchLevelConfig& row) {
  Add(row.ConditionsType, row.ConditionsValue);
  Add(row.LimitType, row.LimitValue);
}

void BranchConditions::Add(const std::vector<int>& kinds, const std::vector<int>& values) {
  // Stops at the shorter list, so a kind without a value is dropped.
  for (std::size_t i = 0; i < kinds.size() && i < values.size(); ++i)
    values_[EnumConditionsType(kinds[i])] = values[i];
}

}  // namespace tolvane
