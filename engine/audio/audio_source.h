#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class AudioClip;

// Plays one clip at a time, from no particular place. It follows real time and keeps its own position,
// so it ends on time whether it is muted, the game is paused or there is no sound device.
// It stops when it stops running, and never starts by itself.
class AudioSource final : public Component {
  COMPONENT(AudioSource)

 public:
  // Load it with AudioClip::Load. A change is heard from the next Play.
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool mute = false;

  // From the position set since the last stop, or else from the start. Does nothing without a clip.
  void Play();
  // Also rewinds.
  void Stop();
  bool IsPlaying() const { return playing_ != nullptr; }

  // Seconds into the clip; setting it is clamped to the clip, and works before and during play.
  float Position() const { return position_; }
  void SetPosition(float seconds);
  // 0 without a clip.
  float ClipLength() const;

 private:
  friend class Speaker;

  void OnDisabled() override { Stop(); }
  // False once the clip has run out.
  bool Advance(float seconds);

  std::shared_ptr<const AudioClip> playing_;
  float position_ = 0;
  // Counts starts, stops and jumps: what is heard must begin anew when it changes.
  int take_ = 0;
};

}  // namespace engine
