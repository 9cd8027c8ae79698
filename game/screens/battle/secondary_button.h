#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

class AmmoDisplay;
class BattleCoins;

// The HUD's grenade or injector button, with the stock. It also takes in the units that are picked up.
class SecondaryButton {
 public:
  SecondaryButton(NodeRef root, AmmoDisplay& ammo, BattleCoins& coins);

  void Init();
  // Shows the button with one more grenade, for its tutorial.
  void OpenGrenade();
  // `n` units were picked up, or used if it is negative. Ignored outside a battle.
  void OnSecChange(int n);

 private:
  void OnGrenadeBtnClick();
  void GetSecAnim();
  void PayInCoins();

  NodeRef sec_btn_;
  AmmoDisplay& ammo_;
  BattleCoins& coins_;
};

}  // namespace tolvane
