#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_bank.h"
#include "engine/audio/synth/mixer.h"
#include "engine/core/thread_start.h"

namespace engine {

Asset<AudioClip> AudioClip::Load(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return nullptr;
  const Asset<SoundBank> bank = Assets::Load<SoundBank>(path.substr(0, slash));
  if (!bank) return nullptr;
  const auto clip = bank->clips.find(path.substr(slash + 1));
  // A clip in use keeps its whole bank loaded.
  return clip != bank->clips.end() ? Asset<AudioClip>(bank, &clip->second) : nullptr;
}

const std::shared_future<synth::Samples>& AudioClip::Samples() const {
  if (!samples_.valid()) {
    const auto render = [recipe = recipe_] { return synth::Render(*recipe); };
    std::future<synth::Samples> rendering = StartThread(render);
    if (!rendering.valid()) {
      // No thread to spare: the sound is late by its rendering, but it plays.
      std::promise<synth::Samples> rendered;
      rendered.set_value(render());
      rendering = rendered.get_future();
    }
    samples_ = rendering.share();
  }
  return samples_;
}

}  // namespace engine
