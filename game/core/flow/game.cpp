/*
 * Moves the player from level to level by sending each request through a state machine whose enter
 * and exit callbacks do the work. LoadLevel and LoadBranchLevel store an id and go to "loading",
 * where EnterLoading restarts the level in place, swaps in the buffered one or loads it, and then
 * goes on to "ready". GAME_START_PLAY leads from there to "play", where events bring a restart or
 * the next level. Two Level objects take turns as the current one and the buffer. The marks
 * awaits_verdict_ and has_passed_level_, set afresh on entering "play", keep a battle from being
 * judged or passed twice.
 */
#include "game/core/flow/game.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/fsm/state.h"
#include "game/core/archive/archive.h"
#include "game/core/branch/battle/battle_branch.h"
#include "game/core/branch/branch_level_manager.h"
#include "game/core/cameras/camera_manager.h"
#include "game/core/cameras/level_camera.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/level.h"
#include "game/daily/offers/trial_weapon_panel.h"
#include "game/monsters/monster_manager.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/player/secondary/second_system.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {
namespace {

void Publish(std::string_view event) { SEventSystem::Instance().Publish(event); }

// A command that fails leaves the flow in the state that it had reached.
template <class Command>
void Attempt(const char* failurePrefix, Command command) {
  try {
    command();
  } catch (const std::exception& error) {
    // Steps done before the throw are not undone: if Level::StartPlay throws, the HUD is already
    // open while the flow stays in "ready". Exceptions not derived from std::exception pass
    // through.
    Log::Error(std::string(failurePrefix) + error.what());
  }
}

}  // namespace

Game::Game()
    : cur_level_(std::make_unique<Level>()),
      buffer_level_(std::make_unique<Level>()),
      level_cemara_(std::make_unique<LevelCamera>()),
      role_(std::make_unique<Role>()),
      camera_mgr_(std::make_unique<CameraManager>()) {
  const auto addState = [this](std::string_view id, InnerState::Callback onEnter,
                               InnerState::Callback onExit) {
    fsm_.AddState(std::make_shared<InnerState>(id, onEnter, nullptr, onExit));
  };
  addState(
      kLoading, [this] { EnterLoading(); }, nullptr);
  addState(
      kPlay, [this] { EnterPlay(); }, [this] { ExitPlay(); });
  addState(
      kReady, [this] { EnterReady(); }, [this] { ready_state_events_.Clear(); });
  SEventSystem::Instance().Subscribe(EventID::GM_LEVEL_SUCCESS, this, &Game::OnGMLevelSuccess);
}

// Defined here because the header only forward-declares Level, Role and the camera classes, and
// unique_ptr needs the complete types to delete them.
Game::~Game() = default;

Handle<Camera> Game::mainCamera() const { return camera_mgr_->mainCamera; }

Handle<Camera> Game::uiCamera() const { return camera_mgr_->uiCamera; }

bool Game::IsPauseCreateMonster() const { return cur_level_->monster_manager().IsPauseCreate(); }

void Game::Tick() {
  fpsRecorder.Tick();
  cur_level_->Tick();
  fsm_.Tick(Time::Delta());
}

// --- "loading"

void Game::LoadLevel(int level) {
  Archive::Instance().level = level;
  // LoadBranchLevel leaves the archive alone, which is how MainLevel finds its way back after a
  // branch level.
  LoadBranchLevel(level);
}

void Game::LoadBranchLevel(int level) {
  // Must be set before the Goto, because EnterLoading takes the level from this field.
  loading_level_id_ = level;
  fsm_.Goto(kLoading);
}

void Game::MainLevel() { LoadLevel(Archive::Instance().level); }

