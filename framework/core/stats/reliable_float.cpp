/*
 * Turns a float into the stored step count: 0.25 becomes 2500.
 */
#include "framework/core/stats/reliable_float.h"

#include "engine/math/math.h"

namespace vantrobe {

int ReliableFloat::FloatToInt(float v) { return engine::RoundToInt(v * scale); }

}  // namespace vantrobe
