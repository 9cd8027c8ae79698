#include "engine/animation/playhead.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Three frames of 1/30 s must finish a clip of 0.1 s, whichever way the floats round.
constexpr float kSlackSeconds = 1e-5f;
// A loop that took no time would never let its frame end.
constexpr float kShortestLapSeconds = 1e-3f;

void Tell(Node& node, const ClipEvent& event) {
  const NodeRef alive = &node;
  // By index, since a listener may add components.
  for (std::size_t i = 0; alive && i < node.ComponentList().size(); ++i) {
    if (auto* listener = dynamic_cast<ClipListener*>(node.ComponentList()[i].get())) {
      Guard("clip event", [&] { listener->OnClipEvent(event); });
    }
  }
}

}  // namespace

void Playhead::Start(std::shared_ptr<const AnimationClip> clip, float time) {
  clip_ = std::move(clip);
  ++starts_;
  time_ = time;
  next_event_ = 0;
  while (clip_ && next_event_ < clip_->events.size() && clip_->events[next_event_].time < time) ++next_event_;
}

void Playhead::Rewind() {
  time_ = 0;
  next_event_ = 0;
}

bool Playhead::MoveToNextStop(float& seconds, float speed, float limit) {
  const float stop =
      next_event_ < clip_->events.size() ? std::min(limit, clip_->events[next_event_].time) : limit;
  const float duration = std::max(kShortestLapSeconds, clip_->length / speed);
  const float needed = (stop - time_) * duration;
  if (needed > seconds + kSlackSeconds) {
    time_ = std::min(time_ + seconds / duration, stop);
    seconds = 0;
    return false;
  }
  time_ = stop;
  seconds = std::max(seconds - needed, 0.0f);
  return true;
}

bool Playhead::RaiseDueEvents(Component& owner) {
  const auto clip = clip_;
  const std::uint32_t start = starts_;
  while (start == starts_ && next_event_ < clip->events.size() && clip->events[next_event_].time <= time_) {
    Tell(owner.node(), clip->events[next_event_++]);
  }
  return start == starts_;
}

}  // namespace engine