void Game::PassLevel() {
  Archive& archive = Archive::Instance();
  // The mark makes repeated calls harmless. After level 7 the result's call moves the archive to
  // 8, and the call in NextLevel then returns here; without the mark it would skip to 9.
  if (std::exchange(has_passed_level_, true) || archive.level >= ConfigManager::MaxLevel) return;
  AnalyseSDK::Event(AnalyzeID::LEVEL_PASS_USER, "");
  ++archive.level;
  AnalyseSDK::SetUserLevel(archive.level);
  AnalyseSDK::Event(AnalyzeID::LEVEL_STAY_USER, "");
}

void Game::SettleResult(int coins) {
  Level& level = result_level();
  Archive& archive = Archive::Instance();
  // Pays the difference and remembers the new total. With 100 coins and then 300 after a
  // multiplier, the calls pay 100 and 200; a repeated or lower figure pays nothing.
  if (coins > level.paidCoinNum) archive.ModGoldCoin(coins - std::exchange(level.paidCoinNum, coins), false);
  // A lost level stops here with its coins paid. The mark is set before isPass is tested, so the
  // rewards below have one chance for each settlement.
  if (std::exchange(level.isSettled, true) || !level.isPass) return;

  SecondSystem::instance().AddSecondaryWeapon(archive.activeSec, level.curSecNum);
  archive.ModDiamond(level.config->SuccessDiamonds, false);
  // Returns before PassLevel, so a branch level does not move the saved main level.
  if (level.isBranchLevel()) return BranchLevelManager::instance().PassBranchLevel(level.levelID());
  if (archive.trialID != 0) UISystem::messageui().trialWeaponPanel().OnRecycleTrialGun();
  PassLevel();
}

int Game::PlayerLevel() const {
  // Only main levels are passed here, and leaving "play" ends the page.
  if (has_passed_level_ && fsm_.curStateID() == kPlay) return result_level().levelID();
  return Archive::Instance().level;
}

void Game::NextLevel() {
  Attempt("", [this] {
    PassLevel();
    // The last level is played again, and nothing about it changes the record.
    const bool isNewLevel = Archive::Instance().level != cur_level_->levelID();
    // isNewLevel is worked out before this call, because loading can swap cur_level_ for the very
    // level asked for, and the two ids would then match.
    LoadLevel(Archive::Instance().level);
    if (isNewLevel) Archive::Instance().Save();
  });
}

void Game::PreloadLevel(int level, bool hideAfterLoad, std::function<void()> onComplete) {
  buffer_level_->LoadAsync(level, hideAfterLoad, std::move(onComplete));
}

void Game::EnterLoading() {
  // Takes the ID of the row found, not the one asked for, so the comparisons below hold for a
  // level that is really loaded.
  const int level = Level::RowOrNearest(loading_level_id_).ID;
  // config stays null until the first LoadAsync, which marks the one time that the role and the
  // cameras must be created.
  if (!cur_level_->config) return LoadFirstLevel(level);
  // The last level is played again and again, each time as a fresh copy.
  if (level == cur_level_->levelID() && level != ConfigManager::MaxLevel) return Restart();
  BringIn(level);
}

void Game::LoadFirstLevel(int level) {
  role_->Create();
  camera_mgr_->Create();
  role_->LinkCamera(*camera_mgr_);
  Publish(EventID::ON_OPEN_LOAD_PANEL);
  cur_level_->LoadAsync(level, false, [this] {
    cur_level_->Ready();
    fsm_.Goto(kReady);
  });
}

void Game::BringIn(int level) {
  const bool isBuffered = buffer_level_->levelID() == level;
  // A level that finished preloading needs no wait, so the loading panel is not opened.
  if (isBuffered && buffer_level_->isLoaded()) return WrapLevel();

  Publish(EventID::ON_OPEN_LOAD_PANEL);
  const auto swapIn = [this] {
    WrapLevel();
    if (cur_level_->isBranchLevel()) Publish(EventID::ON_BRANCH_LEVEL_LOAD_COMPLETE);
  };
  if (isBuffered && buffer_level_->isLoading()) {
    // Joins the load under way; calling LoadAsync again would release the scene and start over.
    buffer_level_->WhenLoaded(swapIn);
  } else {
    PreloadLevel(level, true, swapIn);
  }
}

