#pragma once

#include <functional>

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"
#include "game/daily/rewards/fly_reward.h"

namespace tolvane {

// The result of a level, won or lost: the tally, a coin multiplier on the won page, and shortcuts to the
// growth pages on the lost one. Nothing is credited until the player goes on.
class SuccessUI : public UIBase {
 public:
  // Credits the rewards and hands back to the game flow. Only the first call after an opening acts.
  void OnNextBtnClick();

  // The coins that going on would credit.
  int totalCoinNum() const { return total_coin_num_; }

 private:
  void OnCreate() override;
  void OnOpen() override;
  void OnTick() override;

  void SetUIPanel();
  void ShowRates();
  void ShowDebugFigures();
  void ShowButtons();
  void OnAdLoaded();

  void OnWatchADClick();
  void IsPlayAd(bool completed);
  void GetRewardCoin();
  void OnCoinFlyComplete();

  void CreditRewards();
  void OnUpgradeGunsBtnClick();
  void OnUpgradeTalentBtnClick();
  void OnUpgradeHpBtnClick();
  void GoOnToPage(int neededLevel, const std::function<void()>& showPage);

  NodeRef multiplier_btn_, next_btn_;  // of the won page
  FlyReward coin_reward_;
  int total_coin_num_ = 0;
  bool is_free_ = false;    // the multiplier needs no video
  bool is_reward_ = false;  // the lucky dial pays the coins
  bool has_bonus_ = false;
  bool has_gone_on_ = false;
};

}  // namespace tolvane
