/*
 * Runs the button that offers the gatling for a video: hidden, on offer, cooling down or granted.
 * A completed video leads to GetGatlin, which grants the gun, puts it in hand and sees to the
 * cooldown; OpenGatlin, which Init uses for the tutorial, shows the button and grants the gun
 * without the other two steps. The cooldown is derived from a time stamp in the archive, so it
 * carries over from battle to battle.
 */
#include "game/screens/battle/gatlin_offer.h"

#include "engine/core/time.h"
#include "framework/core/time/time_helper.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/growth/widgets/trial_talent_panel.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/screens/battle/screen_looks.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_load_fail_panel.h"
#include "game/store/ads/ad_sdk.h"

namespace tolvane {
namespace {

constexpr int kNoCooldownLevel = 3;
constexpr float kCooldownTextInterval = 1;

// The setting is in minutes: 5 gives 300 seconds.
float CooldownSeconds() { return GlobalConfig::GATLIN_GUN_USE_CD * 60; }

float CooldownLeft() {
  int64_t& lastUse = Archive::Instance().last_use_gatlin_time;
  // A stamp of 0 means no cooldown. With a cooldown of 300 seconds and 100 gone since the stamp
  // this gives 200; after the end it drops below 0, so callers test for 0 or less.
  return lastUse > 0 ? CooldownSeconds() - static_cast<float>(RecordClock::SecondsSince(lastUse)) : 0;
}

void OnGatlinLoadingClick() { ShowTip(Localized("GATLIN_COOLDOWN")); }

const GuideData& GatlinGuide() { return *Archive::Instance().GetGuideData(EnumNoviceGuideID::GatlinGuide); }

}  // namespace

GatlinOffer::GatlinOffer(NodeRef button, ScreenLooks& looks) : gatlin_btn_(button), looks_(looks) {
  BindButton(button->Need("isAd"), [this] { OnGatlinADClick(); });
  BindButton(button->Need("Loading"), OnGatlinLoadingClick);
}

void GatlinOffer::Init() {
  is_not_revive_ = true;
  CheckShowGatlin();
  // Has to follow CheckShowGatlin, whose marks and visibility the grant overrides.
  if (GatlinGuide().isPass && GatlinGuide().level == Archive::Instance().level) OpenGatlin();
}

void GatlinOffer::OnAdLoaded() {
  // After a grant the check would put a mark back on the button, so a video that loads then
  // changes nothing.
  if (!GunSystem::instance().isGatlinUnlocked) CheckShowGatlin();
}

void GatlinOffer::CheckShowGatlin() {
  is_offered_ = GatlinGuide().isPass && Archive::Instance().level != TrialMaxTalent::OpenLevel;
  CheckIsCDShow();
  gatlin_btn_->SetActive(is_offered_);
}

void GatlinOffer::CheckIsCDShow() {
  // Cooling is set first, and the refresh replaces it with Offer when no time is left.
  ShowMark(Mark::Cooling);
  RefreshGatlinCDText();
}

void GatlinOffer::ShowGatlinCDText() {
  if (!is_offered_ || gatlin_cd_remainder_ <= 0) return;
  // This timer only paces the text, once a second; the time left is worked out anew from the
  // stamp.
  gatlin_cd_timer_ += Time::Delta();
  if (gatlin_cd_timer_ < kCooldownTextInterval) return;
  gatlin_cd_timer_ = 0;
  RefreshGatlinCDText();
}

// A granted gatling's button has no mark while the cooldown runs, and gets the offer back at its end.
void GatlinOffer::RefreshGatlinCDText() {
  gatlin_cd_remainder_ = CooldownLeft();
  if (gatlin_cd_remainder_ <= 0) return ShowMark(Mark::Offer);
  SetText(gatlin_btn_->Need("CDText"), TimeHelper::DurationToString(ToInt(gatlin_cd_remainder_), "mm:ss"));
}

void GatlinOffer::OnGatlinADClick() {
  if (!AdSDK::videoAd().IsLoaded()) return UISystem::messageui().adLoadFailPanel().ShowGatlinFail();
  AdSDK::videoAd().Show([this](bool completed) { IsPlayAd(completed); }, nullptr);
}

void GatlinOffer::IsPlayAd(bool completed) { completed ? GetGatlin() : CheckShowGatlin(); }

void GatlinOffer::GetGatlin() {
  Grant();
  GunSystem::instance().TakeOutGun(GlobalConfig::GATLIN_GUN_ID);
  SEventSystem::Instance().Publish(EventID::ON_TASK_USE_GATLIN);
  ResetGatlineCD();
}

void GatlinOffer::OpenGatlin() {
  gatlin_btn_->SetActive(true);
  Grant();
}

void GatlinOffer::Grant() {
  ShowMark(Mark::None);
  GunSystem::instance().isGatlinUnlocked = true;
  Game::instance().role().IsInvincible(GlobalConfig::REVIVE_INVINCIBLE_TIME);
  looks_.PlayInvincibleEffect();
}

void GatlinOffer::ResetGatlineCD() {
  Archive& archive = Archive::Instance();
  // On level 3 the stamp is wiped, so the next check finds no cooldown. Otherwise a new one starts
  // only when none is running, so a second grant does not push the end back.
  if (!is_not_revive_ || archive.level == kNoCooldownLevel) {
    gatlin_cd_remainder_ = 0;
    archive.last_use_gatlin_time = 0;
  } else if (gatlin_cd_remainder_ <= 0) {
    gatlin_cd_remainder_ = CooldownSeconds();
    RecordClock::Stamp(archive.last_use_gatlin_time);
  }
}

void GatlinOffer::ShowMark(Mark mark) {
  gatlin_btn_->Need("isAd")->SetActive(mark == Mark::Offer);
  gatlin_btn_->Need("Loading")->SetActive(mark == Mark::Cooling);
  gatlin_btn_->Need("CDText")->SetActive(mark == Mark::Cooling);
}

}  // namespace tolvane
