#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace vantrobe {
class UIBase;
}

namespace tolvane {

// The home screen's buttons to the task, talent, growth and shop pages. Each opens from a level of its
// own, and carries marks for what waits on its page.
class HomeMenu {
 public:
  void Create(const UIBase& screen);
  void MenuBtnInit();
  // Off while the home screen opens or closes: the buttons then ignore taps, and are drawn darker.
  void SetLive(bool isLive);
  void CheckTips();

 private:
  void CheckGrowTips();
  void CheckTalentTips();
  void CheckTaskTips();

  NodeRef buttons_;
};

}  // namespace tolvane
