/*
 * Sells a pack of coins for diamonds. SetData works out the coins and the price and keeps them, a
 * tap compares the price with the balance and opens the confirmation popup, and BuyAction makes
 * the trade once the player confirms.
 */
#include "game/store/shop/gold_item.h"

#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/daily/rewards/get_panel.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/shop/verify_panel.h"

namespace tolvane {
namespace {

// The amounts are references, so a pack reads the present config values although the table is
// built just once, at the first call of PackOf.
struct GoldPack {
  const int& baseCoins;
  const int& price;
  const char* icon;
  const char* event;
};

const GoldPack& PackOf(EnumShopGoldType type) {
  static const GoldPack kPacks[] = {
      {GlobalConfig::BUY_COIN_1, GlobalConfig::BUY_COIN_PAY_DIAMOND_1, "Icon_coin_1",
       AnalyzeID::SHOP_BUGGOLD_NO1},
      {GlobalConfig::BUY_COIN_2, GlobalConfig::BUY_COIN_PAY_DIAMOND_2, "Icon_coin_2",
       AnalyzeID::SHOP_BUGGOLD_NO2},
      {GlobalConfig::BUY_COIN_3, GlobalConfig::BUY_COIN_PAY_DIAMOND_3, "Icon_coin_3",
       AnalyzeID::SHOP_BUGGOLD_NO3},
  };
  // The enum's value is the index, so the rows must stay in the order Small, Middle, Large.
  return kPacks[static_cast<int>(type)];
}

}  // namespace

void GoldItem::Create(NodeRef node) {
  root_ = node;
  BindButton(root_, [this] { OnClickBuyBtn(); });
}

void GoldItem::SetData(EnumShopGoldType type) {
  const GoldPack& pack = PackOf(type);
  gold_type_ = type;
  coins_ = Archive::Instance().GetGoldCoinNum(pack.baseCoins);
  expend_diamond_ = pack.price;
  SetNativeIcon(root_->Need<Image>("Icon"), "UI/Icon/Shop", pack.icon);
  SetText(root_->Need("Description/num"), FormatNumber::SysConvert(coins_));
  SetText(root_->Need("Price/num"), ToText(expend_diamond_));
}

void GoldItem::OnClickBuyBtn() {
  if (Archive::Instance().diamond < expend_diamond_) return Refuse(Localized("DIAMOND_NOT_ENOUGH"));
  UISystem::messageui().verifyPanel().Open([this] { BuyAction(); });
}

// Trades the amounts that SetData stored, which are the ones on show, even if the player's level
// has changed since. The single Save after both changes writes the coins and their cost together.
void GoldItem::BuyAction() const {
  Archive& archive = Archive::Instance();
  AnalyseSDK::Event(PackOf(gold_type_).event, archive.timeZone);
  archive.ModGoldCoin(coins_, false);
  archive.ModDiamond(-expend_diamond_, false);
  archive.Save();
  RewardPopup().GetCoin(coins_);
}

}  // namespace tolvane
