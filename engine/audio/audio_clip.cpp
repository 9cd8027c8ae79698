#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_bank.h"
#include "engine/audio/synth/mixer.h"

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
    samples_ = std::async(std::launch::async, [recipe = recipe_] { return synth::Render(*recipe); });
  }
  return samples_;
}

}  // namespace engine
