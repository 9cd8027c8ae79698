#include "engine/host/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Watch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kMouseFinger = 0;
// After a stall (a load, a suspended machine) the game carries on from where it was.
constexpr float kLongestFrame = 0.1f;
constexpr int kFastestFrameRate = 240;
constexpr int kBackgroundWaitMs = 100;
constexpr float kSlowDrawSeconds = 0.036f;
constexpr int kSlowFramesToShed = 60;  // in a row

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_e, Key::E},
    {SDLK_a, Key::A},
    {SDLK_r, Key::R},
};

bool IsLeftButton(const SDL_Event& event) {
  return (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
         event.button.button == SDL_BUTTON_LEFT;
}

Watch::duration FramePeriod() {
  const int rate = Time::FrameCap() > 0 ? std::min(Time::FrameCap(), kFastestFrameRate) : kFastestFrameRate;
  return Watch::duration(std::chrono::seconds(1)) / rate;
}

// SDL makes a quit event of SIGTERM. Closing the terminal that started the game must save just the same,
// unless the game was told to outlive it.
void QuitOnHangUp() {
  if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
  // Nor may it die of a log line on the way, when nobody reads them any more.
  std::signal(SIGPIPE, [](int) {});
}

}  // namespace

Window::Window(const char* title) : display_(Display::Kind::Window, title) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  QuitOnHangUp();
}

void Window::Run(Engine& engine) {
  Watch::time_point lastStep = Watch::now(), due = lastStep;
  while (!is_closing_) {
    const bool wasAway = !engine.HasFocus();
    if (wasAway) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, engine);
    NoticeLostRelease();
    if (is_closing_ || !engine.HasFocus()) continue;

    const Watch::time_point now = Watch::now();
    engine.Step(std::min(Seconds(wasAway ? FramePeriod() : now - lastStep).count(), kLongestFrame));
    lastStep = now;
    const Watch::time_point stepped = Watch::now();
    display_.Present();
    ShedLoad(Seconds(Watch::now() - stepped).count());
    // A late frame is not made up for with a burst of quick ones.
    due = std::max(due + FramePeriod(), Watch::now());
    std::this_thread::sleep_until(due);
  }
  SetFocus(false, engine);
}

// Smooth edges cost a machine without a GPU more than all else. If it cannot keep up they go, once, so
// that a quality chosen afterwards stands.
void Window::ShedLoad(float drawSeconds) {
  if (slow_frames_ == kSlowFramesToShed) return;
  slow_frames_ = drawSeconds > kSlowDrawSeconds ? slow_frames_ + 1 : 0;
  if (slow_frames_ < kSlowFramesToShed) return;
  Renderer& renderer = Renderer::Get();
  while (kQualityLevels[renderer.Quality()].samples > 0) renderer.SetQuality(renderer.Quality() - 1);
}

// Only while the button that SDL holds is not ours any more, so seldom, and for one round trip.
void Window::NoticeLostRelease() {
  if (!sdl_holds_button_ || is_mouse_down_ || was_released_unseen_) return;
  if (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) return;
  // A release that did reach the window came before that answer, and so is queued by now.
  SDL_PumpEvents();
  was_released_unseen_ = !SDL_HasEvent(SDL_MOUSEBUTTONUP);
}

void Window::SetFocus(bool hasFocus, Engine& engine) {
  if (!hasFocus) {
    touches_.clear();
    is_mouse_down_ = false;
  }
  Speaker::Get().SetPaused(!hasFocus);
  engine.SetFocus(hasFocus);
}

void Window::HandleEvent(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      is_closing_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true, engine);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false, engine);
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED && !engine.HasFocus()) display_.Present();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      // Without a window manager a click is the only sign that the player is back.
      if (event.type == SDL_MOUSEBUTTONDOWN || (IsLeftButton(event) && was_released_unseen_))
        SetFocus(true, engine);
      if (engine.HasFocus()) HandleMouse(event);
      if (IsLeftButton(event)) {
        sdl_holds_button_ = event.type == SDL_MOUSEBUTTONDOWN;
        was_released_unseen_ = false;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (engine.HasFocus()) HandleTouch(event);
      break;
    case SDL_KEYDOWN:
      for (const auto& [code, key] : kKeys) {
        if (code == event.key.keysym.sym) Input::Get().PressKey(key);
      }
      break;
    case SDL_TEXTINPUT:
      Input::Get().Type(event.text.text);
      break;
  }
}

void Window::HandleMouse(const SDL_Event& event) {
  Input& input = Input::Get();
  if (event.type == SDL_MOUSEWHEEL) {
    input.TurnWheel(display_.ToScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
  } else if (event.type == SDL_MOUSEMOTION) {
    if (is_mouse_down_) input.FingerMove(kMouseFinger, display_.ToScreen({event.motion.x, event.motion.y}));
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 position = display_.ToScreen({event.button.x, event.button.y});
    const bool wasDown = std::exchange(is_mouse_down_, event.type == SDL_MOUSEBUTTONDOWN);
    // After a release that SDL missed, it drops the next press and reports only the release.
    const bool isWholeClick = !is_mouse_down_ && !wasDown && was_released_unseen_;
    if ((is_mouse_down_ && !wasDown) || isWholeClick) input.FingerDown(kMouseFinger, position);
    if (!is_mouse_down_ && (wasDown || isWholeClick)) input.FingerUp(kMouseFinger, position);
  }
}

void Window::HandleTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A laptop's touch pad reports fingers too, but it is the mouse.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position = display_.ToScreen(Vec2(touch.x, touch.y) * display_.WindowSize());
  const bool begins = event.type == SDL_FINGERDOWN;
  // A new touch takes the lowest free finger, as on a phone.
  const auto isWanted = [&](const auto& slot) { return begins ? !slot : slot == touch.fingerId; };
  const int finger =
      static_cast<int>(std::find_if(touches_.begin(), touches_.end(), isWanted) - touches_.begin());
  if (finger == std::ssize(touches_)) {
    if (!begins) return;
    touches_.emplace_back();
  }
  if (begins) {
    touches_[finger] = touch.fingerId;
    Input::Get().FingerDown(finger, position);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::Get().FingerMove(finger, position);
  } else {
    touches_[finger].reset();
    Input::Get().FingerUp(finger, position);
  }
}

}  // namespace engine
