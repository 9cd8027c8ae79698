#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/math.h"
#include "game/base.h"
#include "tools/playtest/bot/skill.h"

namespace playtest {

using namespace tolvane;

// One monster in a picture of the screen.
struct SeenMonster {
  Vec2 aim, body;   // on the screen: its head as it looks (or its body), and its body's middle
  Vec3 aimInWorld;  // the point of the world that `aim` shows
};

// What the window showed at one moment.
struct Picture {
  float shownAt = 0;  // the real time of the frame that it shows
  Vec2 crosshair{0};
  std::vector<SeenMonster> monsters;

  // The monster that looks nearest to the crosshair, if any is seen.
  const SeenMonster* Nearest() const;
};

// A player's eye on the window of the game: the window shows the last frame that the game finished while it
// makes the next, and the eye takes a copy of that picture at each look.
class WindowEye {
 public:
  WindowEye(const Eye& eye, RandomStream& random);

  // Before each frame of the game: the frame just made goes to the window.
  void Watch();
  // The picture in the window, when a look is due now; none between looks.
  std::optional<Picture> Look();
  // How long after a look the hand acts on it.
  float DrawLag() { return random_.Range(eye_.lagSeconds.least, eye_.lagSeconds.most); }

 private:
  const Eye& eye_;
  RandomStream& random_;
  Picture shown_, made_;
  float next_look_at_ = 0;
};

// Where a point of the world shows on the screen, unless it is off the screen or hidden by the scene.
std::optional<Vec2> SeenAt(const Vec3& point);

}  // namespace playtest
