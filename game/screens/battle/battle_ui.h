#pragma once

#include <memory>

#include "engine/motion/timer.h"
#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace tolvane {

class BattleBranch;
enum class EnumNoviceGuideID;

// The battle HUD. Its widgets are classes of their own; the screen opens and ticks them in order, and
// decides what follows the player's death. Its widgets exist from its first opening on.
class BattleUI : public UIBase {
 public:
  BattleUI();
  ~BattleUI() override;

  // Half a second later: the free revive, the revive offer or the level's end.
  void OnRoleDead();
  // Takes the free revive or opens the offer of one. False when there is neither.
  bool TryRevive();
  // Carries out either kind of revive.
  void AngelRevive();

  // The gatling's button is on offer in this battle.
  bool GatlinShow() const;
  // Grants the gatling for this battle, puts it in hand and starts the offer's cooldown.
  void GetGatlin();

  // For the novice guide: each opens a weapon in mid-battle.
  void OpenGatlin();
  void OpenAssaultRifle();
  void OpenShotGun();
  void OpenGrenade();
  // Only the four weapon guides have a hint.
  void ShowGuideTxt(EnumNoviceGuideID guideType);
  // The hint of a wave, counted from 1. On the talent trial's level it also picks the gun in hand.
  void SetDurationTxt(int level, int wave);

  // Shows the gun on the button of its type.
  void ChangeIcon(int gunId);
  void ChangeGunIcon(int gunId) { ChangeIcon(gunId); }
  // Shows a hidden node for a second of game time.
  static void PlayEffect(NodeRef effect);

  BattleBranch& battleBranch() const;
  // The branch rules' verdict on the battle: every goal is met (level, time, hurt and head shots).
  bool IsBranchLevelPass() const;

 private:
  struct Widgets;

  void OnTick() override;
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void SubscribeWidgets();
  void BattleInit();
  void EnterBattleInit();
  void OnSetHpValue(int change);
  void LifeInit() { RefreshHealth(0); }
  void RefreshHealth(int change);
  void PickTrialGun(int wave);
  void DecideAfterDeath();

  std::unique_ptr<Widgets> widgets_;
  Timer death_timer_;
};

}  // namespace tolvane
