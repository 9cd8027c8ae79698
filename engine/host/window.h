#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/display.h"

union SDL_Event;

namespace engine {

class Engine;

// The game's window on the desktop: runs the engine in real time and feeds it the player's input.
// Like a phone, it steps no frames while it is in the background.
class Window {
 public:
  // Throws std::runtime_error, with one line for the player, when it cannot be opened.
  explicit Window(const char* title);

  // Returns once the window is closed or the process is asked to end, after taking the focus away.
  void Run(Engine& engine);

 private:
  void HandleEvent(const SDL_Event& event, Engine& engine);
  void HandleMouse(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);
  void NoticeLostRelease();
  void ShedLoad(float drawSeconds);
  void SetFocus(bool hasFocus, Engine& engine);

  Display display_;
  // The system's id of each touch, at the index of its finger.
  std::vector<std::optional<std::int64_t>> touches_;
  bool is_mouse_down_ = false;
  // SDL's own idea of the left button. When the focus leaves with it held and it is let go over another
  // window, SDL misses the release, and then drops the next press and reports only its release.
  bool sdl_holds_button_ = false;
  bool was_released_unseen_ = false;
  bool is_closing_ = false;
  int slow_frames_ = 0;
};

}  // namespace engine
