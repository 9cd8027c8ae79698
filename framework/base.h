#pragma once

#include "engine/core/handle.h"

// The framework is written in the engine's terms, so it sees them unqualified.
namespace vantrobe {
using namespace engine;
}
