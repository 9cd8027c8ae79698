#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// The sound output: mixes voices, each one playing one clip. At most one device is open at a time.
class SoundDevice {
 public:
  // The machine's sound output, which hears what Listen would. Null, with a warning, when there is none.
  static std::unique_ptr<SoundDevice> OpenDefault();
  // A device that is heard only through Listen.
  static std::unique_ptr<SoundDevice> OpenLoopback();
  ~SoundDevice();

  // Returns the voice, or 0 when all are busy. Waits for the clip's samples.
  int Start(const std::shared_ptr<const AudioClip>& clip, float position, bool loop);
  void Adjust(int voice, bool loop, bool mute);
  // Both give the voice back: one fades it out at once, the other at its clip's end.
  void Silence(int voice);
  void LetFinish(int voice);

  void SetPaused(bool paused);
  // Frees finished voices, and the samples of clips that are no longer loaded.
  void Update();
  // The next stretch of a loopback device's mix, as the output would play it on each of its channels.
  std::vector<float> Listen(float seconds);

 private:
  struct Hardware;
  explicit SoundDevice(std::unique_ptr<Hardware> hardware);

  std::unique_ptr<Hardware> hardware_;
};

}  // namespace engine
