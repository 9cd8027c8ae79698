/*
 * Builds the battle HUD's widgets, routes game events to them and drives them through opening,
 * ticking, death and close. OnCreate makes and subscribes the widgets; OnOpen resets them for a
 * new battle but not for a return to a running one. A death starts a short timer, after which the
 * branch rules, a revive or the level's end takes over. Outside callers reach the widgets through
 * the thin forwarding methods at the end.
 */
#include "game/screens/battle/battle_ui.h"

#include "engine/core/time.h"
#include "game/core/archive/archive.h"
#include "game/core/branch/battle/battle_branch.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/growth/widgets/talent_trigger_manager_ui_comp.h"
#include "game/growth/widgets/trial_talent_panel.h"
#include "game/monsters/waves/monster_roar.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/screens/battle/ammo_display.h"
#include "game/screens/battle/battle_coins.h"
#include "game/screens/battle/battle_debug_line.h"
#include "game/screens/battle/exit_dialog.h"
#include "game/screens/battle/gatlin_offer.h"
#include "game/screens/battle/head_shot_combo.h"
#include "game/screens/battle/health_bar.h"
#include "game/screens/battle/level_progress.h"
#include "game/screens/battle/screen_looks.h"
#include "game/screens/battle/secondary_button.h"
#include "game/screens/battle/tutorial_hint.h"
#include "game/screens/battle/weapon_bar.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_manager.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"

