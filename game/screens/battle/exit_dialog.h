#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// The HUD's pause button and the dialog behind it. Game time stands still while the dialog shows.
class ExitDialog {
 public:
  explicit ExitDialog(NodeRef hud);

  void Init();
  // Ends a pause that was tapped in the very frame in which the battle ended.
  void Dismiss();

  // Shared with the branch levels' dialog, which has the same buttons.
  static void BindAnswers(NodeRef dialog, const std::function<void(bool quit)>& onAnswer);
  static void PopUp(NodeRef dialog);

 private:
  void OnReturnBtnClick();
  void OnExitGame(bool quit);

  NodeRef return_btn_, exit_panel_;
};

}  // namespace tolvane
