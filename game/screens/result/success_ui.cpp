#include "game/screens/result/success_ui.h"
#include "game/growth/guns/grow_panel.h"

#include <algorithm>
#include "engine/core/time.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/log/log_system.h"
#include "framework/core/time/time_helper.h"
#include "game/core/archive/archive.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/daily/dial/big_dial.h"
#include "game/daily/guide/guide_system.h"
#include "game/screens/result/result_analytics.h"
#include "game/screens/result/result_tally.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

// The video's multiplier grows with each use, until the day's refresh.
constexpr float kMinRate = 2, kMaxRate = 10, kRateStep = 0.5f;
constexpr float kButtonFadeSeconds = 0.5f;
constexpr float kNextButtonDelay = 1;  // gives the multiplier a head start
constexpr float kCoinFlightSeconds = 1;

bool IsVideoMultiplier() { return DynamicConfig::instance()->isGrowthModeAD; }

// The free bonus is the dial guide's lesson: taken before the guide opened, its coins would fly past it.
bool IsDialGuideDue() {
  const GuideSystem& guides = GuideSystem::instance();
  return guides.isPending() && guides.GuideType() == EnumNoviceGuideID::BigDialGuide;
}

std::string RateText(float rate) { return FormatText("X{0}", std::clamp(rate, kMinRate, kMaxRate)); }

}  // namespace

void SuccessUI::OnCreate() {
  const NodeRef menus = node()->Need("SuccessPanel/Menus");
  double_btn_ = menus->Need("Double");
  random_btn_ = menus->Need("Random");
  multiplier_btn_ = IsVideoMultiplier() ? double_btn_ : random_btn_;
  next_btn_ = menus->Need("NextBtn");
  for (const NodeRef& button : {double_btn_, random_btn_}) BindButton(button, [this] { OnWatchADClick(); });
  BindButton(next_btn_, [this] { OnNextBtnClick(); });

  const NodeRef lost = node()->Need("FailurePanel");
  BindButton(lost->Need("NextBtn"), [this] { OnNextBtnClick(); });
  BindButton(lost->Need("Menus/UpgradeGunsBtn"), [this] { OnUpgradeGunsBtnClick(); });
  BindButton(lost->Need("Menus/UpgradeTalentBtn"), [this] { OnUpgradeTalentBtnClick(); });
  BindButton(lost->Need("Menus/UpgradeHpBtn"), [this] { OnUpgradeHpBtnClick(); });

  SEventSystem::Instance().Subscribe(EventID::VIDEO_AD_LOADED, this, &SuccessUI::OnAdLoaded);
  BigDial::instance().Create(node()->Need("BigDialUI"));
  coin_reward_.OnFlyComplete = [this] { OnCoinFlyComplete(); };
}

void SuccessUI::OnOpen() {
  // Chosen at each open, as the mode may change after the screen is made at start.
  double_btn_->SetActive(IsVideoMultiplier());
  random_btn_->SetActive(!IsVideoMultiplier());
  multiplier_btn_ = IsVideoMultiplier() ? double_btn_ : random_btn_;
  Level& level = Game::instance().result_level();
  SetUIPanel();
  PlaySound(level.isPass ? AudioID::SOUND_WIN01 : AudioID::SOUND_DEATH01);
  UISystem::mainui().ReleaseTrigger();
  level.Clear();
  Time::SetScale(1);
  // The game may be ended on this page without a word (a crash, or the system taking the memory back), and
  // the player has seen the result: it is his from now on. Going on pays only what is added meanwhile.
  Settle();
  Archive::Instance().Save();
}

void SuccessUI::OnTick() { BigDial::instance().OnTick(); }

