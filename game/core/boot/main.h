#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/core/time/stop_watch.h"
#include "game/base.h"

namespace tolvane {

class LoadingUI;

// Starts the game, a step a frame behind the loading bar, and from then on ticks its managers in one fixed
// order. It saves the player's record whenever the program loses the focus, which includes closing it.
// When the content is damaged, the start stops on the loading screen and nothing is saved in that run.
class Main : public Component {
  COMPONENT(Main)
 private:
  void OnStart() override;
  void OnUpdate() override;

  // The steps of start-up, in order
  void StartServices();
  void LoadTables();
  void LoadRecord();
  void BuildManagers();
  void OpenScreens();
  void EnterGame();

  void LogInitTime(std::string_view key) const;
  void OnFocusChanged(bool hasFocus);
  void StopForDamagedContent();

  Handle<LoadingUI> loading_;
  StopWatch start_watch_;
  bool seed_error_ = false;  // a failed tick has been reported
  bool is_inited_ = false;
  bool is_stopped_ = false;  // by damaged content, for the rest of the run
};

}  // namespace tolvane