namespace tolvane {
namespace {

constexpr float kDeathSeconds = 0.5f;

// The casts keep integer division from turning 30 of 120 into 0 instead of 0.25. A maximum of 0
// gives 0, and the clamp holds the result between 0 and 1.
float HealthFraction() {
  const Role& role = Game::instance().role();
  return role.hpMax() > 0 ? Clamp01(static_cast<float>(role.hp()) / static_cast<float>(role.hpMax())) : 0;
}

// For the result's analytics. The gatling never becomes the saved gun, so its time counts for that one.
void CountBattleTime() {
  Level& level = Game::instance().cur_level();
  level.battleTime += Time::Delta();
  const auto& saved = Archive::Instance().activeGun;
  const EnumGunType type = saved ? GunSystem::instance().GetGunType(saved->id) : EnumGunType{};
  if (type == EnumGunType::HandGun) level.usePGTime += Time::Delta();
  if (type == EnumGunType::AssaultRifle) level.useARTime += Time::Delta();
  if (type == EnumGunType::ShotGun) level.useSGTime += Time::Delta();
}

}  // namespace

// Members are built in the order they stand in, and later ones use earlier ones: hud supplies the
// nodes, WeaponBar gets ammo, GatlinOffer gets looks, and SecondaryButton gets ammo and coins.
// Moving one above what it uses would hand it something not yet built.
struct BattleUI::Widgets {
  NodeRef hud;
  ScreenLooks looks{hud};
  HealthBar health{hud->Need("HealthPoint")};
  LevelProgress progress{hud->Need("LevelProgress")};
  BattleCoins coins{hud->Need("CurCoinTxt")};
  HeadShotCombo combo{hud->Need("HeadShot")};
  AmmoDisplay ammo{hud->Need("Reload/ReloadBtn")};
  WeaponBar weapons{hud->Need("EquipedGuns"), ammo};
  GatlinOffer gatlin{hud->Need("EquipedGuns/GatlinBtn"), looks};
  SecondaryButton secondary{hud->Need("EquipedGuns/SecBtn"), ammo, coins};
  ExitDialog exit{hud};
  TutorialHint hint{hud->Need("DurationTxt")};
  BattleDebugLine debugLine{hud->Need<Text>("TestMonsterNum/num")};
  TalentTriggerManagerUIComp talents{};
  BattleBranch branch{};
};

// Constructor and destructor are defaulted here, where Widgets is complete, because unique_ptr
// must see the full type to delete it.
BattleUI::BattleUI() = default;
BattleUI::~BattleUI() = default;

void BattleUI::OnCreate() {
  widgets_.reset(new Widgets{node()});
  widgets_->talents.Create(node()->Need("Talent"));
  widgets_->branch.Create(node());
  widgets_->branch.changeGunComplete = [this] { widgets_->talents.Open(); };
  SubscribeWidgets();
  UISystem::mainui().onDoubleClick = [this] { widgets_->ammo.OnReloadClick(); };
}

// The bus is given plain pointers into the Widgets object, so that object has to stay in place for
// as long as the bus may call it. RELOAD_BULLET ends in the same method as a tap on the button and
// meets the same refusals.
void BattleUI::SubscribeWidgets() {
  SEventSystem& bus = SEventSystem::Instance();
  Widgets& w = *widgets_;
  bus.Subscribe(EventID::REF_SHOOT_HEAD, &w.combo, &HeadShotCombo::OnHeadShot);
  bus.Subscribe(EventID::ON_RELOAD_COMPLETE, &w.ammo, &AmmoDisplay::OnReloadComplete);
  bus.Subscribe(EventID::ON_MONSTER_DEAD, &w.progress, &LevelProgress::OnRefMonsterNum);
  bus.Subscribe(EventID::ON_MONSTER_SUMMON, &w.progress, &LevelProgress::OnRefMonsterNum);
  bus.Subscribe(EventID::VIDEO_AD_LOADED, &w.gatlin, &GatlinOffer::OnAdLoaded);
  bus.Subscribe(EventID::ON_FIRE, &w.debugLine, &BattleDebugLine::OnFire);
  bus.Subscribe(EventID::ON_FIRE, &w.ammo, &AmmoDisplay::OnFire);
  bus.Subscribe(EventID::ON_BULLET_CHANGE, &w.ammo, &AmmoDisplay::OnBulletChange);
  bus.Subscribe(EventID::ON_WEAPON_CHANGE, &w.weapons, &WeaponBar::RefWeaponsSelect);
  bus.Subscribe(EventID::ON_WEAPON_CHANGE, &w.ammo, &AmmoDisplay::FollowGunInHand);
  bus.Subscribe(EventID::ON_HP_CHANGE, this, &BattleUI::OnSetHpValue);
  bus.Subscribe(EventID::REF_LEVEL_COIN, &w.coins, &BattleCoins::OnRefLevelCoin);
  bus.Subscribe(EventID::RELOAD_BULLET, &w.ammo, &AmmoDisplay::OnReloadClick);
  bus.Subscribe(EventID::ENABLE_RELOAD_EFFECT, &w.ammo, &AmmoDisplay::OnEnableReloadEffect);
  bus.Subscribe(EventID::ON_GRENADE_CHANGE, &w.secondary, &SecondaryButton::OnSecChange);
  bus.Subscribe(EventID::ON_BLOODINJECTOR_CHANGE, &w.secondary, &SecondaryButton::OnSecChange);
}

// The HUD also opens in mid-battle, after the revive offer, and then keeps its counters.
void BattleUI::OnOpen() {
  // The exchange sets the flag and yields its old value, so BattleInit is skipped until something
  // sets battleInit back to false.
  if (!std::exchange(Game::instance().battleInit, true)) BattleInit();
  widgets_->looks.ReviveInit();
  Game::instance().cur_level().isBranchLevel() ? widgets_->branch.Open() : widgets_->talents.Open();
}

void BattleUI::BattleInit() {
  Widgets& w = *widgets_;
  // A death timer left from the battle before would otherwise fire into this one and offer a
  // revive or end the level.
  death_timer_.Cancel();
  w.progress.Init();
  w.coins.Init();
  w.combo.Init();
  w.exit.Init();
  w.ammo.Init();
  w.weapons.Init();
  w.secondary.Init();
  LifeInit();
  w.looks.EffectInit();
  w.gatlin.Init();  // after the looks, since its tutorial's grant starts one
  EnterBattleInit();
  w.branch.is_battle_init = true;
}

void BattleUI::EnterBattleInit() {
  MonsterRoar::instance().Init();
  UISystem::messageui().isShow = false;
  UISystem::messageui().AllClose();
  ADManager::instance().Check();
}

void BattleUI::OnClose() {
  // Dismiss answers an open dialog with no, which sets the time scale back to 1; without it the
  // game would stay paused after the HUD has closed.
  widgets_->exit.Dismiss();
  widgets_->talents.Close();
  widgets_->branch.Close();
  widgets_->gatlin.OnHudClose();
}

void BattleUI::OnTick() {
  Widgets& w = *widgets_;
  w.combo.Tick();
  if (Game::instance().isBattle) CountBattleTime();
  w.looks.PlayHpWarningAnim(HealthFraction());
  MonsterRoar::instance().Tick();
  w.debugLine.Tick();
  w.talents.Tick();
  w.gatlin.ShowGatlinCDText();
}

// LifeInit calls RefreshHealth directly, so a battle's start draws the bar and the cracks without
// the hit effect that a change of health gets here.
void BattleUI::OnSetHpValue(int change) {
  RefreshHealth(change);
  widgets_->looks.HitEffect(change);
}

void BattleUI::RefreshHealth(int change) {
  widgets_->looks.SetCracks(HealthFraction());
  widgets_->health.LifeRefresh(HealthFraction(), change);
}

void BattleUI::PlayEffect(NodeRef effect) {
  constexpr float kShowSeconds = 1;
  // An effect that is already showing is not prolonged: a call 0.6 seconds in changes nothing, and
  // the node still hides at 1.
  if (effect->IsActiveSelf()) return;
  effect->SetActive(true);
  Timer::After(kShowSeconds, [effect] { effect->SetActive(false); }).OwnedBy(effect);
}

void BattleUI::OnRoleDead() {
  if (!widgets_ || !Game::instance().isBattle) return;
  widgets_->looks.Smash();
  death_timer_ = Timer::After(kDeathSeconds, [this] { DecideAfterDeath(); });
}

void BattleUI::DecideAfterDeath() {
  Game& game = Game::instance();
  if (game.cur_level().isBranchLevel()) return widgets_->branch.OnRoleDead();
  // isBattle is asked again because the battle may have ended during the half second of the timer.
  // TryRevive returns true once a revive is done or on offer, and then the level must not end
  // here.
  if (game.isBattle && !TryRevive()) game.LevelOver();
}

bool BattleUI::TryRevive() {
  Game& game = Game::instance();
  if (game.angelRevive) {
    AnalyseSDK::Event(AnalyzeID::LEVEL_AUTOLIFE, "");
    AngelRevive();
    return true;
  }
  // FailedUI raises reviveTimes after a completed video, so a later death that finds it above 0
  // gets no second offer.
  if (game.reviveTimes != 0) return false;

  const bool hasVideo = AdSDK::videoAd().IsLoaded();
  AnalyseSDK::Event(AnalyzeID::LEVEL_AD_SHOW, hasVideo ? "12_1" : "12_0");
  if (hasVideo) UISystem::mainui().ShowFailedUI();
  return hasVideo;
}

void BattleUI::AngelRevive() {
  widgets_->looks.ReviveInit();
  // Cleared so that the next death does not find the same free revive again.
  Game::instance().angelRevive = false;
  Game::instance().Revive();
  widgets_->looks.PlayReviveEffect();
  widgets_->looks.PlayInvincibleEffect();
}

void BattleUI::SetDurationTxt(int level, int wave) {
  if (level == TrialMaxTalent::OpenLevel) PickTrialGun(wave);
  widgets_->hint.ShowWaveTxt(level, wave);
}

// Each tried wave is fought with the gun type whose talents it shows off.
void BattleUI::PickTrialGun(int wave) {
  WeaponBar& weapons = widgets_->weapons;
  widgets_->ammo.OnBulletChange();
  if (wave == 1) {
    weapons.BannedWeapons(false);
    widgets_->talents.Open();  // a pistol already in hand has only now got its talent
  }
  // Wave 1 calls BannedWeapons with false, and the wave after the trial's last calls it with true.
  // From that wave on no gun is picked, which keeps SwitchWaveToGunType to waves up to kWaves.
  if (wave == TrialMaxTalent::kWaves + 1) weapons.BannedWeapons(true);
  if (wave > TrialMaxTalent::kWaves) return;

  // A firing gun refuses the change, and with the buttons locked the player could not make up for it.
  Role& role = Game::instance().role();
  // Read before OnTouchUp, which lets the trigger go. Pressing it again after the change lets a
  // finger that never left the screen go on firing with the new gun.
  const bool isTriggerHeld = role.activeGun()->isFire();
  if (isTriggerHeld) role.OnTouchUp();
  weapons.OnClickActiveGun(TrialTalentPanel::SwitchWaveToGunType(wave));
  if (isTriggerHeld) role.OnTouchDown();
}

// May be asked before the first opening, when it answers false; the one-line forwarders below use
// widgets_ without a test and need the HUD to have been created.
bool BattleUI::GatlinShow() const { return widgets_ && widgets_->gatlin.GatlinShow(); }
void BattleUI::GetGatlin() { widgets_->gatlin.GetGatlin(); }
void BattleUI::OpenGatlin() { widgets_->gatlin.OpenGatlin(); }
void BattleUI::OpenAssaultRifle() { widgets_->weapons.SetGunOpen(EnumGunType::AssaultRifle, true); }
void BattleUI::OpenShotGun() { widgets_->weapons.SetGunOpen(EnumGunType::ShotGun, true); }
void BattleUI::OpenGrenade() { widgets_->secondary.OpenGrenade(); }
void BattleUI::ChangeIcon(int gunId) { widgets_->weapons.ChangeIcon(gunId); }
BattleBranch& BattleUI::battleBranch() const { return widgets_->branch; }
bool BattleUI::IsBranchLevelPass() const { return battleBranch().goals().AreMet(); }
// The home screen's guides ask too, perhaps before the first battle.
void BattleUI::ShowGuideTxt(EnumNoviceGuideID guideType) {
  if (widgets_) widgets_->hint.ShowGuideTxt(guideType);
}

}  // namespace tolvane
