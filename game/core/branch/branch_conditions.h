#pragma once

#include <map>
#include <vector>

#include "game/core/config/rows/conditions_config.h"

namespace tolvane {

struct BranchLevelConfig;

// The pass conditions and limits of a branch level, each kind with its value.
class BranchConditions {
 public:
  BranchConditions() = default;
  // A kind that is listed twice keeps the later value.
  explicit BranchConditions(const BranchLevelConfig& row);

  bool Has(EnumConditionsType kind) const { return values_.contains(kind); }
  // 0 for a kind that the level lacks.
  int Value(EnumConditionsType kind) const { return Has(kind) ? values_.at(kind) : 0; }

 private:
  void Add(const std::vector<int>& kinds, const std::vector<int>& values);

  std::map<EnumConditionsType, int> values_;
};

}  // namespace tolvane
