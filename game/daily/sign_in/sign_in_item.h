#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

enum class EnumSignInRewardType { Coin = 1, Diamond = 2, Grenade = 3, BigBag = 11, AutoLife = 12 };

struct SignInReward {
  EnumSignInRewardType type{};
  int amount = 0;
};

// One day of the sign-in popup. Its look only moves on: to come, today's, claimed.
class SignInItem {
 public:
  // `tips` is the bubble that all days share.
  SignInItem(NodeRef root, NodeRef tips, int day, SignInReward reward);

  // Shows the day as the record has it.
  void SetData();
  // Says in the bubble what the day brings.
  void ShowTips() const;

 private:
  void GotState();
  void ReceiveState();

  NodeRef item_, item_tips_, new_effect_;
  int day_;
  SignInReward reward_;
};

}  // namespace tolvane
