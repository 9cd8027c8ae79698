/*
 * Lets the player switch guns from the HUD and keeps the buttons in step with the guides, the
 * equipment and the weapon in hand. One table ties each of the three ordinary types to its button
 * and guide, while the gatling goes by a fixed gun id and is handled apart. A press goes through
 * OnClickActiveGun, which chooses between the two ways and then lets the ammo display follow the
 * gun in hand, even if no swap took place. The marks of the weapon in hand are redrawn separately,
 * by RefWeaponsSelect.
 */
#include "game/screens/battle/weapon_bar.h"

#include <optional>
#include "framework/core/config/config_parser.h"
#include "game/core/archive/archive.h"
#include "game/core/branch/battle/battle_branch.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/screens/battle/ammo_display.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

struct GunSlot {
  EnumGunType type;
  std::string_view button;
  std::optional<EnumNoviceGuideID> guide;  // which opens it
};

constexpr GunSlot kGunSlots[] = {
    {EnumGunType::HandGun, "HGBtn", std::nullopt},
    {EnumGunType::AssaultRifle, "ARBtn", EnumNoviceGuideID::AssaultRifleGuide},
    {EnumGunType::ShotGun, "SGBtn", EnumNoviceGuideID::ShotGunGuide},
};

// The first equipped gun of the type, or 0.
int FindGunsType(EnumGunType type) {
  for (const auto& gun : Archive::Instance().equipGuns) {
    if (GunSystem::instance().GetGunType(gun->id) == type) return gun->id;
  }
  return 0;
}

}  // namespace

WeaponBar::WeaponBar(NodeRef root, AmmoDisplay& ammo) : gun_root_(root), ammo_(ammo) {
  for (const GunSlot& slot : kGunSlots) {
    // The callback keeps its own copy of the type, since `slot` is gone after the loop.
    BindButton(root->Need(slot.button), [this, type = slot.type] { OnClickActiveGun(type); });
  }
  BindButton(root->Need("GatlinBtn"), [this] { OnClickActiveGun(EnumGunType::Gatlin); });
}

void WeaponBar::Init() {
  const Archive& archive = Archive::Instance();
  RefWeaponsSelect();
  UIEffect::instance().Show(gun_root_->Need("GatlinBtn/Effect"), "DrovakGatlin_UI");
  for (const GunSlot& slot : kGunSlots) {
    // The handgun has no guide: it is open from the start and has no level to show on a lock.
    const auto guide = slot.guide ? archive.GetGuideData(*slot.guide) : nullptr;
    SetGunOpen(slot.type, !guide || guide->isPass);
    if (guide) SetText(GunButton(slot.type)->Need("Unlock/needNum"), ToText(guide->level));
  }
  SetGunIcon();
}

void WeaponBar::SetGunIcon() {
  for (const auto& gun : Archive::Instance().equipGuns) ChangeIcon(gun->id);
}

void WeaponBar::RefWeaponsSelect() {
  const Role& role = Game::instance().role();
  const GunBase* gun = role.activeGun();
  // Grenade stands for no gun in hand. No slot has that type and it is not the gatling, so all the
  // gun marks go out.
  const EnumGunType inHand = gun && role.isActiveGun() ? gun->config().TypeID : EnumGunType::Grenade;
  for (const GunSlot& slot : kGunSlots) GunButton(slot.type)->Need("isOn")->SetActive(slot.type == inHand);
  gun_root_->Need("GatlinBtn/Effect")->SetActive(inHand == EnumGunType::Gatlin);
  gun_root_->Need("SecBtn/isOn")->SetActive(!role.isActiveGun());
}

void WeaponBar::OnClickActiveGun(EnumGunType gunType) {
  const Role& role = Game::instance().role();
  // The press is dropped, not kept for later.
  if (role.isThrowing() || (role.activeGun() && role.activeGun()->isFire())) return;
  gunType == EnumGunType::Gatlin ? TakeOutGatlin() : TakeOutEquipped(gunType);
  ammo_.FollowGunInHand();
}

void WeaponBar::TakeOutEquipped(EnumGunType type) {
  const int gun = FindGunsType(type);
  BranchLimits& limits = UISystem::battleui().battleBranch().limits();
  // On a branch level the limits are asked first, and true means that the swap is settled there.
  // Other levels never ask them.
  if (Game::instance().cur_level().isBranchLevel() && limits.SwapTrialGun(gun)) return;
  GunSystem::instance().TakeOutGun(gun);
}

void WeaponBar::TakeOutGatlin() {
  // If the gatling cannot be taken out, the other guns must stay usable, so the ban below is not
  // reached.
  if (!GunSystem::instance().TakeOutGun(GlobalConfig::GATLIN_GUN_ID)) return;
  // Its tutorial's level is played through with it.
  const Archive& archive = Archive::Instance();
  if (archive.level == archive.GetGuideData(EnumNoviceGuideID::GatlinGuide)->level) BannedWeapons(false);
}

void WeaponBar::ChangeIcon(int gunId) {
  const GunConfig* gun = ConfigManager::gun_configs.GetData(gunId);
  // GunButton gives null for the gatling, so neither an unknown id nor a gun outside the table
  // changes an icon.
  const NodeRef button = gun ? GunButton(gun->TypeID) : nullptr;
  if (button) SetIcon(button->Need<Image>("Icon"), gun->IconPath, gun->Icon);
}

void WeaponBar::SetGunOpen(EnumGunType type, bool isOpen) {
  // `type` must be one of the table's three, as GunButton gives null for others and the button is
  // used at once.
  const NodeRef button = GunButton(type);
  button->Need<Button>()->interactable = isOpen;
  button->Need("Icon")->SetActive(isOpen);
  button->Need("Unlock")->SetActive(!isOpen);
}

void WeaponBar::BannedWeapons(bool canUse) {
  // This is the same flag that SetGunOpen writes, so the later call of the two decides whether a
  // button can be pressed.
  for (const GunSlot& slot : kGunSlots) GunButton(slot.type)->Need<Button>()->interactable = canUse;
}

NodeRef WeaponBar::GunButton(EnumGunType type) const {
  for (const GunSlot& slot : kGunSlots) {
    if (slot.type == type) return gun_root_->Need(slot.button);
  }
  return nullptr;
}

}  // namespace tolvane
