#pragma once

#include <vector>

#include "framework/core/config/ab_asset.h"
#include "game/base.h"

namespace tolvane {

class LevelResourceAnalyzer {
 public:
  // The distinct monster models that the level's waves can spawn.
  static std::vector<ABAsset> AnalyzeLevel(int level);
};

}  // namespace tolvane
