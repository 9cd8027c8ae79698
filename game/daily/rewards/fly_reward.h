#pragma once

#include <functional>

#include "game/base.h"

namespace tolvane {

enum class EnumFlyRewardType { Coin = 1, Diamond = 2 };

// Coins that jump out of a point and fly into the currency bar, whose counter climbs as they arrive.
// Touches are blocked meanwhile. It credits nothing: its owner does that in `OnFlyComplete`, or has done it
// before the flight, so that a kill meanwhile cannot take the coins back.
// Its tweens call back into it, so it belongs to a screen or popup, which live as long as the process.
class FlyReward {
 public:
  // `obj` is the hidden icon to copy, where the flight starts. Only coins can fly.
  void Init(EnumFlyRewardType t, NodeRef obj, int getNum);
  // The same for coins already in the balance: the counter goes back to the balance without them and counts
  // up to it, never beyond.
  void InitCredited(NodeRef obj, int getNum);
  // `time` is that of the last stretch, in seconds of game time.
  void StartToFly(float time);

  // Once, when the last icon has arrived.
  std::function<void()> OnFlyComplete;

 private:
  void Launch(float time);
  void FlyArrive();

  NodeRef item_obj_, target_icon_, target_txt_;
  int start_value_ = 0, get_value_ = 0;
  int fly_complete_num_ = 0;
};

}  // namespace tolvane
