#pragma once

#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/samples.h"

namespace engine::synth {

// Exactly SampleCount(recipe.length) samples, the same at every call. Safe on any thread.
Samples Render(const Recipe& recipe);

}  // namespace engine::synth
