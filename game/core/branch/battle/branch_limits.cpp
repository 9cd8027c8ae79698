/*
 * Enforces a branch level's weapon rules during its battle. LimitSetting locks the buttons, fills
 * the two budgets and picks a gun; from then on the fire and grenade events subscribed to in
 * Create count the budgets down, and spending the last of one can end the battle after a short
 * delay. What the battle overrides is remembered at its first opening and put back by GiveBack.
 * Create has to run before the rest, which uses the nodes it finds.
 */
#include "game/core/branch/battle/branch_limits.h"

#include "game/core/archive/archive.h"
#include "game/core/branch/battle/battle_branch.h"
#include "game/core/branch/grenade_loan.h"
#include "game/core/config/rows/gun_config.h"
#include "game/core/flow/game.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/player/secondary/second_system.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

using enum EnumConditionsType;

constexpr float kSecondsAfterLastShot = 0.5f, kSecondsAfterLastGrenade = 3;

struct GunLimit {
  EnumConditionsType kind;
  EnumGunType type;
  std::string_view button;
};

// In the order of preference.
constexpr GunLimit kGunLimits[] = {
    {LIMIT_USE_HAND_GUN, EnumGunType::HandGun, "HGBtn"},
    {LIMIT_USE_ASSAULT_RIFLE, EnumGunType::AssaultRifle, "ARBtn"},
    {LIMIT_USE_SHOT_GUN, EnumGunType::ShotGun, "SGBtn"},
};

GunBase& GunInHand() { return *Game::instance().role().activeGun(); }

int BestOwnGun(EnumGunType type) { return GunSystem::instance().OwnBestGun(type, true); }

// What the type's button puts in hand: the equipped gun, or in place of a lent one the best of the player's
// own.
int GunOfButton(EnumGunType type) {
  const Archive& archive = Archive::Instance();
  // The first equipped gun of the type decides. If that is the trial gun, the button stands for
  // the player's own best gun instead; 0 means that no gun of the type is equipped.
  for (const auto& gun : archive.equipGuns) {
    if (GunSystem::instance().GetGunType(gun->id) != type) continue;
    return gun->id == archive.trialID ? BestOwnGun(type) : gun->id;
  }
  return 0;
}

// The button's Limit mark is on exactly while the button cannot be pressed.
void SetAllowed(NodeRef button, bool isAllowed) {
  button->Need<Button>()->interactable = isAllowed;
  button->Need("Limit")->SetActive(!isAllowed);
}

}  // namespace

void BranchLimits::Create(NodeRef hud) {
  weapon_bar_ = hud->Need("EquipedGuns");
  secondary_btn_ = weapon_bar_->Need("SecBtn");
  reload_bullets_limit_ = hud->Need("Reload/Limit");
  SEventSystem::Instance().Subscribe(EventID::ON_GRENADE_CHANGE, this, &BranchLimits::OnSecChange);
  SEventSystem::Instance().Subscribe(EventID::ON_FIRE, this, &BranchLimits::OnFire);
}

void BranchLimits::LimitSetting(bool isFirstOpen) {
  // A later opening of the same battle skips this block, so shots and grenades already spent stay
  // spent and the remembered choices are not overwritten.
  if (isFirstOpen) {
    const Archive& archive = Archive::Instance();
    // 0 stands for no active gun, and GiveBack passes over it.
    last_active_gun_ = archive.activeGun ? archive.activeGun->id : 0;
    // Must come before HandOutGrenades, which overwrites activeSec; read after that, the player's
    // own choice would be lost.
    if (IsLimitSecondaryCount()) active_sec = archive.activeSec;
    cur_bullets_ = conditions_.Value(LIMIT_COUNT_BULLET);
    grenade_count_ = conditions_.Value(LIMIT_COUNT_SECONDARY);
  }
  SetWeaponState(true);
  reload_bullets_limit_->SetActive(IsLimitBulletCount());
  SetText(reload_bullets_limit_->Need("Num"), ToText(cur_bullets_));
  if (IsLimitSecondaryCount()) HandOutGrenades();
  if (isFirstOpen) EquipGun();
  // After the choice, which may have equipped another gun of the type in hand.
  SetGunsIcon();
}

void BranchLimits::GiveBack() {
  Archive& archive = Archive::Instance();
  const int gun = std::exchange(last_active_gun_, 0);
  // Acts only if the remembered gun is the one on trial. Otherwise the gun in hand stays as the
  // battle left it.
  if (gun != 0 && gun == archive.trialID) GunSystem::instance().EquipAndActiveGun(gun);
  // Holds a value only on levels with a grenade budget, so elsewhere the player's choice is not
  // touched.
  if (active_sec) archive.activeSec = *std::exchange(active_sec, std::nullopt);
  if (IsLimitSecondaryCount()) GrenadeLoan::instance().TakeBack();
}

void BranchLimits::Reset() {
  GiveBack();
  SetWeaponState(false);
  reload_bullets_limit_->SetActive(false);
}

