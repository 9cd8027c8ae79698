#pragma once

#include <memory>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "game/store/desktop/desktop_services.h"
#include "tools/playtest/log_watch.h"
#include "tools/playtest/options.h"

namespace engine {
class Display;
}

namespace playtest {

// One run of the game, without a window. It starts with the boot scene loaded and no frame stepped.
// The game's single instances are never reset, so a process can hold only one.
class Session {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30;
  static constexpr float kLongestWait = 120;

  explicit Session(const Options& options);
  ~Session();

  // One frame; throws Failure when the game has logged an error that is not allowed. Without the focus
  // only the device clock moves, as for a game in the background.
  void Step(float seconds = kFrameSeconds);
  // One frame, and more while touches wait for one of their own: the game has then seen them all.
  void StepUntilTaken();
  void Wait(float seconds);
  // Steps until the condition holds, which may be at once; throws Failure when the time is up.
  void Until(const Condition& condition, float seconds = kLongestWait);

  // Presses and releases finger 0, and steps until the game has seen both.
  void Tap(Vec2 point);
  void SetFocus(bool hasFocus);
  // As closing the window does.
  void Close();

  Display& GetDisplay();

  LogWatch log;
  // When set, it gets each frame to run, so that it can time and draw it.
  std::function<void(const std::function<void()>& frame)> runFrame;
  // For whoever plays: drawing from it leaves the game's own numbers alone.
  RandomStream random;
  // The bot's.
  const Skill skill;

 private:
  std::unique_ptr<Display> display_;
  Engine engine_;
  DesktopServices services_;
};

}  // namespace playtest
