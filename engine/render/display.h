#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

struct SDL_Window;

namespace engine {

class Gpu;
class RenderTarget;

// A GL context that draws the running engine's scene, on the desktop or where nobody sees it.
// There is one at a time, and it may outlive the engine.
class Display {
 public:
  enum class Kind { Offscreen, Window };

  // Throws std::runtime_error, with one line for the player, when there is no display or no GL.
  explicit Display(Kind kind = Kind::Offscreen, const char* title = "");
  ~Display();

  // Draws a frame of that size and waits until the GPU has finished it.
  DrawStats Draw(int width, int height);
  // Draws a frame and reads it back.
  Bitmap Capture(int width, int height);
  // The counts of the last frame drawn.
  DrawStats Stats() const { return list_.Stats(); }

  // Draws a frame into the window, as large as fits with the screen's shape.
  void Present();
  // From the window's own coordinates (origin top left) to virtual pixels.
  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 WindowSize() const;

 private:
  const RenderTarget& Render(int width, int height, bool isStill = false);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Gpu> gpu_;
  DrawList list_;
};

// The place of the virtual screen in a window: centred, and as large as fits.
struct Letterbox {
  explicit Letterbox(Vec2 windowSize);
  // From the window's coordinates (origin top left) to virtual pixels (origin bottom left).
  Vec2 ToScreen(Vec2 windowPoint) const;

  Vec2 corner, size;
};

}  // namespace engine
