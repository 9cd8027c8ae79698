/*
 * Pauses the battle from the HUD's return button and asks whether to quit. A tap sets the time
 * scale to 0 and shows this dialog, or hands over to the branch rules in a branch level. The
 * dialog's answer goes to OnExitGame, which closes it and sets the time scale back to 1 first, and
 * on quit then publishes the restart and records the return.
 */
#include "game/screens/battle/exit_dialog.h"

#include "engine/core/time.h"
#include "engine/motion/node_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/branch/battle/battle_branch.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/analytics/analyze_helper.h"

namespace tolvane {

ExitDialog::ExitDialog(NodeRef hud)
    : return_btn_(hud->Need("ReturnBtn")), exit_panel_(hud->Need("ExitPanel")) {
  BindButton(
      return_btn_, [this] { OnReturnBtnClick(); }, AudioID::SOUND_CLICK03);
  BindAnswers(exit_panel_, [this](bool quit) { OnExitGame(quit); });
}

// The lambdas copy onAnswer, since they outlive the reference passed in. Quit answers true; Stay
// and Close both answer false.
void ExitDialog::BindAnswers(NodeRef dialog, const std::function<void(bool)>& onAnswer) {
  const NodeRef details = dialog->Need("Panel/details");
  BindButton(
      details->Need("Quit"), [onAnswer] { onAnswer(true); }, AudioID::SOUND_CLICK03);
  for (const char* stay : {"Stay", "Close"}) {
    BindButton(
        details->Need(stay), [onAnswer] { onAnswer(false); }, AudioID::SOUND_CLICK03);
  }
}

void ExitDialog::Init() {
  exit_panel_->SetActive(false);
  return_btn_->SetActive(Archive::Instance().level != 1);
}

void ExitDialog::Dismiss() {
  if (exit_panel_->IsActiveSelf()) OnExitGame(false);
}

void ExitDialog::OnReturnBtnClick() {
  Time::SetScale(0);
  if (Game::instance().cur_level().isBranchLevel())
    return UISystem::battleui().battleBranch().OnReturnBtnClick();
  PopUp(exit_panel_);
}

void ExitDialog::PopUp(NodeRef dialog) {
  constexpr float kGrowSeconds = 0.2f;
  OpenPopup(dialog);
  const NodeRef box = dialog->Need("Panel");
  box->SetLocalScale({0.1f, 0.1f, 1});
  // OnReturnBtnClick has stopped game time by now, so a tween on that clock would leave the box at
  // a tenth of its size.
  TweenScale(box, Vec3(1), kGrowSeconds).OnClock(Clock::Real);
}

void ExitDialog::OnExitGame(bool quit) {
  ClosePopup(exit_panel_);
  Time::SetScale(1);
  if (!quit) return;
  SEventSystem::Instance().Publish(EventID::GAME_RESTART);
  AnalyzeHelper::OnLevelReturn(Archive::Instance().level);
  Game::fpsRecorder.Reset();
}

}  // namespace tolvane
