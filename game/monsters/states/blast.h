#pragma once

#include "engine/math/math.h"
#include "game/base.h"

namespace tolvane {

// The push of an explosion, kept until a ragdoll is ready for it.
struct Blast {
  Vec3 center;
  float force = 0, radius = 0;
};

}  // namespace tolvane
