#pragma once

#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"
#include "game/core/branch/panels/branch_level_panel.h"
#include "game/daily/idle_gold/col_coin.h"
#include "game/screens/home/home_menu.h"

namespace tolvane {

// The home screen, shown over the level between battles. Each opening starts the new day if there is one,
// celebrates a passed level on the map and then lets the offers come. Touches that miss its widgets reach
// the touch pad, which starts the battle.
class StartUI : public UIBase {
 public:
  // Redo single steps of the opening, for a screen that is already open.
  void OnRefStartUI() { menu_.CheckTips(); }
  void OnRefreshBranchLevelPanel() { branch_level_panel_.OnOpen(); }
  void OnGMRefMainUI();

  ColCoin coin;
  int curlevel = 0;  // the player's level when the screen last opened, in this run or the last

 private:
  void OnCreate() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnTick() override;
  void OnClose() override;
  void OnHide() override;

  void CheckPass();
  void StartPassAnim();
  void OnPassAnimComplete();
  void BlockTouches(bool isBlocked);
  void CheckSignIn();

  HomeMenu menu_;
  BranchLevelPanel branch_level_panel_;
  NodeRef mask_anim_;  // blocks touches during the map's pass animation
  NodeRef sign_in_btn_;
  bool is_init_ = false;           // the first opening has completed
  bool is_pass_ = false;           // a level was passed, and its tasks and offers are still to come
  bool is_pass_anim_due_ = false;  // the map's pass waits for the start-up screen to go
};

}  // namespace tolvane
