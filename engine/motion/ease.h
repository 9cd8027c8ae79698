#pragma once

#include "engine/core/reflect.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuart, OutQuart, InOutSine, OutBack };
ENUM_NAMES(Ease, "linear in out in-out in-quart out-quart sine out-back")

// Maps 0..1 onto a curve from 0 to 1; the back curve overshoots on the way.
float Eased(Ease ease, float t);

}  // namespace engine
