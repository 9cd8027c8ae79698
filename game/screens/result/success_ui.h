#pragma once

#include <functional>

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"
#include "game/daily/rewards/fly_reward.h"

namespace tolvane {

// The result of a level, won or lost: the tally, a coin multiplier on the won page, and shortcuts to the
// growth pages on the lost one. What it shows is credited and saved as it opens, as going on would credit
// it, for the game may be ended on it; a multiplier, the dial and going on then pay only what they add.
class SuccessUI : public UIBase {
 public:
  // Credits the rewards and hands back to the game flow. Only the first call after an opening acts.
  void OnNextBtnClick();
  // Credits what the open page shows, as going on would, but stays: the game loses the focus and may never
  // get it back. A multiplier or a spin taken since the page opened pays here what it adds.
  void KeepResult();

  // The lucky dial's guide has opened over the page: the free bonus, which waited for it, may be taken.
  void OpenFreeBonus();

  // The coins that the page pays in all, when it is kept or left.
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
  // Credits and saves what the bonus just decided adds, the coins, the dial's grenades and the rate's
  // growth, and returns the coins added.
  int KeepBonus();
  void OnCoinFlyComplete();

  void Settle();
  void OnUpgradeGunsBtnClick();
  void OnUpgradeTalentBtnClick();
  void OnUpgradeHpBtnClick();
  void GoOnToPage(int neededLevel, const std::function<void()>& showPage);

  NodeRef double_btn_, random_btn_;    // the video and the dial multiplier, one shown by the mode
  NodeRef multiplier_btn_, next_btn_;  // of the won page
  FlyReward coin_reward_;
  int total_coin_num_ = 0;
  bool is_free_ = false;    // the multiplier needs no video
  bool is_reward_ = false;  // the lucky dial has replaced the coins
  bool has_bonus_ = false;
  bool has_gone_on_ = false;
};

}  // namespace tolvane