void SuccessUI::SetUIPanel() {
  const Level& level = Game::instance().result_level();
  const Archive& archive = Archive::Instance();
  is_reward_ = has_bonus_ = has_gone_on_ = false;
  total_coin_num_ = level.coinsWon();

  const NodeRef won = node()->Need("SuccessPanel"), lost = node()->Need("FailurePanel");
  won->SetActive(level.isSuccess);
  lost->SetActive(!level.isSuccess);
  for (const NodeRef& page : {won, lost}) SetText(page->Need("CurLevel/num"), ToText(level.levelID()));
  won->Need("CurLevel")->SetActive(!level.isBranchLevel());

  const NodeRef tally = node()->Need("ClearPanel");
  node()->Need("BigDialUI")->SetActive(false);
  tally->SetActive(true);
  ShowResultTally(tally, level);
  ShowResultCoins(tally, total_coin_num_);

  const auto dialGuide = archive.GetGuideData(EnumNoviceGuideID::BigDialGuide);
  is_free_ = level.isSuccess && archive.level == dialGuide->level && !dialGuide->isPass;
  if (level.isSuccess) {
    SEventSystem::Instance().Publish(EventID::ON_TASK_LEVEL_WIN);
    GuideSystem::instance().CheckSettlement();
    GuideSystem::instance().ReportMoment(FunnelMoment::LevelWon, level.levelID());
  }

  if (IsVideoMultiplier()) ShowRates();
  ShowButtons();
  ShowDebugFigures();
  ReportLevelEnd(level, total_coin_num_);
}

void SuccessUI::ShowRates() {
  const float rate = Archive::Instance().adGrowthRate;
  SetText(multiplier_btn_->Need("official/coin/num"), RateText(rate));
  multiplier_btn_->Need("mul")->SetActive(rate < kMaxRate);
  SetText(multiplier_btn_->Need("mul/coin/num"), RateText(rate + kRateStep));
}

void SuccessUI::ShowButtons() {
  const bool canMultiply = is_free_ || AdSDK::videoAd().IsLoaded();
  const Handle<UiGroup> multiplier = multiplier_btn_->Need<UiGroup>(), next = next_btn_->Need<UiGroup>();
  const Handle<Button> nextButton = next_btn_->Need<Button>();
  Tween::KillAll(multiplier);
  Tween::KillAll(next);

  multiplier_btn_->Need("free")->SetActive(is_free_);
  multiplier_btn_->Need("official")->SetActive(!is_free_);
  multiplier_btn_->SetActive(canMultiply);
  multiplier_btn_->Need<Button>()->interactable = !(is_free_ && IsDialGuideDue());
  multiplier->alpha = 0;
  next->alpha = canMultiply ? 0 : 1;
  nextButton->interactable = !canMultiply;
  if (!canMultiply) return;

  TweenAlpha(multiplier, 1, kButtonFadeSeconds);
  TweenAlpha(next, 1, kButtonFadeSeconds).Delay(kNextButtonDelay).OnComplete([nextButton] {
    nextButton->interactable = true;
  });
}

void SuccessUI::ShowDebugFigures() {
  if (!DynamicConfig::instance()->isShowBattleArgs) return;
  const Level& level = Game::instance().result_level();
  SetText(node()->Need("TestBattleTime"),
          "本次战斗耗时为：" + TimeHelper::GetTimeString(ToInt(level.battleTime)));
  SetText(node()->Need("TestHeadShot"), FormatText("本次战斗爆头率为: {0}%", HeadShotOdds(level)));
}

void SuccessUI::OpenFreeBonus() {
  if (multiplier_btn_) multiplier_btn_->Need<Button>()->interactable = true;
}

void SuccessUI::OnAdLoaded() {
  multiplier_btn_->SetActive(true);
  multiplier_btn_->Need<UiGroup>()->alpha = 1;
}

void SuccessUI::OnWatchADClick() {
  // The guide's hotspot reaches the button even under the flying coins or the dial.
  if (has_bonus_) return;
  if (is_free_) {
    GetRewardCoin();
    // Not the saved level, which may have been passed already.
    GuideSystem::instance().ReportMoment(FunnelMoment::FreeBonusTaken,
                                         Game::instance().result_level().levelID());
  } else if (AdSDK::videoAd().IsLoaded()) {
    AdSDK::videoAd().Show([this](bool completed) { IsPlayAd(completed); }, nullptr);
  }
}

