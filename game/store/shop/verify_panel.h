#pragma once

#include <functional>

#include "game/base.h"

namespace tolvane {

// Asks before diamonds are spent. A tap beside the popup cancels.
class VerifyPanel {
 public:
  void Create(NodeRef root);
  // `action` runs only if the player confirms.
  void Open(std::function<void()> action);

 private:
  void OnConfirmGet(bool isConfirm);

  NodeRef verify_panel_;
  std::function<void()> get_this_;
};

}  // namespace tolvane
