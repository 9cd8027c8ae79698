#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/core/singleton.h"
#include "framework/presentation/screen/fps_recorder.h"
#include "game/base.h"

namespace engine {
class Camera;
}

namespace tolvane {

class CameraManager;
class Level;
class LevelCamera;
class Role;

// The game flow: "loading" brings a level in, "ready" shows the home screen over it, "play" is its battle
// and the pages that follow it. The next level loads into a second Level meanwhile, and the two are swapped.
// Do not touch the instance before the tables are loaded: the levels read them when they are made.
class Game : public Singleton<Game> {
 public:
  static constexpr std::string_view kLoading = "loading", kReady = "ready", kPlay = "play";

  static inline FpsRecorder fpsRecorder{1};

  Game();
  ~Game();

  Role& role() const { return *role_; }
  // A swap makes this another object, so ask again instead of keeping it.
  Level& cur_level() const { return *cur_level_; }
  // The level whose battle has ended, while its branch end panel, its result or its branch failure popup is
  // up: what those pages show, credit and report belongs to it, also once it counts as passed and the saved
  // level is the next. The current level, until the player goes on.
  Level& result_level() const { return *cur_level_; }
  // Empty until the first level is asked for.
  Handle<Camera> mainCamera() const;
  Handle<Camera> uiCamera() const;
  std::string state() const { return fsm_.curStateID(); }
  bool IsPauseCreateMonster() const;

  // Makes `level` the saved level, without saving. Requests during "loading" are ignored.
  void LoadLevel(int level);
  void LoadBranchLevel(int level);
  // Back to the saved level.
  void MainLevel();
  // Counts the saved main level as passed: the next one becomes the saved level, unless this is the last.
  // Not saved. Only the first call of a battle acts: the result makes it when it is settled, which may be
  // before the player goes on.
  void PassLevel();
  // Credits what the end of the result level owes, as going on from its result does: `coins` beyond those
  // already paid and, the first time, the secondary weapons and diamonds of a passed level, which then
  // counts as passed (PassLevel, or the branch level's pass). The level keeps the mark, so that the page's
  // opening, a loss of the focus and going on pay each part once, and coins added since (a multiplier) are
  // paid by the next call. Saves nothing.
  void SettleResult(int coins);
  // The main level that the player is at: the saved one, except while the result of a level that already
  // counts as passed is still up, whose page belongs to the level played.
  int PlayerLevel() const;
  // Passes the level, unless that is done, and goes on to the next.
  void NextLevel();
  void PreloadLevel(int level, bool hideAfterLoad, std::function<void()> onComplete);

  void StartPlay();
  void Restart();
  void Revive();
  void OnRoleDead();
  // Judges a main level and shows the result. Only the first call of a battle acts.
  void LevelOver();
  // Shows the result of a branch level that its rules have judged (Level::SetVerdict), or its failure.
  void BranchLevelOver();

  void GotoState(std::string_view name) { fsm_.Goto(name); }
  void Tick();

  int reviveTimes = 0;              // video revives used in this battle
  bool battleInit = false;          // the HUD has set this battle up
  bool isBattle = false;            // kept by MainUI's router
  bool angelRevive = false;         // a free revive is left in this battle
  bool isRetryBranchLevel = false;  // until the branch rules open

 private:
  void EnterLoading();
  void LoadFirstLevel(int level);
  void BringIn(int level);
  void WrapLevel();
  void EnterReady();
  void EnterPlay();
  void ExitPlay();
  void OnGMLevelSuccess();

  std::unique_ptr<Level> cur_level_, buffer_level_;
  std::unique_ptr<LevelCamera> level_cemara_;
  std::unique_ptr<Role> role_;
  int loading_level_id_ = 0;
  bool awaits_verdict_ = false;    // LevelOver has not yet run in this battle
  bool has_passed_level_ = false;  // PassLevel has run in this battle
  StateMachine fsm_;
  SEventRegister ready_state_events_, playing_events_;
  std::unique_ptr<CameraManager> camera_mgr_;
};

}  // namespace tolvane
