#pragma once

#include <future>
#include <memory>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/samples.h"

namespace engine {

// One sound. Its length is known from its recipe; the samples are only made when a device needs them.
class AudioClip {
 public:
  // "Audio/Pistols/pistol1_fire" is the sound pistol1_fire of Audio/Pistols.sounds. Null when there is
  // no such sound. Use this in place of Assets::Load.
  static Asset<AudioClip> Load(std::string_view path);

  explicit AudioClip(std::shared_ptr<const synth::Recipe> recipe) : recipe_(std::move(recipe)) {}

  // Seconds.
  float Length() const { return recipe_->length; }
  // The first call starts the synthesis, on a thread of its own.
  const std::shared_future<synth::Samples>& Samples() const;

 private:
  std::shared_ptr<const synth::Recipe> recipe_;
  mutable std::shared_future<synth::Samples> samples_;
};

}  // namespace engine
