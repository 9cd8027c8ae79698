/*
 * Shows the bag of idle gold on the home screen and pays it out, plain or tripled for a video.
 * OnTick follows the totals that Earnings keeps; a tap on the bag either collects at once or opens
 * the popup, and both ways of collecting end in GetCoin. That empties Earnings first and holds the
 * coins in get_coin_ while they fly, and RefCoin credits and saves them on arrival. OnCreate must
 * run before the rest, as it finds the nodes and binds the buttons.
 */
#include "game/daily/idle_gold/col_coin.h"

#include "engine/core/log.h"
#include "engine/motion/node_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"
#include "game/daily/idle_gold/earnings.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

constexpr int kFullTurn = 360, kMinuteSeconds = 60;
constexpr float kAmountPopScale = 1.5f, kAmountPopTime = 0.3f;
constexpr float kIdleGoldFlyTime = 1;

int Multiplied(int coins, EnumColType type) {
  // In double, since 1,000,000,000 coins tripled would overflow an int before ToInt could take
  // them.
  return ToInt(static_cast<double>(coins) * static_cast<int>(type));
}

}  // namespace

void ColCoin::OnCreate(NodeRef root) {
  reward_btn_ = root->Need("rewardBtn");
  triple_reward_ = UISystem::messageui().triplePanel;
  BindButton(reward_btn_, [this] { OnTriplePanel(); });
  BindButton(triple_reward_->Need("Mask"), [this] { CloseTrpPanel(); });
  BindButton(triple_reward_->Need("bg/commonReward/norBtn"), [this] { OnNorBtnClick(); });
  BindButton(triple_reward_->Need("bg/tripleReward/trpBtn"), [this] { OnTrpBtnClick(); });
  SEventSystem::Instance().Subscribe(EventID::VIDEO_AD_LOADED, this, &ColCoin::OnSetTriplePanel);
  coin_reward_.OnFlyComplete = [this] { RefCoin(); };
  ShowBag(false);
}

void ColCoin::OnInit() {
  triple_reward_->SetActive(false);
  ShowAmount();
}

void ColCoin::OnTick() {
  const Earnings& earnings = Earnings::instance();
  reward_btn_->Need<Button>()->interactable = earnings.accumulatedNum > 0;
  // An interval of 60 gives 6 degrees a second, so the hand stands at 90 with 15 seconds left and
  // nears 0 at the next step.
  const int degreesPerSecond = kFullTurn / GlobalConfig::HANG_GOLD_INTERVAL;
  reward_btn_->Need("clock/poi")->SetLocalEuler({0, 0, earnings.cdTime * degreesPerSecond});
  if (accumulated_coin_ == earnings.accumulatedCoin) return;

  ShowAmount();
  const NodeRef amount = reward_btn_->Need("coinNum");
  TweenScale(amount, Vec3(kAmountPopScale), kAmountPopTime).Then(TweenScale(amount, Vec3(1), kAmountPopTime));
}

void ColCoin::ShowAmount() {
  accumulated_coin_ = Earnings::instance().accumulatedCoin;
  SetText(reward_btn_->Need("coinNum"), FormatNumber::SysConvert(accumulated_coin_));
  // Never above 1, as GetDeltaTime stops at TimeLimit.
  reward_btn_->Need<Image>("progress/now")->fill =
      static_cast<float>(Earnings::GetDeltaTime()) / static_cast<float>(Earnings::TimeLimit());
  OnSetTriplePanel();
}

void ColCoin::ShowBag(bool isOpen) {
  reward_btn_->Need("goldBag")->SetActive(!isOpen);
  reward_btn_->Need("goldBagOpen")->SetActive(isOpen);
}

