#pragma once

#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

enum class EnumSecType;

// Stock, cap and price of the two secondary weapons, and their use. EnumSecType::Null stands for the
// saved active type.
class SecondSystem : public Singleton<SecondSystem> {
 public:
  bool IsSecEquipped(EnumSecType type) const;
  int GrenadeMaxNum() const;
  int BloodInjectorMaxNum() const { return GrenadeMaxNum(); }
  // Both are -1 for an unknown type.
  int GetSecNum(EnumSecType type) const;
  int GetSecMaxNum(EnumSecType type) const;
  // In diamonds.
  int GetSecPrice(EnumSecType type) const;

  // An injector heals at once; a grenade is taken in hand.
  void UseSecondaryWeapon(EnumSecType type);
  // What exceeds the cap is paid as coins. Does not save.
  void AddSecondaryWeapon(EnumSecType type, int num);
  // Reports a purchase.
  void SecondaryEventLog(EnumSecType type) const;
};

}  // namespace tolvane
