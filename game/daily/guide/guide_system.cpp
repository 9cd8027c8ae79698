#include "game/daily/guide/guide_system.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/core/cameras/ui_camera.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/daily/guide/guide_ui.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/home/start_ui.h"
#include "game/screens/result/success_ui.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {
namespace {

using enum EnumNoviceGuideID;

constexpr int kGrenadeGuideWave = 4;

struct FunnelStep {
  int level;
  FunnelMoment moment;
};

// Numbered from 1.
constexpr FunnelStep kFunnel[] = {
    {1, FunnelMoment::HomeOpened},    {1, FunnelMoment::BattleStarted},     {1, FunnelMoment::MonsterKilled},
    {1, FunnelMoment::LevelWon},      {1, FunnelMoment::FreeBonusTaken},    {2, FunnelMoment::HomeOpened},
    {2, FunnelMoment::GrowthOpened},  {2, FunnelMoment::GunUpgradePressed}, {2, FunnelMoment::HomeOpened},
    {2, FunnelMoment::BattleStarted}, {2, FunnelMoment::MonsterKilled},
};

using HudHook = void (BattleUI::*)();

// How the HUD hands over the weapon that a guide is about; none for the other guides.
HudHook WeaponOpener(EnumNoviceGuideID guide) {
  switch (guide) {
    case GatlinGuide:
      return &BattleUI::OpenGatlin;
    case AssaultRifleGuide:
      return &BattleUI::OpenAssaultRifle;
    case ShotGunGuide:
      return &BattleUI::OpenShotGun;
    case GrenadeGuide:
      return &BattleUI::OpenGrenade;
    default:
      return nullptr;
  }
}

}  // namespace

void GuideSystem::Init() {
  const Archive& archive = Archive::Instance();
  for (const auto& guide : archive.noviceGuide) guide->isPass |= guide->level < archive.level;
}

void GuideSystem::CheckMain() {
  TryInOrder({StartGame, TalentGuide, GunsUpgrade, LifeUpgrade}, &UISystem::startui());
}
void GuideSystem::CheckBattle() {
  TryInOrder({GatlinGuide, AssaultRifleGuide, ShotGunGuide, GrenadeGuide}, nullptr);
}
void GuideSystem::CheckSettlement() { TryInOrder({BigDialGuide}, &UISystem::successui()); }

void GuideSystem::TryInOrder(std::initializer_list<EnumNoviceGuideID> guides, const UIBase* screen) {
  if (!DynamicConfig::instance()->isShowGuide) return AllPass();
  // The screen that opens now may be the one that took the guide's place; unless the guide's own press,
  // handed on, opened it, and the guide ends as that press goes on.
  if (!is_handing_on_ && HasLostItsScreen()) PassLost();
  for (const EnumNoviceGuideID id : guides) Start(id, screen);
}

void GuideSystem::AllPass() {
  for (const auto& guide : Archive::Instance().noviceGuide) guide->isPass = true;
}

void GuideSystem::Start(EnumNoviceGuideID id, const UIBase* screen) {
  const Archive& archive = Archive::Instance();
  const auto guide = archive.GetGuideData(id);
  if (phase_ != Phase::Idle || !guide || guide->isPass || guide->level != archive.level) return;
  phase_ = Phase::Pending;
  cur_guide_ = guide;
  screen_ = screen;
  delay_time_ = guide->delayTime;
  Log::Message(FormatText("现在新手引导ID为：{0}  延时时间为: {1}", GuideName(id), delay_time_));
}

void GuideSystem::Tick() {
  if (HasLostItsScreen()) return PassLost();
  if (phase_ != Phase::Pending) return;
  delay_time_ -= Time::Delta();
  if (delay_time_ >= 0) return;
  ResetTime();
  DoGuide();
}

void GuideSystem::HandOn(const std::function<void()>& pass) {
  const bool wasHandingOn = std::exchange(is_handing_on_, true);
  pass();  // every listener that it reaches is guarded
  is_handing_on_ = wasHandingOn;
}

bool GuideSystem::HasLostItsScreen() const {
  const UIBase* screen = isShowing() ? UISystem::guideui().StepScreen() : isPending() ? screen_ : nullptr;
  return screen && !screen->is_open();
}

// Its hand would point at another screen, and the guides after it would wait behind it. The player has
// left before it came, or has gone on past it, and so has found his own way.
void GuideSystem::PassLost() {
  Log::Message("guide passed, its screen has closed: " + std::string(GuideName(GuideType())));
  if (isShowing()) return NextStep();
  cur_guide_->isPass = true;
  ResetTime();
}

void GuideSystem::ResetTime() {
  if (isPending()) phase_ = Phase::Idle;
  delay_time_ = 0;
}

// A weapon's guide that misses its moment is tried again at the next wave.
void GuideSystem::DoGuide() {
  if (const HudHook openWeapon = WeaponOpener(GuideType())) {
    Game& game = Game::instance();
    if (!game.isBattle) return;
    if (GuideType() == GrenadeGuide && game.cur_level().OnWaveNum() != kGrenadeGuideWave) return;
    (UISystem::battleui().*openWeapon)();
    // A thumb that stays on the pad would have the change of weapon refused.
    UISystem::mainui().ReleaseTrigger();
  }
  // Its page kept the free bonus back until now.
  if (GuideType() == BigDialGuide) UISystem::successui().OpenFreeBonus();
  OpenGuideUI();
}

void GuideSystem::OpenGuideUI() {
  UISystem::guideui().Open();
  phase_ = Phase::Showing;
  UICamera::instance().OpenUI();
  if (cur_guide_->isBattle) Time::SetScale(0);
}

void GuideSystem::NextStep() {
  if (!isShowing()) return;
  phase_ = Phase::Idle;
  if (cur_guide_->isBattle) Time::SetScale(1);
  cur_guide_->isPass = true;
  UISystem::battleui().ShowGuideTxt(GuideType());
  UICamera::instance().CloseUI();
  UISystem::guideui().Close();
}

void GuideSystem::ReportMoment(FunnelMoment moment) { ReportMoment(moment, Archive::Instance().level); }

void GuideSystem::ReportMoment(FunnelMoment moment, int level) {
  int stepID = 0;
  for (const FunnelStep& step : kFunnel) {
    ++stepID;
    if (step.moment == moment && step.level == level) EventGuideStep(level, stepID);
  }
}

void GuideSystem::EventGuideStep(int level, int stepID) {
  Archive& archive = Archive::Instance();
  if (stepID != archive.userSampleID) return;
  Log::Message("=================新手引导步骤ID：" + ToText(stepID));
  // Steps are reported from the middle of opening a screen or starting a battle, which must go on.
  Guard("analytics", [&] { AnalyseSDK::Event(AnalyzeID::GUIDE_STEP, ToText(stepID), level); });
  ++archive.userSampleID;
  archive.Save();
}

}  // namespace tolvane
