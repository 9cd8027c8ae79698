#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

class AmmoDisplay;
enum class EnumGunType;

// The HUD's four gun buttons, their locks, and the mark of the weapon in hand.
class WeaponBar {
 public:
  WeaponBar(NodeRef root, AmmoDisplay& ammo);

  // Shows the equipped guns, and locks the types whose guides are still to come.
  void Init();
  void RefWeaponsSelect();
  // Ignored while the player throws or fires.
  void OnClickActiveGun(EnumGunType gunType);
  void ChangeIcon(int gunId);
  void SetGunOpen(EnumGunType type, bool isOpen);
  // Frees or locks the three gun buttons, without showing their locks.
  void BannedWeapons(bool canUse);

 private:
  // None for a type that is not one of the three.
  NodeRef GunButton(EnumGunType type) const;
  void SetGunIcon();
  void TakeOutGatlin();
  void TakeOutEquipped(EnumGunType type);

  NodeRef gun_root_;
  AmmoDisplay& ammo_;
};

}  // namespace tolvane
