#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "game/base.h"
#include "game/daily/dial/dial_item.h"
#include "game/daily/rewards/fly_reward.h"

namespace tolvane {

// The lucky dial, the result screen's bonus while `isGrowthModeAD` is off. It spins once, on real time,
// and multiplies the battle's coins; the result screen credits what it wins as the spin starts, and its
// "next" button goes on for the result screen.
class BigDial : public Singleton<BigDial> {
 public:
  void Create(NodeRef root);
  // Resets and spins at once.
  void Init();
  void OnTick();
  // The coins won, known from the start of the spin.
  int coinSum() const { return get_coin_sum_; }
  // The spin's sum is credited as it is drawn, and adds `coins` to the balance: the bar shows the balance
  // without them until they have flown in at the spin's end.
  void CountUpBy(int coins);
  // The grenades won, once.
  void CreditGrenades();

 private:
  void OnStartDial();
  int ChooseSector() const;
  void DialStop();
  void OnCoinFlyComplete();
  void OnNextBtnClick();

  NodeRef root_, dial_bg_, next_btn_;
  std::vector<DialItem> item_list_;
  DialItem* cur_reward_ = nullptr;
  FlyReward coin_reward_;
  int get_coin_sum_ = 0, get_grenade_sum_ = 0;
  float last_tick_angle_ = 0;  // degrees
  bool start_rool_ = false;    // spinning
  bool has_gone_on_ = false;
};

}  // namespace tolvane
