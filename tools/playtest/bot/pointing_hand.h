#pragma once

#include <deque>
#include <optional>

#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/window_eye.h"

namespace playtest {

// Someone who plays the touch pad as a mouse pointer. A lag after each look at the window it taps the
// monster nearest to the crosshair, which fires only when the crosshair already covers one; after a few taps
// it puts its thumb down on the monster and drags it after the monster wherever the monster shows, holding
// it still once it is there.
class PointingHand : public Hand {
 public:
  PointingHand(const Pointing& pointing, const Eye& eye, RandomStream& random);

  void Act(float frameSeconds) override;
  void Lift() override;

 private:
  struct Look {
    float actedOnAt;
    std::optional<Vec2> monster;  // where the monster showed
  };

  void Press(Vec2 point);

  const Pointing& pointing_;
  WindowEye eye_;
  const float reading_seconds_;
  int taps_left_;
  std::deque<Look> looks_;
  std::optional<Vec2> finger_, goal_;
  bool is_tapping_ = false;  // the finger is down for a tap, and comes up at the next frame
};

}  // namespace playtest
