/*
 * Opens an OpenGL ES context on a visible or hidden window and draws the scene with it. Render is
 * the common path: the Renderer records into the draw list, then the Gpu draws that list into a
 * target. Draw waits for the result, Capture reads it back, and Present copies it into the window
 * between black bars. Letterbox gives both the place of the picture and the way back from window
 * points to virtual pixels.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/host/muted_stderr.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

const Vec2 kScreenSize(kScreenWidth, kScreenHeight);
constexpr float kShareOfDesktop = 0.9f;  // Leaves room for the title bar.
constexpr int kSmallestHeight = 320;

[[noreturn]] void Fail(const std::string& problem) {
  throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

// With no desktop to be found, SDL falls back on a driver that shows nothing.
bool FellBackToNoDisplay() {
  // Needs the video subsystem to be running, as SDL has no driver name before that. A driver set
  // in the environment was asked for, so it is accepted.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

SDL_Window* OpenWindow(const char* title) {
  // These values remain if SDL cannot tell the desktop's size.
  SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 size = Letterbox(glm::min(Vec2(desktop.w, desktop.h) * kShareOfDesktop, kScreenSize)).size;
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x), ToInt(size.y),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window)
    SDL_SetWindowMinimumSize(window, kSmallestHeight * kScreenWidth / kScreenHeight, kSmallestHeight);
  return window;
}

}  // namespace

Letterbox::Letterbox(Vec2 windowSize) {
  const Vec2 fit = windowSize / kScreenSize;
  // The tighter direction decides: a window twice as wide as the screen but equally high gives fit
  // (2, 1), so the scale is 1 and bars appear left and right. The minimum of 1 keeps ToScreen from
  // dividing by zero.
  size = glm::max(glm::round(kScreenSize * std::min(fit.x, fit.y)), Vec2(1));
  corner = glm::floor((windowSize - size) / 2.0f);
}

Vec2 Letterbox::ToScreen(Vec2 windowPoint) const {
  // Points in the bars give shares outside 0..1, and thus pixels outside the screen.
  const Vec2 share = (windowPoint - corner) / size;
  return Vec2(share.x, 1 - share.y) * kScreenSize;
}

Display::Display(Kind kind, const char* title) {
  const bool isSeen = kind == Kind::Window;
  // SDL turns SIGINT and SIGTERM into a quit event, which only the window's loop would read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isSeen ? "0" : "1");
  // The override priority beats a driver set in the environment, while the default priority gives
  // way to it.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSeen ? nullptr : "offscreen",
                          isSeen ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  try {
    const MutedStderr muted("OpenGL ES 3.0 is not available: the graphics driver has failed");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    if (isSeen && FellBackToNoDisplay()) throw std::runtime_error("there is no display to open a window on");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window only receives a finished picture, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    // A context needs a window even offscreen. Its size does not limit the picture, which is drawn
    // into a separate target.
    window_ = isSeen ? OpenWindow(title)
                     : SDL_CreateWindow(title, 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) Fail("OpenGL ES 3.0 is not available");
    // Adaptive where the driver has it: a late frame tears rather than waits for the next refresh.
    if (isSeen && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    gpu_ = std::make_unique<Gpu>();
  } catch (...) {
    // The destructor does not run when a constructor throws, so whatever was opened is released
    // here. Close copes with a window or context that was never made.
    Close();
    throw;
  }
}

Display::~Display() { Close(); }

void Display::Close() {
  // The Gpu goes first, while its context still exists, and the context goes before its window.
  gpu_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const RenderTarget& Display::Render(int width, int height, bool isStill) {
  // A captured picture has to stand on its own, so drafts are allowed only for the other frames.
  list_.allowsDrafts = !isStill;
  Renderer& renderer = Renderer::Get();
  renderer.Record(list_, width, height);
  return gpu_->Draw(list_, kQualityLevels[renderer.Quality()]);
}

DrawStats Display::Draw(int width, int height) {
  Render(width, height);
  // Without this the call could return while the GPU is still working.
  glFinish();
  return Stats();
}

Bitmap Display::Capture(int width, int height) {
  Render(width, height, /*isStill=*/true).BindForReading();
  Bitmap bitmap(width, height);
  // Four bytes a pixel always meet GL's default row alignment of 4, so the rows arrive without
  // padding.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL delivers the bottom row first, but a Bitmap starts at the top. With height 5, rows 0 and 4
  // and rows 1 and 3 change places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
  // Alpha left over from drawing would make parts of the saved picture transparent.
  for (Rgba& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void Display::Present() {
  int width = 0, height = 0;
  // Counts real pixels, which can outnumber the window's own units on a dense display.
  SDL_GL_GetDrawableSize(window_, &width, &height);
  const Letterbox box({width, height});
  // Quality scales the drawing, not its place: a box of 1000 by 500 at resolution 0.5 is drawn at
  // 500 by 250 and copied to the full box. Rounding up keeps a tiny box from losing its last
  // pixel.
  const Vec2 drawn = glm::ceil(box.size * kQualityLevels[Renderer::Get().Quality()].resolution);
  const RenderTarget& picture = Render(ToInt(drawn.x), ToInt(drawn.y));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A scissor left on would also confine the clear, and the bars could keep old contents.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  picture.CopyTo(ToInt(box.corner.x), ToInt(box.corner.y), ToInt(box.size.x), ToInt(box.size.y));
  SDL_GL_SwapWindow(window_);
}

Vec2 Display::WindowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

// Uses the window's units, in which SDL reports the mouse, rather than the pixels that Present
// works in.
Vec2 Display::ToScreen(Vec2 windowPoint) const { return Letterbox(WindowSize()).ToScreen(windowPoint); }

}  // namespace engine