// --- Guns

void BranchLimits::SetWeaponState(bool isLimited) {
  for (const GunLimit& gun : kGunLimits) {
    const NodeRef button = weapon_bar_->Need(gun.button);
    // With isLimited false every button opens, whatever the level lists; Reset relies on this.
    const bool isAllowed = !isLimited || conditions_.Has(gun.kind);
    SetAllowed(button, isAllowed);
    SetGreyed(button->Need<Image>("Icon"), !isAllowed);
  }
  // Either kind opens the button: free use of secondary weapons, or a counted number of grenades.
  SetAllowed(secondary_btn_, !isLimited || conditions_.Has(LIMIT_USE_SECONDARY) || IsLimitSecondaryCount());
}

void BranchLimits::SetGunsIcon() {
  for (const GunLimit& gun : kGunLimits) {
    // Without an equipped gun of the type there is no id to show, and the icon stays as it is.
    if (const int shown = GunOfButton(gun.type)) UISystem::battleui().ChangeIcon(shown);
  }
}

// Prefers the type already in hand, else the first allowed one in table order. With a shotgun in
// hand and rifles and shotguns allowed, the loop first notes the rifle, then meets the shotgun and
// returns with the best own shotgun.
void BranchLimits::EquipGun() {
  const GunLimit* first = nullptr;
  for (const GunLimit& gun : kGunLimits) {
    if (!conditions_.Has(gun.kind)) continue;
    if (gun.type == GunInHand().config().TypeID) return EquipAndActiveGun(gun.type);
    if (!first) first = &gun;
  }
  if (first) EquipAndActiveGun(first->type);
  if (battle_.changeGunComplete) battle_.changeGunComplete();
}

void BranchLimits::EquipAndActiveGun(EnumGunType gunType) {
  GunSystem::instance().EquipAndActiveGun(BestOwnGun(gunType));
}

bool BranchLimits::SwapTrialGun(int gunId) {
  // 0 is turned away first, since it could otherwise equal a trialID of 0.
  if (gunId == 0 || gunId != Archive::Instance().trialID) return false;
  GunSystem& guns = GunSystem::instance();
  // Makes GiveBack put the trial gun back in hand after the battle, even if another gun was active
  // when it began.
  last_active_gun_ = gunId;
  const int own = BestOwnGun(guns.GetGunType(gunId));
  // The player owns no gun of this type to put in its place, so nothing is swapped.
  if (own == 0) return false;
  guns.EquipAndActiveGun(own);
  return true;
}

// --- The budget of shots

bool BranchLimits::IsChangeMaxButtlet() const {
  // With 4 shots left and a clip of 12 this is true; with 12 left it is false.
  return IsLimitBulletCount() && cur_bullets_ < GunInHand().attributes.ammo.value();
}

void BranchLimits::OnFire() {
  // Gatlin fire does not draw on the budget. The test for zero keeps the counter from going
  // negative and the end from being requested again by a further shot.
  if (!IsLimitBulletCount() || cur_bullets_ <= 0 || GunInHand().isGatlin()) return;
  SetText(reload_bullets_limit_->Need("Num"), ToText(--cur_bullets_));
  // If the last shot comes when the level is already over, no second end is scheduled.
  if (cur_bullets_ > 0 || battle_.isLevelOver()) return;
  GunInHand().BeginReload();  // keeps the gun quiet until the verdict
  battle_.BattleOverAfter(kSecondsAfterLastShot, true);
}

// --- The budget of grenades

void BranchLimits::HandOutGrenades() {
  secondary_btn_->Need("icon/Grenade")->SetActive(true);
  secondary_btn_->Need("icon/BloodInjector")->SetActive(false);
  Archive::Instance().activeSec = EnumSecType::Grenade;
  SecondSystem::instance().UseSecondaryWeapon(EnumSecType::Grenade);
  SetSecondaryText();
}

void BranchLimits::OnSecChange(int num) {
  // The event carries the change in stock, and only a change of -1 counts as a throw.
  if (num != -1 || !Game::instance().isBattle || !IsLimitSecondaryCount()) return;
  // Done before the budget is looked at, so a grenade thrown after the budget has run out is
  // refunded too.
  ++Archive::Instance().grenade;  // the throw was the level's, not the player's
  if (grenade_count_ <= 0) return;
  --grenade_count_;
  SetSecondaryText();
  // With a budget of 3, the throws leave 2, 1 and 0, and the third schedules the end.
  if (grenade_count_ == 0) battle_.BattleOverAfter(kSecondsAfterLastGrenade, true);
}

void BranchLimits::SetSecondaryText() {
  const Handle<Text> count = secondary_btn_->Need<Text>("num");
  // Left over granted, such as 2/3 after the first of three throws.
  count->text = FormatText("{0}/{1}", grenade_count_, conditions_.Value(LIMIT_COUNT_SECONDARY));
  count->color = {1, 1, 1, 1};
}

}  // namespace tolvane
