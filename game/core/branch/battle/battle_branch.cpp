/*
 * Carries a branch battle from the HUD's opening to its single verdict. Goals and limits share the
 * conditions that Open fills in, and report back through BattleOver or BattleOverAfter. Two flags
 * guard the way: is_level_over_ says that the outcome is decided, awaits_verdict_ that no verdict
 * has been given yet. Between the two there may be a short wait on verdict_timer_.
 */
#include "game/core/branch/battle/battle_branch.h"

#include "engine/core/time.h"
#include "game/core/branch/branch_level_manager.h"
#include "game/core/branch/panels/branch_level_end_panel.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/battle/exit_dialog.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

BranchLevelEndPanel& EndPanel() { return UISystem::messageui().branchLevelEndPanel(); }

}  // namespace

void BattleBranch::Create(NodeRef obj) {
  mask_anim_ = obj->Need("Mask_Anime");
  return_btn_ = obj->Need("ReturnBtn");
  branch_exit_panel_ = obj->Need("BranchExitPanel");
  ExitDialog::BindAnswers(branch_exit_panel_, [this](bool quit) { OnExitGame(quit); });
  conditions_ui_comp_.Create(branch_exit_panel_->Need("Panel/details/Center"));
  goals_.Create(obj);
  limits_.Create(obj);
}

// The conditions and is_level_over_ must be set before the goals start, because their first count
// goes through OnMonsterDead, which returns while the level is over. A level that is not found
// gets empty conditions.
void BattleBranch::Open() {
  Game& game = Game::instance();
  const BranchLevel* level = BranchLevelManager::instance().GetBranchLevel(game.cur_level().levelID());
  conditions_ = level ? BranchConditions(level->config()) : BranchConditions();
  is_level_over_ = false;
  awaits_verdict_ = true;
  if (is_battle_init) goals_.PassConditionsSetting();
  limits_.LimitSetting(is_battle_init);
  game.isRetryBranchLevel = false;
}

// The first closing during play keeps the rules, and the next Open finds is_battle_init false and
// so does not restart the counts. A second closing finds it false too and resets.
void BattleBranch::Close() {
  const bool mayGoOn = std::exchange(is_battle_init, false) && Game::instance().state() == Game::kPlay;
  if (!mayGoOn) OnClose();
}

// A declined revive comes through here and then asks for its verdict, so that stays due.
void BattleBranch::OnClose() {
  is_level_over_ = true;
  verdict_timer_.Cancel();
  goals_.Reset();
  limits_.Reset();
  conditions_ = {};
  mask_anim_->SetActive(false);
}

// --- The verdict

void BattleBranch::OnRoleDead() {
  if (is_level_over_) return;
  goals_.SetEndPanel(EndPanel());
  if (goals_.IsOutOfHits() || !UISystem::battleui().TryRevive()) OnFailed();
}

void BattleBranch::GMPassBranchLevel() {
  if (!awaits_verdict_) return;
  goals_.MeetAll();
  BattleOver();
}

// The first decision wins. During the wait is_level_over_ makes later kills and the player's death
// count for nothing, while awaits_verdict_ stays true so that the timer's BattleOver still goes
// through.
void BattleBranch::BattleOverAfter(float seconds, bool isCutShort) {
  if (std::exchange(is_level_over_, true)) return;
  mask_anim_->SetActive(isCutShort);
  verdict_timer_ = Timer::After(seconds, [this] { BattleOver(); });
}

void BattleBranch::BattleOver() {
  if (!awaits_verdict_ || !Game::instance().isBattle) return;
  goals_.SetEndPanel(EndPanel());
  OnBattleOver(UISystem::battleui().IsBranchLevelPass());
}

void BattleBranch::OnBattleOver(bool isSuccess) {
  if (!awaits_verdict_) return;
  // A pause tapped in this very frame would freeze the end panel, which covers it.
  if (branch_exit_panel_->IsActiveSelf()) OnExitGame(false);
  StopJudging();
  // The one verdict, which the end panel, its result and the failure popup read.
  Game::instance().result_level().SetVerdict(isSuccess);
  MainUI& root = UISystem::mainui();
  root.ReleaseTrigger();
  root.TouchPad->SetActive(false);
  return_btn_->SetActive(false);
  EndPanel().Show();
  if (!isSuccess) Game::instance().result_level().Clear();
  EndPanel().PlayEndAnim();
}

// Shared by the verdict and the exit. Afterwards neither the timer nor a late event can give a
// verdict, and the HUD's next closing resets the rules.
void BattleBranch::StopJudging() {
  is_battle_init = awaits_verdict_ = false;
  is_level_over_ = true;
  verdict_timer_.Cancel();
  goals_.OnBattleOver();
  // The end panel saves, and the result is settled, as the player's own.
  limits_.GiveBack();
}

// --- The exit dialog

void BattleBranch::OnReturnBtnClick() {
  conditions_ui_comp_.Show(conditions_);
  ExitDialog::PopUp(branch_exit_panel_);
}

void BattleBranch::OnExitGame(bool isEnter) {
  ClosePopup(branch_exit_panel_);
  Time::SetScale(1);
  if (!isEnter) return;
  StopJudging();
  Game::instance().MainLevel();
  Game::fpsRecorder.Reset();
}

}  // namespace tolvane