void Game::WrapLevel() {
  // After the swap buffer_level_ is the level just left, so Unload frees that one and its object
  // can take the next preload.
  std::swap(cur_level_, buffer_level_);
  buffer_level_->Unload();
  cur_level_->Ready();
  fsm_.Goto(kReady);
}

// --- "ready"

void Game::EnterReady() {
  const Archive& archive = Archive::Instance();
  role_->Restart();
  battleInit = false;
  reviveTimes = 0;
  angelRevive = archive.isGetAngelResurrection;
  GunSystem::instance().isGatlinUnlocked = false;
  if (archive.activeGun) GunSystem::instance().TakeOutGun(archive.activeGun->id);

  // Subscribed before the home screen opens, so that a start from that screen finds its listener.
  ready_state_events_.Subscribe(EventID::GAME_START_PLAY, this, &Game::StartPlay);
  UISystem::mainui().ShowStartUI();
  cur_level_->RoleEnter(*role_);
  Publish(EventID::ON_CLOSE_LOAD_PANEL);
}

void Game::StartPlay() {
  Attempt("", [this] {
    UISystem::mainui().ShowBattleUI();
    cur_level_->StartPlay();
    fsm_.Goto(kPlay);
  });
}

// --- "play"

void Game::EnterPlay() {
  // A level can be replayed, so each battle needs both marks afresh.
  awaits_verdict_ = true;
  has_passed_level_ = false;
  role_->EnableFire(true);
  playing_events_.Subscribe(EventID::GAME_RESTART, this, &Game::Restart);
  playing_events_.Subscribe(EventID::GAME_NEXT_LEVEL, this, &Game::NextLevel);
}

void Game::ExitPlay() {
  awaits_verdict_ = false;
  role_->EnableFire(false);
  GunSystem::instance().TakeOutLastGun();
  playing_events_.Clear();
}

// EnterLoading also comes here when the level asked for is already current: the scene stays
// loaded.
void Game::Restart() {
  Attempt("restart game failed! ", [this] {
    Log::Message("game restart!");
    cur_level_->Restart();
    fsm_.Goto(kReady);
  });
}

void Game::Revive() {
  Attempt("revive error: ", [this] {
    if (reviveTimes > 1) return Log::Error("can't revive more than 1 times!");
    role_->Revive();
    cur_level_->OnRoleRevive();
  });
}

void Game::OnRoleDead() { UISystem::battleui().OnRoleDead(); }

void Game::LevelOver() {
  // The result screen clears the level, so a second verdict would find no kills.
  if (!std::exchange(awaits_verdict_, false)) return;
  cur_level_->CheckLevelStatus();
  // The result counts the level as passed as soon as it opens, so the next one is the one after this.
  const int nextLevel = std::min(Archive::Instance().level, ConfigManager::MaxLevel - 1) + 1;
  // Opening the result can raise the saved level, hence nextLevel above: level 7 gives 8, and
  // MaxLevel gives MaxLevel again, preloaded as a fresh copy.
  UISystem::mainui().ShowSuccessUI();
  if (cur_level_->isPass) PreloadLevel(nextLevel, true, {});
}

void Game::BranchLevelOver() {
  if (result_level().isPass) {
    UISystem::mainui().ShowSuccessUI();
  } else {
    UISystem::mainui().ShowBranchFailed();
  }
}

void Game::OnGMLevelSuccess() {
  if (!DynamicConfig::instance()->isDebugMode || !fsm_.IsStateActive(kPlay)) return;
  cur_level_->KillAllMonster();
  // If the kills have already brought the verdict about, LevelOver finds its mark cleared and does
  // nothing.
  cur_level_->isBranchLevel() ? UISystem::battleui().battleBranch().GMPassBranchLevel() : LevelOver();
}

}  // namespace tolvane
