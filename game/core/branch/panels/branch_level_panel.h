#pragma once

#include <deque>

#include "game/core/branch/panels/branch_level_item.h"

namespace tolvane {

// The home screen's column of offered branch levels, the earliest at the bottom.
class BranchLevelPanel {
 public:
  void Create(NodeRef root);
  void OnOpen() { UpdateBranchLevelItems(); }
  // Also what makes levels expire and renew, so that happens only on the home screen.
  void OnTick();

 private:
  void UpdateBranchLevelItems();
  void DropInNewcomer();

  NodeRef root_;
  std::deque<BranchLevelItem> item_list_;  // from the top
};

}  // namespace tolvane
