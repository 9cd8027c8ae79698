#pragma once

#include <cstdint>
#include <functional>

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace tolvane {

// The currency bar, open above the pages for the whole run: coins and diamonds, each with a way to the
// shop. It also plays the videos that pay either, and lends the coin fly-in its nodes.
class AssetsUI : public UIBase {
 public:
  // Fades the bar in or out over a second.
  void CheckAssetsBar(bool showBar);
  void ShowAddBtn(bool showAdd);

  // What a video would pay now. The diamond video pays the amount last asked for here.
  int ViewAdForCoinValue() const;
  int ViewAdForDiamondValue();
  // Seconds until the next counted diamond video; 0 or less when it is due.
  static std::int64_t DiamondVideoWait();
  // Nothing happens without a loaded video, and only one watched to its end pays.
  void ShowAdCoins();
  void ShowAdDiamonds();
  // Credit, save and show a video's reward.
  void GetAdCoins();
  void GetAdDiamonds(int GetNum, std::function<void()> onComplete = {});

  NodeRef GoldCoinObj, DiamondObj;  // the counters
  NodeRef ColCoin, GiftCoin;        // where flying coins start: idle gold; gifts and the result
  NodeRef animMask;                 // blocks all touches while shown
  bool isAdd = false;               // a "+" has opened the shop, which clears this

 private:
  void OnCreate() override;
  void OnOpen() override;

  void OnRefCoin();
  void OnRefDiamond();
  void GoToShop(std::string_view logLine);
  void PlayVideo(std::function<void()> grant);
  void SetAddButtonsUsable(bool isUsable);

  NodeRef assets_bar_;
  bool is_show_ = false;
  int pending_diamonds_ = 0;
};

}  // namespace tolvane
