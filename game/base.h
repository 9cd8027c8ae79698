#pragma once

#include "framework/base.h"

// The game sees the framework's and the engine's names unqualified.
namespace tolvane {
using namespace vantrobe;
}
