#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

class BranchLevel;

// An entry of the home screen's branch list: a badge that opens the entry popup, and the time that is left.
class BranchLevelItem {
 public:
  void Create(NodeRef root);
  void SetData(const BranchLevel& level);
  void Hide();
  void OnTick();
  // Drops in from above the screen. The list's layout must be off until `onComplete`.
  void ShowAnim(std::function<void()> onComplete);

 private:
  void RefreshTimerText();
  void OnBranckLevelClick();

  NodeRef root_;
  const BranchLevel* data_ = nullptr;  // null while hidden
  float refresh_time_ = 0;
};

}  // namespace tolvane
