#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// After a lost branch level: try it again at once, or go back to the main level.
class FailedBranchPanel {
 public:
  void Create(NodeRef root);
  void Open();
  bool isShown() const;

 private:
  void OnClose();
  void OnClickRetry();
  void OnClickContinue();

  NodeRef panel_;
};

}  // namespace tolvane
