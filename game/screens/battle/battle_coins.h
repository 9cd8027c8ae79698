#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// The coins picked up in this battle. It only shows them: the level keeps the tally that counts.
class BattleCoins {
 public:
  explicit BattleCoins(NodeRef root) : coin_nowlv_(root) {}

  void Init() { Show(0); }
  void OnRefLevelCoin(int n);

 private:
  void Show(int coins);

  NodeRef coin_nowlv_;
  int cur_coin_num_ = 0;
};

}  // namespace tolvane
