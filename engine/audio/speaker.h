#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace engine {

class AudioClip;
class AudioSource;
class SoundDevice;

// Advances the playing sources and, when there is a sound device, makes it follow them. The sources are
// the truth and the device only their echo, so the game runs the same with sound and without.
class Speaker : public Service<Speaker> {
 public:
  explicit Speaker(bool opensDevice);
  ~Speaker();

  // Replaces the device; null is silence.
  void SetDevice(std::unique_ptr<SoundDevice> device);
  // Holds what is heard, for as long as no frames are stepped.
  void SetPaused(bool paused);

  // Called by Engine at the end of each frame.
  void Update();

 private:
  friend class AudioSource;

  // One uninterrupted run of a source.
  struct Take {
    Handle<AudioSource> source;
    int number;
    float startPosition;
    bool isNew = true;
    int voice = 0;  // 0 until it is heard
  };

  void Follow(Handle<AudioSource> source);
  // False when the take is over.
  bool Continue(Take& take);
  void Sound(Take& take, const AudioSource& source);

  std::vector<Take> takes_;
  std::unique_ptr<SoundDevice> device_;
};

}  // namespace engine
