/*
 * Flies a bag of coins over the screen from time to time and gives its content for a completed
 * video. Tick counts down to Show, which fills the offer and starts the flight; a tap pauses the
 * flight and opens the popup, and OnReceive leads through the video to GetGiftBag. OpenBag opens
 * the same popup without starting a flight, for either kind of gift. While is_gift_alive_ is set
 * no countdown runs. The flight, the popup and the payment read the type that Fill sets.
 */
#include "game/daily/offers/gift_bag.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/motion/node_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/daily/rewards/get_panel.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

// ContentSizeCreate takes point 1 as the middle of the zigzag, which holds for three points only.
constexpr int kFlightPoints = 3;
constexpr float kFlightTime = 20;  // each way
constexpr float kGiftCoinsFlyTime = 1;
constexpr int kGiftGrenades = 3;

struct GiftEvents {
  std::string_view show, click, finish;  // analytics
  std::string_view task;
};

GiftEvents EventsOf(EnumFlyGiftBagType type) {
  using namespace AnalyzeID;
  if (type == EnumFlyGiftBagType::SecondlyBag) {
    return {LEVEL_AD_FLYBOOM_SHOW, LEVEL_AD_FLYBOOM_CLICK, LEVEL_AD_FLYBOOM_FINISH,
            EventID::ON_TASK_OPEN_ORDNANCE_PACKAGE};
  }
  return {LEVEL_AD_FLYGOLD_SHOW, LEVEL_AD_FLYGOLD_CLICK, LEVEL_AD_FLYGOLD_FINISH,
          EventID::ON_TASK_OPEN_GOLD_PACKAGE};
}

// The flying bag and the popup each have a face for either kind.
void ShowFace(NodeRef faces, EnumFlyGiftBagType type) {
  faces->Need("Coin")->SetActive(type == EnumFlyGiftBagType::CoinBag);
  faces->Need("Secondly")->SetActive(type == EnumFlyGiftBagType::SecondlyBag);
}

}  // namespace

void GiftBag::Create(NodeRef root) {
  mask_ = root->Need("Mask");
  gift_bag_btn_ = root->Need("GiftBagBtn");
  gift_bag_panel_ = root->Need("GiftBagPanel");
  BindButton(gift_bag_btn_, [this] { OnOpenGiftPanel(); });
  BindButton(gift_bag_panel_->Need("Panel/details/Unlock"), [this] { OnReceive(); });
  BindButton(gift_bag_panel_->Need("Panel/details/Close"), [this] { OnClosePanel(); });
  coin_reward_.OnFlyComplete = [this] { OnCoinFlyComplete(); };
  ContentSizeCreate(root->Need("startPos")->LocalPosition(), root->Need("endPos")->LocalPosition());
  gift_bag_panel_->SetActive(false);
}

// A zigzag from left to right, and its mirror image back.
void GiftBag::ContentSizeCreate(Vec3 start, Vec3 end) {
  // The step has no sign, so start has to be the left one. From -600 to 600 it is 400: the way out
  // passes -200, 200 and 600, the way back 200, -200 and -600.
  const float step = std::abs(end.x - start.x) / kFlightPoints, height = std::abs(end.y - start.y);
  for (int i = 0; i < kFlightPoints; ++i) {
    const bool isMiddle = i == 1;
    go_path_.emplace_back(start.x + step * (i + 1), isMiddle ? start.y : start.y + height, 0);
    back_path_.emplace_back(start.x + step * (kFlightPoints - 1 - i), isMiddle ? end.y : height - end.y, 0);
  }
}

void GiftBag::Tick() {
  if (is_gift_alive_) return;
  fly_interval_time_ -= Time::Delta();
  // A Show that declines leaves the time below zero, so it is asked again each tick until it can
  // start a flight.
  if (fly_interval_time_ < 0) Show();
}

void GiftBag::Show() {
  // A new flight would turn the open offer into one of coins.
  if (gift_bag_panel_->IsActiveSelf()) return;
  if (Archive::Instance().level < GlobalConfig::GIFT_GOLD_OPENTIME || !AdSDK::videoAd().IsLoaded()) {
    return gift_bag_btn_->SetActive(false);
  }
  Fill(EnumFlyGiftBagType::CoinBag);
  GiftBagFlyAnim();
}

void GiftBag::Hide() {
  // Set without a flight, so that Tick starts none while the bag is hidden.
  is_gift_alive_ = true;
  gift_bag_btn_->SetActive(false);
  Tween::PauseAll(gift_bag_btn_);
}

void GiftBag::OpenBag(EnumFlyGiftBagType type) {
  if (type == EnumFlyGiftBagType::CoinBag || type == EnumFlyGiftBagType::SecondlyBag) Fill(type);
  OnOpenGiftPanel();
}

