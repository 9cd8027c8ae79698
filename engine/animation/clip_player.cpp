/*
 * Plays one clip at a time, without rules or fades. Play starts the playhead and shows the first
 * pose; Step then goes from stop to stop, writes the pose, raises the events due there, and at the
 * end rewinds or stops.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(ClipPlayer, ClipDriver, autoPlay);

bool ClipPlayer::Play(std::string_view clip) {
  const int index = IndexOf(clip);
  if (index == AnimationSet::kNone) {
    Log::Error("'" + node().Path() + "' has no clip '" + std::string(clip) + "'");
    return false;
  }
  // A listener that plays the same clip again from its end event does get a fresh start.
  if (IsPlaying(clip) && !playhead_.IsAtEnd()) return true;
  current_ = index;
  playhead_.Start(clips_[index]);
  ShowPose();
  return true;
}

bool ClipPlayer::Play() { return !clips_.empty() && Play(clips_.front()->name); }

void ClipPlayer::AddClip(Asset<AnimationClip> clip) {
  if (clip) Bind(std::move(clip));
}

void ClipPlayer::AddEvent(std::string_view clip, float seconds, std::string text) {
  if (AnimationClip* own = OwnCopyOf(clip)) {
    // Three seconds into a clip of two gives 1.5, which is clamped to 1.
    own->AddEvent({ClipEvent::Kind::Named, Clamp01(seconds / own->length), std::move(text)});
  }
}

void ClipPlayer::HoldLastFrame(std::string_view clip) {
  if (AnimationClip* own = OwnCopyOf(clip)) own->loops = false;
}

AnimationClip* ClipPlayer::OwnCopyOf(std::string_view clip) {
  const int index = IndexOf(clip);
  if (index == AnimationSet::kNone) return nullptr;
  // The copy has the same tracks, so the binding at this index still fits. A pass under way keeps
  // the old clip, which the playhead shares.
  const auto copy = std::make_shared<AnimationClip>(*clips_[index]);
  clips_[index] = copy;
  return copy.get();
}

void ClipPlayer::OnEnabled() {
  ClipDriver::OnEnabled();
  if (autoPlay && !IsPlaying()) Play();
}

void ClipPlayer::Step(float seconds) {
  if (seconds <= 0) return;
  while (IsPlaying()) {
    const bool isAtStop = playhead_.MoveToNextStop(seconds, 1);
    // Before the events, so that what a listener changes at the clip's end is not overwritten.
    ShowPose();
    // When a listener has started another clip, the rest of this frame's time is dropped and that
    // clip moves from the next step on.
    if (!isAtStop || !IsPlaying() || !playhead_.RaiseDueEvents(*this)) return;
    if (!playhead_.IsAtEnd()) continue;
    if (!playhead_.clip()->loops) return Stop();
    playhead_.Rewind();
  }
}

void ClipPlayer::ShowPose() {
  pose_.Sample(*playhead_.clip(), bindings_[current_], playhead_.time());
  pose_.Apply(bindings_[current_]);
}

}  // namespace engine
