#pragma once

#include "game/core/branch/panels/branch_level_conditions_ui_comp.h"

namespace tolvane {

struct BranchLevelConfig;

// The popup that describes a branch level and starts it. It also opens by itself when one is unlocked.
class BranchLevelTipPanel {
 public:
  void Create(NodeRef root);
  void SetPanel(const BranchLevelConfig& config);

 private:
  void OnUnlockBranchLevel(int configId);
  void GoToBranchLevel();
  void OnLoadComplete();
  void ClosePanel();

  const BranchLevelConfig* config_ = nullptr;
  NodeRef panel_;
  BranchLevelConditionsUIComp conditions_ui_comp_;
};

}  // namespace tolvane
