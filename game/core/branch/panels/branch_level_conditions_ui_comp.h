#pragma once

#include <string>

#include "engine/core/handle.h"
#include "game/core/branch/branch_conditions.h"

namespace engine {
class UiGroup;
}

namespace tolvane {

// Lists a branch level's pass conditions as lines, and its limits as icons that explain themselves when
// tapped. The layout has a node for every kind, named by its number.
class BranchLevelConditionsUIComp {
 public:
  void Create(NodeRef obj);
  void Show(const BranchConditions& conditions);

 private:
  // Hides the children that stand for kinds the level lacks, and returns the others.
  std::vector<NodeRef> ShowOwnKinds(NodeRef parent) const;
  void ShowTips(NodeRef btn);
  std::string Describe(EnumConditionsType kind) const;

  NodeRef pass_conditions_root_, limit_conditions_obj_;
  Handle<UiGroup> tip_canvasgroup_;
  BranchConditions conditions_;
};

}  // namespace tolvane
