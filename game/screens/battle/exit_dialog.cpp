#include "game/screens/battle/exit_dialog.h"

#include "engine/core/time.h"
#include "engine/motion/node_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/analytics/analyze_helper.h"

namespace tolvane {

ExitDialog::ExitDialog(NodeRef hud) : return_btn_(hud->Need("ReturnBtn")), exit_panel_(hud->Need("ExitPanel")) {
  BindButton(return_btn_, [this] { OnReturnBtnClick(); }, AudioID::SOUND_CLICK03);
  const NodeRef details = exit_panel_->Need("Panel/details");
  BindButton(details->Need("Quit"), [this] { OnExitGame(true); }, AudioID::SOUND_CLICK03);
  for (const char* stay : {"Stay", "Close"}) {
    BindButton(details->Need(stay), [this] { OnExitGame(false); }, AudioID::SOUND_CLICK03);
  }
}

void ExitDialog::Init() {
  exit_panel_->SetActive(false);
  return_btn_->SetActive(Archive::Instance().level != 1);
}

void ExitDialog::OnReturnBtnClick() {
  constexpr float kGrowSeconds = 0.2f;
  Time::SetScale(0);
  OpenPopup(exit_panel_);
  const NodeRef box = exit_panel_->Need("Panel");
  box->SetLocalScale({0.1f, 0.1f, 1});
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
