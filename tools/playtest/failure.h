#pragma once

#include <stdexcept>

#include "game/base.h"

namespace playtest {

using namespace tolvane;

// Ends the run with exit status 1. The runner adds the script's line.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace playtest