void SuccessUI::IsPlayAd(bool completed) {
  if (!completed) {
    LogSystem::Info("播放广告失败");
    return multiplier_btn_->SetActive(AdSDK::videoAd().IsLoaded());
  }
  ReportResultVideo(Game::instance().result_level());
  GetRewardCoin();
}

void SuccessUI::GetRewardCoin() {
  has_bonus_ = true;
  if (IsVideoMultiplier()) {
    total_coin_num_ = FloorToInt(static_cast<float>(total_coin_num_) * Archive::Instance().adGrowthRate);
    ShowResultCoins(node()->Need("ClearPanel"), total_coin_num_);
  } else {
    is_reward_ = true;
    node()->Need("BigDialUI")->SetActive(true);
    node()->Need("ClearPanel")->SetActive(false);
    // The sector, and so what the spin wins, is drawn as it starts.
    BigDial::instance().Init();
    total_coin_num_ = BigDial::instance().coinSum();
  }
  SEventSystem::Instance().Publish(EventID::ON_TASK_USE_TURNTABLE);
  const int added = KeepBonus();
  if (!IsVideoMultiplier()) return BigDial::instance().CountUpBy(added);

  AssetsUI& bar = UISystem::assetsui();
  bar.CheckAssetsBar(true);
  bar.ShowAddBtn(false);
  coin_reward_.InitCredited(bar.GiftCoin, added);
  coin_reward_.StartToFly(kCoinFlightSeconds);
}

int SuccessUI::KeepBonus() {
  // The bar already holds what the page paid as it opened; the coins fly in by what the bonus adds.
  const int added = Game::instance().result_level().coinsUnpaid(total_coin_num_);
  if (IsVideoMultiplier()) {
    float& rate = Archive::Instance().adGrowthRate;
    if (rate < kMaxRate) rate += kRateStep;
  }
  // The bonus is the player's once it is decided, whatever ends the game before he goes on.
  Settle();
  Archive::Instance().Save();
  return added;
}

void SuccessUI::OnCoinFlyComplete() { OnNextBtnClick(); }

void SuccessUI::OnNextBtnClick() {
  if (std::exchange(has_gone_on_, true)) return;
  Game::fpsRecorder.Reset();
  Settle();
  // Whatever follows, lost or won, what the result paid is saved now.
  Archive::Instance().Save();

  const Level& level = Game::instance().result_level();
  if (!level.isPass) {
    SEventSystem::Instance().Publish(EventID::GAME_RESTART);
  } else if (level.isBranchLevel()) {
    Game::instance().MainLevel();
  } else {
    SEventSystem::Instance().Publish(EventID::GAME_NEXT_LEVEL);
  }
  Close();
}

void SuccessUI::KeepResult() {
  if (is_open() && !has_gone_on_) Settle();
}

void SuccessUI::Settle() {
  if (is_reward_) BigDial::instance().CreditGrenades();
  Game::instance().SettleResult(total_coin_num_);
}

void SuccessUI::OnUpgradeGunsBtnClick() {
  GoOnToPage(GlobalConfig::GROW_OPEN, [] { UISystem::mainui().ShowGrowUI(); });
}

void SuccessUI::OnUpgradeTalentBtnClick() {
  GoOnToPage(GlobalConfig::TALENT_OPEN, [] { UISystem::mainui().ShowTalentUI(); });
}

void SuccessUI::OnUpgradeHpBtnClick() {
  const int neededLevel = Archive::Instance().GetGuideData(EnumNoviceGuideID::LifeUpgrade)->level;
  GoOnToPage(neededLevel, [] {
    GrowPanel::instance().isShowHealth = true;
    UISystem::mainui().ShowGrowUI();
  });
}

void SuccessUI::GoOnToPage(int neededLevel, const std::function<void()>& showPage) {
  // The level played: a reward level kept on the way out has made the saved level the next one.
  if (Game::instance().result_level().levelID() < neededLevel)
    return ShowTip(Localized("TASK_OPEN", neededLevel));
  // The way leads through the home screen, whose offers must not pop up over the page.
  UISystem::messageui().isShow = true;
  OnNextBtnClick();
  showPage();
  UISystem::messageui().isShow = false;
}

}  // namespace tolvane
