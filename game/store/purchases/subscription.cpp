/*
 * Grants the membership's benefits, whose lasting state is a set of flags in the Archive. CheckOk
 * turns the flags on and makes a gift due through canGetSubRewards; TodayRewards clears that flag
 * as it pays. Success does not set the flag, so CheckOk has to run before its popup closes for the
 * first gift to follow. Renew goes through the same CheckOk for a member when a new day begins.
 */
#include "game/store/purchases/subscription.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/daily/rewards/get_panel.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/purchases/subscribe_panel.h"

namespace tolvane {

void Subscription::Create(NodeRef panel) {
  BindButton(panel->Need("SubBtn/GetSub"), [this] { PurchaseButtonClick(); });
  price_text_ = panel->Need("SubBtn/GetSub/Price");
  ShowPrice();
}

void Subscription::SetProduct(const StoreProduct& product, PurchaseCallback purchaseCallback) {
  product_id_ = product.id;
  price_ = product.priceText;
  purchase_callback_ = std::move(purchaseCallback);
  ShowPrice();
}

void Subscription::ShowPrice() const {
  SetText(price_text_, product_id_.empty() ? kUnknownPrice : price_ + "/" + Localized("M"));
}

void Subscription::PurchaseButtonClick() const {
  if (purchase_callback_ && !product_id_.empty()) purchase_callback_(product_id_);
}

// Sets flags and adds no amounts, so Renew can run it for the same member day after day.
void Subscription::CheckOk() {
  Log::Message("用户正在订阅");
  Game::instance().angelRevive = true;
  Archive& archive = Archive::Instance();
  archive.isSubscribe = archive.isHideSubBtn = true;
  archive.isGetBigBag = archive.isGetAngelResurrection = true;
  archive.canGetSubRewards = true;
  UISystem::messageui().subscribePanel().RefSubPanel();
}

// The max keeps a recorded date that is already later than today, so a purchase cannot move the
// check date back and let Renew pass a second time.
void Subscription::Success() {
  Archive& archive = Archive::Instance();
  archive.ModDiamond(GlobalConfig::SUBSCRIPTION_FIRST_DIAMOND, false);
  // The store may have answered before midnight, and a restart would then pay this day's gift again.
  if (const std::optional<int> today = RecordClock::Today())
    archive.subscribeCheckDate = std::max<std::int64_t>(archive.subscribeCheckDate, *today);
  // At once: the store will not report this purchase again, whatever fails below.
  archive.Save();
  RewardPopup().GetSub([this] {
    // The home screen may have opened behind the popup and paid it already.
    if (Archive::Instance().canGetSubRewards) TodayRewards();
  });
  AnalyseSDK::Event(AnalyzeID::SHOP_SUBSCRIPTION_FIRSTTIME, archive.timeZone);
}

void Subscription::TodayRewards() {
  const int diamonds = GlobalConfig::SUBSCRIPTION_DAY_DIAMOND;
  const int secondaries = GlobalConfig::SUBSCRIPTION_DAY_BOOM;
  Archive& archive = Archive::Instance();
  // Cleared before the popup opens and saved together with the gift, so whoever asks the flag next
  // finds nothing due.
  archive.canGetSubRewards = false;
  archive.ModDiamond(diamonds, false);
  archive.ModGrenade(secondaries, false);
  archive.ModBloodInjector(secondaries, false);
  archive.Save();
  RewardPopup().GetRewards(0, diamonds, secondaries, secondaries);
}

void Subscription::Renew() {
  Archive& archive = Archive::Instance();
  // On a day already checked nothing happens; otherwise a second answer from the store would make
  // a paid gift due again.
  if (!RecordClock::IsLaterDay(archive.subscribeCheckDate)) return;
  if (archive.isSubscribe) CheckOk();
  // Moves on for non-members too, and is left unsaved here.
  archive.subscribeCheckDate = *RecordClock::Today();
}

}  // namespace tolvane