void ColCoin::OnTriplePanel() {
  const int steps = Earnings::instance().accumulatedNum;
  if (steps <= 0) return;
  ShowBag(true);
  // The steps in HANG_DOUBLE_MIN minutes: 10 minutes at an interval of 30 make 20, so a bag of 19
  // is paid at once, without the offer.
  if (steps < GlobalConfig::HANG_DOUBLE_MIN * kMinuteSeconds / GlobalConfig::HANG_GOLD_INTERVAL) {
    return OnNorBtnClick();
  }
  if (!AdSDK::videoAd().IsLoaded()) {
    OnNorBtnClick();
    return AnalyseSDK::Event(AnalyzeID::LEVEL_AD_SHOW, "1_0");
  }
  OpenPopup(triple_reward_);
  OnSetTriplePanel();
  PlaySound(AudioID::SOUND_SHOPUI);
  AnalyseSDK::Event(AnalyzeID::LEVEL_AD_IDELGOLD_SHOW, "");
  AnalyseSDK::Event(AnalyzeID::LEVEL_AD_SHOW, "1_1");
}

void ColCoin::OnSetTriplePanel() {
  triple_reward_->Need("bg/tripleReward/no_ad_bg")->SetActive(!AdSDK::videoAd().IsLoaded());
  SetText(triple_reward_->Need("bg/commonReward/comNum"), FormatNumber::SysConvert(accumulated_coin_));
  SetText(triple_reward_->Need("bg/tripleReward/trpNum"),
          FormatNumber::SysConvert(Multiplied(accumulated_coin_, EnumColType::TripleReward)));
}

void ColCoin::OnTrpBtnClick() {
  if (!AdSDK::videoAd().IsLoaded()) return;
  AnalyseSDK::Event(AnalyzeID::LEVEL_AD_IDELGOLD_CLICK, "");
  const auto onClose = [this](bool completed) {
    if (!completed) return NoPlayAd();
    AnalyseSDK::Event(AnalyzeID::LEVEL_AD_IDELGOLD_FINISH, "");
    // The bag is emptied only now, so coins that Earnings added while the video ran are tripled
    // too.
    GetCoin(EnumColType::TripleReward);
  };
  AdSDK::videoAd().Show(onClose, nullptr);
}

void ColCoin::NoPlayAd() {
  Log::Message("播放广告失败");
  // While a video is still loaded the popup stays, for a second try.
  if (!AdSDK::videoAd().IsLoaded()) CloseTrpPanel();
}

void ColCoin::CloseTrpPanel() {
  ClosePopup(triple_reward_);
  ShowBag(false);
}

void ColCoin::GetCoin(EnumColType type) {
  // The bag is emptied before ShowAmount, which then shows 0 and spares OnTick a change to
  // animate. Without the popup the bag stays drawn open until RefCoin.
  const int coins = Multiplied(Earnings::instance().GetGoldCoin(), type);
  ShowAmount();
  if (triple_reward_->IsActiveSelf()) CloseTrpPanel();
  PlayFlyCoinAnim(UISystem::assetsui().ColCoin, coins);
  SEventSystem::Instance().Publish(EventID::ON_TASK_GOT_GOLD);
}

void ColCoin::PlayFlyCoinAnim(NodeRef obj, int coins) {
  get_coin_ = coins;
  PlaySound(AudioID::SOUND_TURNTABLEEND01);
  coin_reward_.Init(EnumFlyRewardType::Coin, obj, coins);
  coin_reward_.StartToFly(kIdleGoldFlyTime);
}

void ColCoin::CreditCoinsInFlight() {
  // Set to 0 as it is paid, so coins credited early are not credited again when they land.
  if (get_coin_ != 0) Archive::Instance().ModGoldCoin(std::exchange(get_coin_, 0), false);
}

// The credit comes first, so that the save and whoever redraws on the event have the new balance.
void ColCoin::RefCoin() {
  CreditCoinsInFlight();
  Archive::Instance().Save();
  SEventSystem::Instance().Publish(EventID::REF_STARTUI);
  ShowBag(false);
}

}  // namespace tolvane
