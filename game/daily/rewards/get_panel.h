#pragma once

#include <functional>

#include "game/base.h"

namespace tolvane {

// The "you got" popup. It only shows a reward: the caller credits and saves it. Opening it while it is up
// replaces what it shows.
class GetPanel {
 public:
  void Create(NodeRef root);

  // One row for each amount that is not 0.
  void GetRewards(int coin, int diamond, int grenade, int bloodInjector);
  void GetCoin(int num) { GetRewards(num, 0, 0, 0); }
  void GetDiamond(int num) { GetRewards(0, num, 0, 0); }
  // These two open nothing for an amount of 0 or less.
  void GetGrenade(int num);
  void GetBloodInjector(int num);

  void GetBigBag();
  void GetAutoLife();
  // What a purchase of the subscription has brought. `onClose` runs once, and may open the popup again.
  void GetSub(std::function<void()> onClose);

  void OpenPanel();
  void ClosePanel();

 private:
  struct Benefits {
    bool autoLife = false, bigBag = false, diamonds = false;
  };
  void ShowBenefits(Benefits benefits);

  NodeRef get_panel_, get_sub_, get_rewards_;
  std::function<void()> is_get_;
};

}  // namespace tolvane
