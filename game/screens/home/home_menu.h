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
  // The buttons are deaf while `screen` opens or closes.
  void Create(const UIBase& screen);
  void MenuBtnInit();
  void CheckTips();

 private:
  void CheckGrowTips();
  void CheckTalentTips();
  void CheckTaskTips();

  NodeRef buttons_;
};

}  // namespace tolvane
