/*
 * Runs the popup that offers the subscription. Create finds the nodes and wires the buttons, and
 * has to come before the other methods that use them. The store's product is passed to
 * Subscription once, when both the store and the panel are ready, whereas the buttons, marks and
 * amounts are set again from the archive and the configuration at each opening.
 */
#include "game/store/purchases/subscribe_panel.h"

#include "engine/core/log.h"
#include "engine/host/address_opener.h"
#include "engine/host/build_settings.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/purchases/payment_system.h"
#include "game/store/purchases/product_id.h"
#include "game/store/purchases/subscription.h"

namespace tolvane {
namespace {

const Vec3 kTipsPlace{0, 128, 0};

// An amount of 20 reads "X 20".
void SetAmount(NodeRef benefit, int amount) { SetText(benefit->Need("txt"), "X " + ToText(amount)); }

}  // namespace

void SubscribePanel::Create(NodeRef root) {
  sub_obj_ = root;
  sub_panel_ = root->Need("Panel");
  const NodeRef first = sub_panel_->Need("Details/First");
  auto_life_ = first->Need("Grid/2nd_life");
  big_bag_ = first->Need("Grid/big_bag");
  first_diamond_ = first->Need("Grid/diamond");
  sub_item_tips_.Create(first->Need("Tips"));

  const NodeRef links = sub_panel_->Need("Details/Terms/Scroll View/Viewport/Content/goto");
  BindButton(links->Need("manuals"), [] { GoReadUser(true); });
  BindButton(links->Need("privacy"), [] { GoReadUser(false); });
  // These handlers hold a pointer to the panel, so it must live as long as its buttons can be
  // pressed.
  BindButton(auto_life_, [this] { ShowTips(auto_life_, "2ND_LIFE_DES"); });
  BindButton(big_bag_, [this] { ShowTips(big_bag_, "BIG_BAG_DES"); });
  BindButton(sub_panel_->Need("Close"), [this] { ClosePanel(); });
  Subscription::instance().Create(sub_panel_);
  // Covers a store that answers after the panel was created. If it answered earlier, Open fills
  // the panel instead.
  SEventSystem::Instance().Subscribe(EventID::REF_SHOPUI, this, &SubscribePanel::FillSubscribe);
}

// Decides whether to offer the subscription unasked. The level limit is inclusive: if it were 5,
// level 5 would pass and level 4 would not. Open sets isShowSub, which then holds back further
// offers.
bool SubscribePanel::OnCheckShowSubscribe() const {
  const Archive& archive = Archive::Instance();
  return PaymentSystem::instance().isInit && !UISystem::messageui().isShow && !archive.isShowSub &&
         archive.level >= GlobalConfig::SUBSCRIBE_POPUP && !archive.isHideSubBtn;
}

// The contents are brought up to date before the popup opens, so the player does not see old ones.
void SubscribePanel::Open() {
  sub_item_tips_.Hide();
  FillSubscribe();
  SetSubPanel();
  OpenPopup(sub_obj_);
  Archive::Instance().isShowSub = true;
}

void SubscribePanel::RefSubPanel() {
  if (!PaymentSystem::instance().isInit) return;
  SetSubPanel();
  ClosePanel();
}

void SubscribePanel::ClosePanel() { ClosePopup(sub_obj_); }

void SubscribePanel::FillSubscribe() {
  const PaymentSystem& payments = PaymentSystem::instance();
  // Open and the shop event both lead here, and is_fill_ lets just the first call after the
  // store's answer through.
  if (is_fill_ || !payments.isInit) return;
  is_fill_ = true;
  const StoreProduct* product = payments.Purchaser->GetProductByID(ProductID::Subscription);
  // A store without the subscription gives null, and then nothing is passed on.
  if (product) Subscription::instance().SetProduct(*product, payments.Buyer());
}

void SubscribePanel::SetSubPanel() {
  // Marks the message screen as busy, which makes OnCheckShowSubscribe refuse while it stays set.
  UISystem::messageui().isShow = true;
  const Archive& archive = Archive::Instance();
  // The two nodes take opposite values, so exactly one of them is active.
  sub_panel_->Need("SubBtn/GetSub")->SetActive(!archive.isHideSubBtn);
  sub_panel_->Need("SubBtn/Subed")->SetActive(archive.isHideSubBtn);
  auto_life_->Need("get")->SetActive(archive.isSubscribe);
  big_bag_->Need("get")->SetActive(archive.isSubscribe);
  // The first diamonds need both flags. With isSubscribe set and isHideSubBtn not, the two
  // benefits above are marked as received, the diamonds are not, and the subscribe button still
  // shows.
  first_diamond_->Need("get")->SetActive(archive.isSubscribe && archive.isHideSubBtn);

  const NodeRef daily = sub_panel_->Need("Details/EveryDay/Grid");
  SetAmount(first_diamond_, GlobalConfig::SUBSCRIPTION_FIRST_DIAMOND);
  SetAmount(daily->Need("diamond"), GlobalConfig::SUBSCRIPTION_DAY_DIAMOND);
  SetAmount(daily->Need("grenade"), GlobalConfig::SUBSCRIPTION_DAY_BOOM);
  SetAmount(daily->Need("bloodInjector"), GlobalConfig::SUBSCRIPTION_DAY_BOOM);
  Subscription::instance().ShowPrice();
}

void SubscribePanel::ShowTips(NodeRef button, const char* textKey) {
  sub_item_tips_.ShowAt(button, kTipsPlace, Localized(textKey));
}

// True opens the terms of use and false the privacy policy, at the addresses the build settings
// give.
void SubscribePanel::GoReadUser(bool isManuals) {
  Log::Message(isManuals ? "跳转使用条款" : "跳转隐私政策");
  AddressOpener::Get().Open(isManuals ? kBuildSettings.termsPage : kBuildSettings.privacyPage);
}

}  // namespace tolvane
