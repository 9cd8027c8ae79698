#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "game/core/config/rows/gun_config.h"
#include "game/growth/talents/talent.h"

namespace tolvane {

// All talents, a chain for each of the three gun types, with the rules for buying them. Talents keep their
// addresses for the whole run. An id that names no talent meets no rule and changes nothing.
class TalentTree : public Singleton<TalentTree> {
 public:
  // Once, after the save record has been loaded and before any gun is made.
  void Load();

  // In table order. A type without talents is logged.
  std::vector<Talent*> GetTalentListByGunType(EnumGunType type) const;
  std::vector<Talent*> pistolGunTalents() const { return GetTalentListByGunType(EnumGunType::HandGun); }
  std::vector<Talent*> machineGunTalents() const { return GetTalentListByGunType(EnumGunType::AssaultRifle); }
  std::vector<Talent*> scatterGunTalents() const { return GetTalentListByGunType(EnumGunType::ShotGun); }
  // Pistol, machine gun, then scatter gun.
  std::vector<Talent*> GetAllTalentList() const;
  // No enumerator (0) for an unknown talent.
  EnumGunType GetTalentTypeID(int talentID) const;
  // Both are null when there is none.
  Talent* GetTalent(int talentID) const;
  Talent* GetTalentByType(EnumTalentType talentType) const;

  // The three conditions of an unlock, and all of them together.
  bool LevelEnough(int talentID) const;
  bool LastTalentEnough(int talentID) const;
  bool DiamondEnough(int talentID) const;
  bool UnlockEnough(int talentID) const;
  bool UpgradeEnough(int talentID) const;
  // The level steps left over all talents, locked or not.
  int GetTalentCanUpgradeNum() const;

  // The caller has asked the rules and taken the diamonds.
  void TalentUnlock(int talentID);
  void TalentUpgrade(int talentID);
  // Raises a type's talents to their highest level until RecycleTrialTalent, then calls OnBuffComplete.
  void TrialMaxTalent(EnumGunType type);
  void AddTrialMaxTalent(const std::vector<Talent*>& talents);
  void RecycleTrialTalent();

  void AddAffectGun(GunBase& gun);
  void RemoveAffectGun(GunBase& gun);

  std::function<void()> OnBuffComplete;

 private:
  std::vector<std::unique_ptr<Talent>> talents_;  // by gun type, then in table order
};

}  // namespace tolvane
