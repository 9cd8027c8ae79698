/*
 * Ends a lost branch battle on screen and leads out of it. Open tidies up the level, shows the
 * popup and reports the loss; each button then closes the popup before it changes the game's
 * state. Both the report and the retry take the level's id from the game's result level.
 */
#include "game/core/branch/panels/failed_branch_panel.h"

#include "engine/core/time.h"
#include "game/core/archive/archive.h"
#include "game/core/branch/branch_level_manager.h"
#include "game/core/branch/grenade_loan.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {
namespace {

// Sends one to three events for a loss. The entry event goes out each time; the revive event needs
// at least one revive, and the gatlin event needs the gun unlocked outside its tutorial level. A
// loss after two revives without the gatlin sends two events, as revives are not counted here.
void AnalyzelEvent(int levelId) {
  AnalyseSDK::Event(AnalyzeID::LEVEL_FAIL_ENTERCOUNT, levelId);
  if (Game::instance().reviveTimes > 0) AnalyseSDK::Event(AnalyzeID::LEVEL_FAIL_REVIVECOUNT, levelId);
  const Archive& archive = Archive::Instance();
  const bool isGatlinTutorial = archive.level == archive.GetGuideData(EnumNoviceGuideID::GatlinGuide)->level;
  if (GunSystem::instance().isGatlinUnlocked && !isGatlinTutorial) {
    AnalyseSDK::Event(AnalyzeID::LEVEL_FAIL_USEGATLINCOUNT, levelId);
  }
}

}  // namespace

void FailedBranchPanel::Create(NodeRef root) {
  panel_ = root;
  BindButton(
      root->Need("Panel/RetryBtn"), [this] { OnClickRetry(); }, AudioID::SOUND_CLICK03);
  BindButton(
      root->Need("Panel/NextBtn"), [this] { OnClickContinue(); }, AudioID::SOUND_CLICK03);
  root->SetActive(false);
}

void FailedBranchPanel::Open() {
  Level& level = Game::instance().result_level();
  PlaySound(level.isPass ? AudioID::SOUND_WIN01 : AudioID::SOUND_DEATH01);
  UISystem::mainui().ReleaseTrigger();
  // Clear must leave levelID readable, since the report below still uses it.
  level.Clear();
  // Brings game time back to normal speed, whatever scale the battle ended with.
  Time::SetScale(1);
  OpenPopup(panel_);
  AnalyzelEvent(level.levelID());
}

bool FailedBranchPanel::isShown() const { return panel_->IsActiveSelf(); }

void FailedBranchPanel::OnClose() {
  Game::fpsRecorder.Reset();
  ClosePopup(panel_);
}

void FailedBranchPanel::OnClickRetry() {
  Game& game = Game::instance();
  // Looked up before Restart, while the result level is still the lost one. If the manager doesn't
  // know the id, the retry goes on without a loan.
  if (const BranchLevel* level =
          BranchLevelManager::instance().GetBranchLevel(game.result_level().levelID())) {
    GrenadeLoan::instance().LendIfNeeded(level->config());
  }
  OnClose();
  game.isRetryBranchLevel = true;
  game.Restart();
  // Has to follow Restart, so that the coins are cleared on the level about to be played.
  game.cur_level().curCoinNum = 0;  // the HUD may open, and read it, before the level starts
  UISystem::mainui().StartPlay();
}

void FailedBranchPanel::OnClickContinue() {
  OnClose();
  Game::instance().MainLevel();
}

}  // namespace tolvane
