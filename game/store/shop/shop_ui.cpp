/*
 * Fills and runs the shop page. OnCreate binds the buttons and makes the diamond rows, while each
 * opening refreshes the coin packs and the video panel. Store prices arrive in their own time:
 * both OnOpen and the REF_SHOPUI event try FillStore, which passes once, after the payment system
 * is ready. SetADPanel decides the state of the free video and is_cd_; OnTick counts the wait down
 * and calls it again at the end.
 */
#include "game/store/shop/shop_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "framework/core/time/time_helper.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/assets_ui.h"
#include "game/store/purchases/payment_system.h"
#include "game/store/purchases/subscribe_panel.h"

namespace tolvane {
namespace {

// Beyond the list's end, where the diamond packs are; the scroll view clamps it.
constexpr float kDiamondPacksY = 3000;

// The page covers the whole screen, so the level need not be drawn behind it.
void DrawLevel(bool isDrawn) {
  // Without a main camera there is nothing to switch.
  if (const auto camera = Game::instance().mainCamera()) camera->SetEnabled(isDrawn);
}

bool HasVideosLeft() { return Archive::Instance().dailyDiamondRewardsNum > 0; }

}  // namespace

void ShopUI::OnCreate() {
  root_ = ui_obj_->Need("ScrollView/Viewport/Content");
  ad_panel_ = root_->Need("ADPanel/Details");
  BindButton(
      ui_obj_->Need("ReturnBtn/btn"), [this] { ClosePanel(); }, AudioID::SOUND_CLICK03);
  BindButton(ad_panel_->Need("video"), [this] { OnDiamondADClick(); });
  BindButton(root_->Need("GoSubscribe/Details/bg"), [] { UISystem::messageui().subscribePanel().Open(); });
  UIEffect::instance().Show(root_->Need("GoSubscribe/Effect"), "eff_ui_sd01");
  SEventSystem::Instance().Subscribe(EventID::REF_SHOPUI, this, &ShopUI::FillStore);
  SEventSystem::Instance().Subscribe(EventID::VIDEO_AD_LOADED, this, &ShopUI::SetADPanel);
  CreateBuyDiamond();
  // Set last, when DiamondList already holds its rows.
  PaymentSystem::instance().ShopOpen = true;
}

void ShopUI::OnOpen() {
  AssetsUI& bar = UISystem::assetsui();
  const Handle<Rect> list = root_->Need<Rect>();
  // Reading isAdd also clears it, so a request to see the diamond packs counts for this opening
  // alone and the next one starts at the top. The x position is kept.
  list->SetPos({list->Pos().x, std::exchange(bar.isAdd, false) ? kDiamondPacksY : 0});
  FillGoldPacks();
  SetADPanel();
  bar.ShowAddBtn(false);
  FillStore();
  SetText(root_->Need("GoSubscribe/Details/num"), ToText(GlobalConfig::SUBSCRIPTION_DAY_DIAMOND));
}

// Waits for the end of the opening, so the level is still drawn while the page comes in.
void ShopUI::OnOpenComplete() { DrawLevel(false); }

void ShopUI::OnClose() { DrawLevel(true); }

// Goes back to the page that lastOpenUI names. The talent and grow pages get their refresh event
// before they are shown; other values lead to the start page.
void ShopUI::ClosePanel() {
  MainUI& router = UISystem::mainui();
  switch (router.lastOpenUI) {
    case EnumOpenUI::TalentUI:
      SEventSystem::Instance().Publish(EventID::REF_TALENTUI);
      return router.ShowTalentUI();
    case EnumOpenUI::GrowUI:
      SEventSystem::Instance().Publish(EventID::REF_GROWUI);
      return router.ShowGrowUI();
    default:
      return router.ShowStartUI();
  }
}

// --- Packs

void ShopUI::FillGoldPacks() {
  const NodeRef panel = root_->Need("GoldPanel");
  for (const auto type : {EnumShopGoldType::Small, EnumShopGoldType::Middle, EnumShopGoldType::Large}) {
    const auto index = static_cast<std::size_t>(type);
    // The size equals the index only while this row is missing, so the first opening makes three
    // rows and later ones just refill them. A deque leaves its elements in place as it grows,
    // which the button callbacks rely on.
    if (index == gold_item_list_.size()) {
      const NodeRef row =
          AddRow(panel->Need("goldItem"), panel->Need("Details/Grid"), "Gold_" + ToText(index));
      gold_item_list_.emplace_back().Create(row);
    }
    gold_item_list_[index].SetData(type);
  }
}

// The item enters the deque before Create binds its button, so the callback holds the item's final
// address. Each row is named after its product id.
void ShopUI::CreateBuyDiamond() {
  const NodeRef panel = root_->Need("DiamondPanel");
  for (const std::string& id : PaymentSystem::DiamondAll()) {
    DiamondItem& item = diamond_item_list_.emplace_back();
    item.Create(AddRow(panel->Need("diamondItem"), panel->Need("Details/Grid"), id));
    item.SetData(IAPProduct(id));
  }
}

void ShopUI::FillStore() {
  const PaymentSystem& payments = PaymentSystem::instance();
  if (is_fill_ || !payments.isInit) return;
  is_fill_ = true;
  for (DiamondItem& item : diamond_item_list_) {
    // A product that the store does not return keeps its unknown price and ignores taps.
    const StoreProduct* product = payments.Purchaser->GetProductByID(item.ProductID());
    if (product) item.SetProduct(*product, payments.Buyer());
  }
}

// --- The free diamond video

void ShopUI::SetADPanel() {
  // The video is offered only if one is left today, no wait is running and an ad is loaded. With
  // none left is_cd_ is false whatever the wait, so OnTick has nothing to count.
  is_cd_ = HasVideosLeft() && AssetsUI::DiamondVideoWait() > 0;
  const bool isOffered = HasVideosLeft() && !is_cd_ && AdSDK::videoAd().IsLoaded();
  ad_panel_->Need("video")->SetActive(isOffered);
  ad_panel_->Need("noAd")->SetActive(!isOffered);
  SetText(ad_panel_->Need("noAd/txt"), is_cd_ ? WaitText() : Localized("AD_LOAD_FAIL"));
  SetText(ad_panel_->Need("today/num"), ToText(Archive::Instance().dailyDiamondRewardsNum));
  SetText(ad_panel_->Need("diamond/num"), ToText(GlobalConfig::CN_WATCH_VIDEO_DIAMOND));
}

// Whole seconds left, the running one not counted: five minutes begin at "04:59".
std::string ShopUI::WaitText() {
  return TimeHelper::DurationToString(AssetsUI::DiamondVideoWait() - 1, "mm:ss");
}

void ShopUI::OnTick() {
  if (!is_cd_) return;
  // At zero the panel is rebuilt instead, before WaitText would have to format -1.
  if (AssetsUI::DiamondVideoWait() <= 0) return SetADPanel();
  SetText(ad_panel_->Need("noAd/txt"), WaitText());
}

// The count is read again at the tap, because the panel shows it as it was when SetADPanel last
// ran.
void ShopUI::OnDiamondADClick() {
  if (is_cd_) return Refuse(Localized("FREE_DIAMOND_TIP2"));
  if (!HasVideosLeft()) return Refuse(Localized("FREE_DIAMOND_TIP"));
  ShowAD();
}

void ShopUI::ShowAD() {
  if (!AdSDK::videoAd().IsLoaded()) return ShowTip(Localized("AD_LOAD_FAIL2"));
  // Only a video watched to the end pays. The panel is refreshed from the callback of
  // GetAdDiamonds rather than right after the call.
  const auto onClose = [this](bool completed) {
    if (!completed) return;
    UISystem::assetsui().GetAdDiamonds(GlobalConfig::CN_WATCH_VIDEO_DIAMOND, [this] { SetADPanel(); });
  };
  AdSDK::videoAd().Show(onClose, nullptr);
}

}  // namespace tolvane
