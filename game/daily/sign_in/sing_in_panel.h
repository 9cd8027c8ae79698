#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "game/base.h"
#include "game/daily/sign_in/sign_in_item.h"

namespace tolvane {

// The sign-in popup: seven rewards, claimed in order and one to a calendar day, however many days lie
// between. A video doubles coins, diamonds and grenades. It cannot be closed without claiming.
class SingInPanel {
 public:
  static constexpr int kDays = 7;

  void Create(NodeRef root);
  void Open();

  // The player is far enough to sign in, and has days left.
  static bool IsRunning();
  // Of no kind for a day outside 1 to 7.
  static SignInReward GetSignItemData(int day);

 private:
  // `rewardBase` multiplies the amount.
  void OnClickGetBtn(int rewardBase);
  void ShowAD();

  NodeRef sign_in_panel_, details_;
  std::vector<SignInItem> sign_in_item_;
};

}  // namespace tolvane
