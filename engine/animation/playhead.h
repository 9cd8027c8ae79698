#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/animation/animation_clip.h"

namespace engine {

class Component;

// A place in a clip. It moves from one stop (an event, the end) to the next instead of jumping a whole
// frame, which is why no event is lost or doubled however long the frame.
class Playhead {
 public:
  void Start(std::shared_ptr<const AnimationClip> clip, float time = 0);
  void Stop() { Start(nullptr); }
  // Begins the next pass of a loop.
  void Rewind();

  // Moves on by at most `seconds`, which it uses up, and no further than the next event or `limit`.
  // `speed` is above 0. Returns whether it came to such a stop.
  bool MoveToNextStop(float& seconds, float speed, float limit = 1);
  // Tells the listeners on `owner`'s node. False when one of them has stopped or restarted the playhead.
  bool RaiseDueEvents(Component& owner);

  // Null when stopped.
  const AnimationClip* clip() const { return clip_.get(); }
  float time() const { return time_; }
  bool IsAtEnd() const { return time_ >= 1; }

 private:
  std::shared_ptr<const AnimationClip> clip_;
  float time_ = 0;  // as a fraction of the clip
  std::size_t next_event_ = 0;
  std::uint32_t starts_ = 0;
};

}  // namespace engine