void GiftBag::Fill(EnumFlyGiftBagType type) {
  fly_gift_bag_type_ = type;
  if (type == EnumFlyGiftBagType::CoinBag) {
    // Fixed here, so the sum that the popup names is the one GetGiftBag pays, even if the value
    // changes meanwhile.
    gift_bag_coin_ = UISystem::assetsui().ViewAdForCoinValue();
    SetText(gift_bag_panel_->Need("Panel/details/Coin/coinBg/num"), FormatNumber::SysConvert(gift_bag_coin_));
  }
  Guard("analytics", [type] { AnalyseSDK::Event(EventsOf(type).show, ""); });
}

void GiftBag::GiftBagFlyAnim() {
  is_gift_alive_ = true;
  ShowFace(gift_bag_btn_, fly_gift_bag_type_);
  // An older flight must not go on moving the button, or report its end in the middle of the new
  // one.
  Tween::KillAll(gift_bag_btn_);
  gift_bag_btn_->SetLocalPosition(back_path_.back());
  gift_bag_btn_->SetActive(true);
  // With GIFT_STAY_TIME at 5 the whole trip takes 45 seconds.
  TweenLocalPath(gift_bag_btn_, go_path_, kFlightTime)
      .WithEase(Ease::InOutSine)
      .Then(TweenLocalPath(gift_bag_btn_, back_path_, kFlightTime))
      .WithEase(Ease::InOutSine)
      .Delay(static_cast<float>(GlobalConfig::GIFT_STAY_TIME))
      .OnComplete([this] { OnGiftFlyComplete(); });
}

// Also ends a flight early when its offer is taken. The wait for the next one starts here in both
// cases, and killing the tweens keeps a paused flight from ending a second time.
void GiftBag::OnGiftFlyComplete() {
  is_gift_alive_ = false;
  fly_interval_time_ = static_cast<float>(GlobalConfig::GIFT_INTERVAL_TIME);
  gift_bag_btn_->SetActive(false);
  Tween::KillAll(gift_bag_btn_);
}

void GiftBag::OnOpenGiftPanel() {
  ShowFace(gift_bag_panel_->Need("Panel/details"), fly_gift_bag_type_);
  Tween::PauseAll(gift_bag_btn_);
  OpenPopup(gift_bag_panel_);
  PlaySound(AudioID::SOUND_SHOPUI);
}

void GiftBag::OnClosePanel() {
  ClosePopup(gift_bag_panel_);
  Tween::ResumeAll(gift_bag_btn_);
}

void GiftBag::OnReceive() {
  if (!AdSDK::videoAd().IsLoaded()) return;
  AnalyseSDK::Event(EventsOf(fly_gift_bag_type_).click, "");
  AdSDK::videoAd().Show([this](bool completed) { IsPlayAd(completed); }, nullptr);
}

// A video broken off leaves the popup open as long as one is loaded, so the player can try again.
// Once the gift is won the flight is ended, not resumed.
void GiftBag::IsPlayAd(bool isComplete) {
  if (isComplete) {
    const GiftEvents events = EventsOf(fly_gift_bag_type_);
    AnalyseSDK::Event(events.finish, "");
    SEventSystem::Instance().Publish(events.task);
    OnGiftFlyComplete();
    GetGiftBag();
    ClosePopup(gift_bag_panel_);
  } else if (!AdSDK::videoAd().IsLoaded()) {
    gift_bag_btn_->SetActive(false);
    ClosePopup(gift_bag_panel_);
  }
}

// Grenades are credited at once, coins only when they land; the mask stays up until then.
void GiftBag::GetGiftBag() {
  if (fly_gift_bag_type_ == EnumFlyGiftBagType::SecondlyBag) {
    RewardPopup().GetGrenade(kGiftGrenades);
    return Archive::Instance().ModGrenade(kGiftGrenades, false);
  }
  coins_in_flight_ = gift_bag_coin_;
  mask_->SetActive(true);
  PlaySound(AudioID::SOUND_TURNTABLEEND01);
  coin_reward_.Init(EnumFlyRewardType::Coin, UISystem::assetsui().GiftCoin, coins_in_flight_);
  coin_reward_.StartToFly(kGiftCoinsFlyTime);
}

void GiftBag::CreditCoinsInFlight() {
  // May run before the coins land: the amount becomes 0 as it is paid, so the landing then adds
  // nothing.
  if (coins_in_flight_ != 0) Archive::Instance().ModGoldCoin(std::exchange(coins_in_flight_, 0), false);
}

void GiftBag::OnCoinFlyComplete() {
  mask_->SetActive(false);
  CreditCoinsInFlight();
  Archive::Instance().Save();
  SEventSystem::Instance().Publish(EventID::REF_STARTUI);
}

}  // namespace tolvane
