#pragma once

#include <cstdint>

#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/samples.h"

namespace engine::synth {

// The same tone and seed always give the same samples.
Samples RenderTone(const Tone& tone, std::uint32_t noiseSeed);

}  // namespace engine::synth
