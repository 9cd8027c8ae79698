#pragma once

#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "game/base.h"
#include "game/core/config/rows/gun_config.h"

namespace tolvane {

class GunBase;
struct GunLevelConfig;

// The gun inventory over the save record: which guns are owned, equipped (one of each type) and in hand.
// It also owns the GunBase objects, which keep their addresses for the whole run. Prices are the
// caller's to take; only UnlockGun and UpdateGun save.
class GunSystem : public Singleton<GunSystem> {
 public:
  GunSystem();
  ~GunSystem();

  // --- Battle
  // Refuses a gun that is not equipped, the gatling unless it is granted, and any during a grenade throw.
  bool TakeOutGun(int id);
  void TakeOutLastGun();
  void TakeBackGun();
  void ResetEquipGun();
  void Tick();
  // Both are null when there is no such gun.
  GunBase* GetEquipGunByType(EnumGunType type);
  GunBase* GetOrNewGun(int gunid);

  // --- Changes
  void UnlockGun(int id);
  void UpdateGun(int id, int level);
  void EquipGun(int id);
  void EquipAndActiveGun(int id);
  // Lends a gun that is not owned, at its highest level; and takes it back.
  void TrialMaxGun(int id);
  void RecycleTrialGun(int id);
  void ClearNotEquipCacheGunModel();

  // --- Questions
  bool IsUnlock(int gunid) const;
  bool IsGunEquipped(int gunid) const;
  bool IsExists(int gunid) const;
  // No enumerator (0) for an unknown gun.
  EnumGunType GetGunType(int gunid) const;
  // 1 for a gun that is not owned.
  int GetGunLevel(int gunid) const;
  static const GunLevelConfig* GetLevelConfig(int gunid, int level);
  // The ID of the gun's current level row, or 0.
  int GetGunDicID(int gunid) const;
  bool IsGunLevelMax(int gunid) const;
  // Not owned yet, and the player's level allows it; CanUnlockGun also asks for the coins.
  bool LevelUnlockGun(int gunid) const;
  bool CanUnlockGun(int gunid) const;
  bool CanUpgradeGun(int gunid) const;
  // Machine and scatter guns wait for their guides.
  bool TypeOpen(EnumGunType type) const;
  // The highest owned id of the type, or 0.
  int OwnBestGun(EnumGunType type, bool isExceptTrial) const;
  int GetOwnBestGuns(EnumGunType type, bool isExceptTrial) const { return OwnBestGun(type, isExceptTrial); }
  // The guns for which LevelUnlockGun holds.
  std::vector<int> HaveUnlockGuns() const;
  // The best of those if it beats every owned gun of the type, or 0.
  int UnlockBestGun(EnumGunType type) const;
  int GetUnlockBestGuns(EnumGunType type) const { return UnlockBestGun(type); }
  // The guns not owned that need the player's level or a later one.
  std::vector<int> GetNotUnlockGuns() const;
  // No owned gun of its type is better.
  bool CheckSurpassGun(int gunid) const;
  // The level steps left over all guns of the table, owned or not.
  int GetGunCanUpgradeNum() const;

  bool isGatlinUnlocked = false;  // granted for the current battle

 private:
  GunBase* cur_active_gun_ = nullptr;
  std::vector<std::unique_ptr<GunBase>> cached_guns_;
};

}  // namespace tolvane
