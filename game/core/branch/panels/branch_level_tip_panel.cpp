/*
 * Shows one branch level's icon, text and conditions, and starts that level on request. SetPanel
 * is the one way in, whether called from a list entry or through the unlock event, and it leaves
 * in config_ the row that GoToBranchLevel reads. Starting a level only begins the load; the
 * load-complete event then starts play.
 */
#include "game/core/branch/panels/branch_level_tip_panel.h"

#include "framework/core/config/config_parser.h"
#include "game/core/branch/grenade_loan.h"
#include "game/core/config/config_manager.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/growth/guns/show_gun_model.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void BranchLevelTipPanel::Create(NodeRef root) {
  panel_ = root;
  for (const char* close : {"bg/CloseBtn", "bg/menus/Close"}) {
    BindButton(
        root->Need(close), [this] { ClosePanel(); }, AudioID::SOUND_CLICK03);
  }
  BindButton(
      root->Need("bg/menus/Goto"), [this] { GoToBranchLevel(); }, AudioID::SOUND_CLICK03);
  conditions_ui_comp_.Create(root->Need("bg/center"));
  root->SetActive(false);

  SEventSystem& bus = SEventSystem::Instance();
  bus.Subscribe(EventID::UNLOCK_BRANCH_LEVEL, this, &BranchLevelTipPanel::OnUnlockBranchLevel);
  bus.Subscribe(EventID::ON_BRANCH_LEVEL_LOAD_COMPLETE, this, &BranchLevelTipPanel::OnLoadComplete);
}

void BranchLevelTipPanel::SetPanel(const BranchLevelConfig& config) {
  // The row is kept by address, so it must outlive the popup. Rows of ConfigManager do.
  config_ = &config;
  SetIcon(panel_->Need<Image>("bg/describe/Icon"), config.IocnPath, config.Icon);
  SetText(panel_->Need("bg/describe/DescribeText"), Localized(config.Describe));
  conditions_ui_comp_.Show(BranchConditions(config));
  panel_->SetActive(true);
  // Paired with SetCovered(false) in ClosePanel, so every way of closing has to go through that
  // method.
  ShowGunModel::instance().SetCovered(true);
}

void BranchLevelTipPanel::OnUnlockBranchLevel(int configId) {
  // An id without a row leaves the popup as it was.
  if (const BranchLevelConfig* row = ConfigManager::branch_level_configs.GetData(configId)) SetPanel(*row);
}

void BranchLevelTipPanel::GoToBranchLevel() {
  ShowGunModel::instance().HideModel();  // of an offer below, which the battle will close
  // The loan and the retry flag are both settled before the load begins, the same order as in
  // FailedBranchPanel::OnClickRetry.
  GrenadeLoan::instance().LendIfNeeded(*config_);
  Game::instance().isRetryBranchLevel = true;
  Game::instance().LoadBranchLevel(config_->LevelID);
  ClosePanel();
}

void BranchLevelTipPanel::OnLoadComplete() {
  Game::instance().cur_level().curCoinNum = 0;
  // For a level started from this popup, this is the second close, after the one in
  // GoToBranchLevel, so ClosePanel has to bear being called on a closed popup.
  ClosePanel();
  UISystem::mainui().StartPlay();
}

void BranchLevelTipPanel::ClosePanel() {
  ClosePopup(panel_);
  ShowGunModel::instance().SetCovered(false);
}

}  // namespace tolvane
