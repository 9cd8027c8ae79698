#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// The HUD's pause button and the dialog behind it. Game time stands still while the dialog shows.
class ExitDialog {
 public:
  explicit ExitDialog(NodeRef hud);

  void Init();

 private:
  void OnReturnBtnClick();
  void OnExitGame(bool quit);

  NodeRef return_btn_, exit_panel_;
};

}  // namespace tolvane
