/*
 * Pauses a lost battle, counts down 5 seconds and either revives the player after a completed
 * video or ends the level. Both outcomes clear is_uiopen_, which stops the countdown, and close
 * the screen.
 */
#include "game/screens/battle/failed_ui.h"

#include "engine/core/time.h"
#include "framework/core/log/log_system.h"
#include "game/core/branch/battle/battle_branch.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/ads/ad_sdk.h"

namespace tolvane {

void FailedUI::OnCreate() {
  count_down_link_ = node()->Need<Image>("CountDown/timeLink");
  BindButton(node()->Need("ReviveBtn"), [this] { OnRiviveBtnClick(); });
}

void FailedUI::OnOpen() {
  Time::SetScale(0);
  SetFailedPanel();
  UISystem::mainui().ReleaseTrigger();
}

void FailedUI::SetFailedPanel() {
  is_revive_ = false;
  is_uiopen_ = true;
  show_sec_ = count_cd_;
  count_down_link_->fill = 1;
}

void FailedUI::OnTick() {
  if (!is_uiopen_) return;
  show_sec_ -= Time::RealDelta();
  // The ring runs from 1 to 0: with 2 of the 5 seconds left it shows 0.4.
  count_down_link_->fill = show_sec_ / count_cd_;
  if (show_sec_ <= 0) OnNotRestart();
}

void FailedUI::OnRiviveBtnClick() {
  // is_revive_ refuses a second tap, and also keeps a countdown that runs out during the video
  // from ending the level.
  if (is_revive_ || !AdSDK::videoAd().IsLoaded()) return;
  is_revive_ = true;
  AdSDK::videoAd().Show([this](bool completed) { IsPlayAd(completed); }, nullptr);
}

void FailedUI::IsPlayAd(bool completed) {
  if (completed) {
    is_uiopen_ = false;
    Time::SetScale(1);
    ++Game::instance().reviveTimes;
    SEventSystem::Instance().Publish(EventID::GAME_REVIVE);
    return Close();
  }
  LogSystem::Info("播放广告失败");
  Time::SetScale(0);  // the video's close has let the battle run again
  // Must come before the test below: it clears is_revive_, and while that is set OnNotRestart
  // returns at once. If another video is ready, the player gets the full 5 seconds again.
  SetFailedPanel();
  if (!AdSDK::videoAd().IsLoaded()) OnNotRestart();
}

void FailedUI::OnNotRestart() {
  if (is_revive_) return;
  is_uiopen_ = false;
  if (Game::instance().cur_level().isBranchLevel()) {
    Time::SetScale(1);
    UISystem::battleui().Close();
    UISystem::battleui().battleBranch().OnFailed();
  } else {
    Game::instance().LevelOver();
  }
  Close();
}

}  // namespace tolvane
