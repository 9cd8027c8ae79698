#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "game/core/branch/branch_conditions.h"

namespace tolvane {

class BattleBranch;
enum class EnumGunType;
enum class EnumSecType;

// What a branch level does to the player's weapons: the types allowed, and the budgets of shots and grenades.
// A gun on trial is set aside for the player's own best one, and handed back afterwards.
class BranchLimits {
 public:
  BranchLimits(BattleBranch& battle, const BranchConditions& conditions)
      : battle_(battle), conditions_(conditions) {}

  void Create(NodeRef hud);
  // The first opening of a battle also fills the budgets and chooses the gun.
  void LimitSetting(bool isFirstOpen);
  // Gives the player back what the level lent or changed for its battle: the gun on trial, his own choice
  // of secondary weapon and a lent grenade. Its verdict does so before anything is saved, so that no save
  // keeps them. Only the first call after LimitSetting acts.
  void GiveBack();
  // GiveBack, and frees the buttons.
  void Reset();

  // Before a gun button takes its gun out. True when that was the trial gun, and another has been taken out.
  bool SwapTrialGun(int gunId);

  bool IsLimitBulletCount() const { return conditions_.Has(EnumConditionsType::LIMIT_COUNT_BULLET); }
  bool IsLimitSecondaryCount() const { return conditions_.Has(EnumConditionsType::LIMIT_COUNT_SECONDARY); }
  // Fewer shots are left than the clip of the gun in hand holds.
  bool IsChangeMaxButtlet() const;
  int curBullets() const { return cur_bullets_; }

 private:
  void SetWeaponState(bool isLimited);
  void SetGunsIcon();
  void HandOutGrenades();
  void EquipGun();
  void EquipAndActiveGun(EnumGunType gunType);
  void OnFire();
  void OnSecChange(int num);
  void SetSecondaryText();

  BattleBranch& battle_;
  const BranchConditions& conditions_;
  NodeRef weapon_bar_, secondary_btn_, reload_bullets_limit_;
  int last_active_gun_ = 0;
  std::optional<EnumSecType> active_sec;  // the player's own choice, while grenades are forced
  int cur_bullets_ = 0, grenade_count_ = 0;
};

}  // namespace tolvane
