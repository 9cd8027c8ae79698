#pragma once

#include <deque>
#include <optional>

#include "engine/core/random.h"
#include "engine/math/math.h"
#include "game/base.h"
#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/skill.h"
#include "tools/playtest/bot/window_eye.h"

namespace playtest {

using namespace tolvane;

// A newcomer's thumb on the touch pad, holding the trigger while it is down. It looks at the window a few
// times a second and, a lag after a look, strokes the finger by what it saw: how many pixels the monster
// nearest to the crosshair was from it, over how many the crosshair goes for a pixel of drag. That gain it
// learns as a person does, from how far its first strokes moved the crosshair against the scene. The next
// stroke waits for a look taken after this one ended. Each call queues at most one touch.
class ClumsyHand : public Hand {
 public:
  ClumsyHand(const Clumsiness& clumsiness, const Eye& eye, RandomStream& random);

  void Act(float frameSeconds) override;
  void Lift() override;

 private:
  struct Look {
    float seenAt, actedOnAt;     // the time of the picture that it saw, and when the hand acts on it
    std::optional<Vec2> miss;    // from the crosshair to the target, in screen pixels
    std::optional<Vec3> target;  // the point of the world that it saw there
  };

  float Draw(Span span) { return random_.Range(span.least, span.most); }
  bool IsReading() const;
  bool Rests(float now);
  void TakeLook(float now);
  void Decide(const Look& look);
  // `way` is how far the crosshair is meant to go on the screen; `target` is where it is seen now.
  void StrokeFor(Vec2 way, const std::optional<Vec3>& target);
  void LearnFromStroke();
  Vec2 GrabbingPoint();
  // Puts the thumb down; with `goesOn`, the stroke that it was put down for follows.
  void Press(Vec2 point, bool goesOn = false);
  void StrokeBy(Vec2 way);

  const Clumsiness& clumsiness_;
  RandomStream& random_;
  WindowEye eye_;
  const float reading_seconds_;
  std::deque<Look> looks_;
  float next_rest_at_ = 0, rest_until_ = 0;
  std::optional<Vec2> finger_;
  Vec2 stroke_start_{0}, stroke_end_{0};
  float stroke_ended_at_ = 0;
  bool is_stroking_ = false;
  bool has_overshot_ = false;
  // Crosshair pixels on the screen for a pixel of drag, as far as it knows, and the strokes that taught it.
  float gain_;
  int strokes_learned_from_ = 0;
  // While it learns, for the stroke under way: a point of the world and where it was from the crosshair.
  std::optional<Vec3> landmark_;
  Vec2 landmark_miss_{0};
  std::optional<Vec2> press_due_;  // a finger let go that is put down again at the next frame
};

}  // namespace playtest
