/*
 * Keeps the coin and diamond counters in step with the archive, fades the bar that holds them and
 * pays out rewarded videos. OnCreate finds the nodes the other methods use and subscribes both
 * counters to their refresh events, so it has to run first. A video goes from a ShowAd method
 * through PlayVideo, which grants on close, to the matching GetAd method, which changes the
 * archive, saves it and shows the popup. The diamond amount travels in pending_diamonds_, which
 * ViewAdForDiamondValue has to set beforehand.
 */
#include "game/store/assets_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/daily/rewards/get_panel.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"

namespace tolvane {
namespace {

constexpr float kFadeTime = 1;
// A float, so that the division in ViewAdForCoinValue keeps its fraction even when the settings
// are whole numbers.
constexpr float kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
// What a video pays when it is not one of the day's counted ones.
constexpr int kUncountedVideoDiamonds = 50;

}  // namespace

void AssetsUI::OnCreate() {
  assets_bar_ = ui_obj_->Need("AssetsBar");
  GoldCoinObj = assets_bar_->Need("GoldCoin");
  DiamondObj = assets_bar_->Need("Diamond");
  ColCoin = ui_obj_->Need("FlyStartPos/ColCoin");
  GiftCoin = ui_obj_->Need("FlyStartPos/GiftCoin");
  animMask = ui_obj_->Need("Mask_Anime");
  animMask->SetActive(false);

  BindButton(GoldCoinObj->Need("addBtn"), [this] { GoToShop("尝试跳转商店购买金币"); });
  BindButton(DiamondObj->Need("addBtn"), [this] { GoToShop("尝试跳转商店购买钻石"); });
  SEventSystem::Instance().Subscribe(EventID::REF_COIN, this, &AssetsUI::OnRefCoin);
  SEventSystem::Instance().Subscribe(EventID::REF_DIAMOND, this, &AssetsUI::OnRefDiamond);

  // Only debug builds of the config get past here, so set-up that every player needs belongs above
  // this line.
  if (!DynamicConfig::instance()->isDebugMode) return;
  const NodeRef debugButton = ui_obj_->Need("gmBtn");
  debugButton->SetActive(true);
  BindButton(debugButton, [] { UISystem::instance().Open(UIID::GMUI); });
}

// Fills both counters at once instead of waiting for the next refresh event. Clearing is_show_
// makes the next CheckAssetsBar(true) count as a change and fade the bar in.
void AssetsUI::OnOpen() {
  OnRefCoin();
  OnRefDiamond();
  is_show_ = false;
}

void AssetsUI::OnRefCoin() {
  SetText(GoldCoinObj->Need("curNum"), FormatNumber::SysConvert(Archive::Instance().goldCoin));
}

void AssetsUI::OnRefDiamond() {
  SetText(DiamondObj->Need("curNum"), FormatNumber::SysConvert(Archive::Instance().diamond));
}

// The counters' clips restart on every call, but the fade runs only when the wanted state differs
// from the last one. Two calls with true in a row replay the clips twice and fade once.
void AssetsUI::CheckAssetsBar(bool showBar) {
  for (const NodeRef& counter : {GoldCoinObj, DiamondObj}) {
    const Handle<ClipPlayer> clips = counter->Need<ClipPlayer>();
    clips->Stop();
    clips->Play();
  }
  if (std::exchange(is_show_, showBar) == showBar) return;

  const Handle<UiGroup> bar = assets_bar_->Need<UiGroup>();
  // A fade still running would go on writing alpha against the new one, so it is ended before
  // alpha is set to the new starting value.
  Tween::KillAll(bar);
  bar->alpha = showBar ? 0 : 1;
  TweenAlpha(bar, showBar ? 1 : 0, kFadeTime);
  // Unseen buttons must not keep a finger from the battle below them.
  bar->blocksTouches = showBar;
  SetAddButtonsUsable(showBar);
}

// Hides or shows the buttons themselves, which CheckAssetsBar does not do: after
// ShowAddBtn(false), fading the bar in makes them interactable again but leaves them hidden.
void AssetsUI::ShowAddBtn(bool showAdd) {
  for (const NodeRef& counter : {GoldCoinObj, DiamondObj}) counter->Need("addBtn")->SetActive(showAdd);
  SetAddButtonsUsable(showAdd);
}

void AssetsUI::SetAddButtonsUsable(bool isUsable) {
  for (const NodeRef& counter : {GoldCoinObj, DiamondObj})
    counter->Need<Button>("addBtn")->interactable = isUsable;
}

// Logs before the checks, so refused attempts are on record too. With SHOP_OPEN at 5, a player on
// level 4 gets the tip and one on level 5 gets the shop.
void AssetsUI::GoToShop(std::string_view logLine) {
  Log::Message(logLine);
  if (IsOpeningOrClosing()) return;
  if (Archive::Instance().level < GlobalConfig::SHOP_OPEN) {
    return ShowTip(FormatText("第{0}关开启", GlobalConfig::SHOP_OPEN));
  }
  // Set before the shop opens, so that the shop can already see it while opening.
  isAdd = true;
  UISystem::mainui().ShowShopUI();
  PlaySound(AudioID::SOUND_SHOPUI);
}

// Pays the idle gold of GIFT_GOLD_TIME hours. With 2 hours, an interval of 10 seconds and 15 gold
// a step, that is 7200 / 10 = 720 steps and 10800 coins. The steps are made whole first, and the
// product is taken in double so that the multiplication cannot overflow an int.
int AssetsUI::ViewAdForCoinValue() const {
  const float steps = GlobalConfig::GIFT_GOLD_TIME * kSecondsPerHour / GlobalConfig::HANG_GOLD_INTERVAL;
  return ToInt(static_cast<double>(Archive::Instance().HangGold()) * ToInt(steps));
}

// With a cooldown of 5 minutes, 120 seconds after the last counted video this gives 300 - 120 =
// 180, and after 400 seconds -100.
std::int64_t AssetsUI::DiamondVideoWait() {
  const std::int64_t passed = RecordClock::SecondsSince(Archive::Instance().last_watch_ad_for_diamond_time);
  return GlobalConfig::CN_WATCH_VIDEO_CD * kSecondsPerMinute - passed;
}

// A video is counted when the cooldown is over and at least one of the day's rewards is left. The
// result is also remembered, so that the amount shown to the player is the one ShowAdDiamonds
// pays.
int AssetsUI::ViewAdForDiamondValue() {
  const bool isCounted = DiamondVideoWait() <= 0 && Archive::Instance().dailyDiamondRewardsNum >= 1;
  pending_diamonds_ = isCounted ? GlobalConfig::CN_WATCH_VIDEO_DIAMOND : kUncountedVideoDiamonds;
  return pending_diamonds_;
}

void AssetsUI::ShowAdCoins() {
  PlayVideo([this] { GetAdCoins(); });
}

void AssetsUI::ShowAdDiamonds() {
  // pending_diamonds_ is read when the video closes, not when it starts.
  PlayVideo([this] { GetAdDiamonds(pending_diamonds_); });
}

void AssetsUI::PlayVideo(std::function<void()> grant) {
  if (!AdSDK::videoAd().IsLoaded()) return;
  // The callback runs after PlayVideo has returned, so it owns the grant. The grant comes before
  // the two events, so that their listeners find the new balance.
  const auto onClose = [grant = std::move(grant)](bool completed) {
    if (!completed) return Log::Message("播放广告失败");
    grant();
    SEventSystem::Instance().Publish(EventID::REF_GROWUI);
    SEventSystem::Instance().Publish(EventID::REF_TALENTUI);
  };
  AdSDK::videoAd().Show(onClose, nullptr);
}

void AssetsUI::GetAdCoins() {
  // Worked out anew at payment, unlike the diamonds, whose amount was fixed when it was last asked
  // for.
  const int coins = ViewAdForCoinValue();
  Archive::Instance().ModGoldCoin(coins, false);
  Archive::Instance().Save();
  RewardPopup().GetCoin(coins);
  SEventSystem::Instance().Publish(EventID::ON_TASK_OPEN_GOLD_PACKAGE);
}

void AssetsUI::GetAdDiamonds(int GetNum, std::function<void()> onComplete) {
  Archive& archive = Archive::Instance();
  // The amount alone marks a counted video. It uses up one of the day's rewards and restarts the
  // wait that DiamondVideoWait measures; both happen before Save, so they are stored together with
  // the diamonds.
  if (GetNum == GlobalConfig::CN_WATCH_VIDEO_DIAMOND) {
    --archive.dailyDiamondRewardsNum;
    RecordClock::Stamp(archive.last_watch_ad_for_diamond_time);
  }
  archive.ModDiamond(GetNum, false);
  archive.Save();
  RewardPopup().GetDiamond(GetNum);
  AnalyseSDK::Event(AnalyzeID::SHOP_AD_GETDIAMOND, "");
  SEventSystem::Instance().Publish(EventID::ON_TASK_WATCH_AD_GOT_DIAMOND);
  if (onComplete) onComplete();
}

}  // namespace tolvane
