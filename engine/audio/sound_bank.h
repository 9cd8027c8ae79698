#pragma once

#include <map>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/sound_script.h"

namespace engine {

// A file of sound recipes (docs/content/sounds.md).
struct SoundBank {
  static constexpr std::string_view kExtension = ".sounds";
  static Asset<SoundBank> FromFile(const AssetFile& file);

  // The sounds and parts of this file and of those that it uses, for other banks to build on.
  synth::Definitions definitions;
  std::map<std::string, AudioClip, std::less<>> clips;
};

}  // namespace engine
