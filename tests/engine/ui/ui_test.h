#pragma once

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/rect.h"
#include "tests/support/engine_test.h"

namespace engine {

// A screen canvas and fingers to touch it with.
class UiTest : public EngineTest {
 protected:
  // `nodes` become the children of a new canvas.
  void Show(const std::string& nodes) {
    canvas = Spawn("<Node><Canvas/>" + nodes + "</Node>");
    Look();
  }
  // Long enough for what has just appeared to come into sight, before a finger goes for it.
  void Look() {
    const float since = Time::RealNow();
    do Step();
    while (Time::RealNow() - since < Control::kSightSeconds);
  }

  template <class T>
  Handle<T> At(std::string_view path) const {
    return canvas->Need<T>(path);
  }
  Area AreaOf(std::string_view path) const { return At<Rect>(path)->ScreenArea(); }

  void Down(Vec2 point, int finger = 0) {
    Input::Get().FingerDown(finger, point);
    Step();
  }
  void Move(Vec2 point, int finger = 0) {
    Input::Get().FingerMove(finger, point);
    Step();
  }
  void Up(Vec2 point, int finger = 0) {
    Input::Get().FingerUp(finger, point);
    Step();
  }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }
  void Tap(std::string_view path) { Tap(AreaOf(path).Centre()); }

  const Vec2 middle = kScreenArea.Centre();
  NodeRef canvas;
};

inline testing::AssertionResult Covers(const Area& area, Vec2 min, Vec2 max) {
  if (glm::distance(area.min, min) + glm::distance(area.max, max) < 0.01f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it runs from " << area.min.x << ' ' << area.min.y << " to "
                                     << area.max.x << ' ' << area.max.y;
}

}  // namespace engine
