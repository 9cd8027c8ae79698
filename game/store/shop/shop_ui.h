#pragma once

#include <deque>

#include "framework/presentation/panels/ui_base.h"
#include "game/store/shop/diamond_item.h"
#include "game/store/shop/gold_item.h"

namespace tolvane {

// The shop page: coins for diamonds, the day's free diamond videos, the way to the subscription, and
// diamonds for money.
class ShopUI : public UIBase {
 public:
  const std::deque<DiamondItem>& DiamondList() const { return diamond_item_list_; }

 private:
  void OnTick() override;
  void OnCreate() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnClose() override;

  void ClosePanel();
  void CreateBuyDiamond();
  void FillGoldPacks();
  void FillStore();

  void SetADPanel();
  static std::string WaitText();
  void OnDiamondADClick();
  void ShowAD();

  NodeRef root_;  // the list's content
  NodeRef ad_panel_;
  std::deque<GoldItem> gold_item_list_;
  std::deque<DiamondItem> diamond_item_list_;
  bool is_fill_ = false;  // the store's prices are in
  bool is_cd_ = false;    // the next free video is some time off
};

}  // namespace tolvane
