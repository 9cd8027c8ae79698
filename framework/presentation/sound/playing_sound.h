#pragma once

#include <memory>

#include "framework/base.h"

namespace engine {
class AudioSource;
}

namespace vantrobe {

// Controls one play of a sound. Once that play is over it tests false and does nothing, so it can never
// disturb the next sound that the pool gives the same source to.
class PlayingSound {
 public:
  PlayingSound() = default;
  explicit PlayingSound(std::weak_ptr<Handle<AudioSource>> lease) : lease_(std::move(lease)) {}

  explicit operator bool() const { return Source() != nullptr; }
  void Stop() const;
  void SetLoop(bool loop) const;
  // Seconds into the clip.
  void SetPosition(float seconds) const;
  float ClipLength() const;

 private:
  AudioSource* Source() const;

  std::weak_ptr<Handle<AudioSource>> lease_;
};

}  // namespace vantrobe
