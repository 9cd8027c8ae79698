#pragma once

#include <deque>
#include <optional>

#include "engine/core/random.h"
#include "engine/math/math.h"
#include "game/base.h"
#include "tools/playtest/bot/skill.h"

namespace playtest {

using namespace tolvane;

// A newcomer's thumb on the touch pad, holding the trigger while it is down. It looks at the screen a few
// times a second and, a lag after a look, strokes the finger by what it saw: how many pixels the target was
// from the crosshair. The next stroke waits for a look taken after this one ended. Each call queues at most
// one touch.
class ClumsyHand {
 public:
  ClumsyHand(const Clumsiness& clumsiness, RandomStream& random);

  // One frame. `target` is the point it goes for, if it sees one.
  void Act(const std::optional<Vec3>& target);
  void Lift();
  bool IsReading() const;

 private:
  struct Look {
    float seenAt, actedOnAt;
    std::optional<Vec2> miss;  // from the crosshair to the target, in screen pixels
  };

  float Draw(Span span) { return random_.Range(span.least, span.most); }
  bool Rests(float now);
  void TakeLook(float now, const std::optional<Vec3>& target);
  void Decide(const Look& look);
  Vec2 GrabbingPoint();
  // Puts the thumb down; with `goesOn`, the stroke that it was put down for follows.
  void Press(Vec2 point, bool goesOn = false);
  void StrokeBy(Vec2 way);

  const Clumsiness& clumsiness_;
  RandomStream& random_;
  const float reading_seconds_;
  std::deque<Look> looks_;
  float next_look_at_ = 0;
  float next_rest_at_ = 0, rest_until_ = 0;
  std::optional<Vec2> finger_;
  Vec2 stroke_end_{0};
  float stroke_ended_at_ = 0;
  bool is_stroking_ = false;
  bool has_overshot_ = false;
  std::optional<Vec2> press_due_;  // a finger let go that is put down again at the next frame
};

}  // namespace playtest
